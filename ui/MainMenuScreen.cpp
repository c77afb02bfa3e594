/*
 * Runs the main menu and, on arrival from a level, a report that plays the coins won and then the
 * quest progress. Load waits until no popup is open and calls ShowReport, which blocks input and
 * starts a routine that plays the steps one after another. A step ends by setting _stepComplete
 * from its last animation callback, and the last step also calls OnSequenceComplete to give input
 * back. The balance already includes the winnings, so the display starts from the earlier value
 * and counts up. The flights of the current step are kept in _reportSequences so that a tap can
 * speed them up.
 */
#include "ui/MainMenuScreen.h"

#include <algorithm>
#include <memory>

#include "engine/CloneMap.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/CurrencyManager.h"
#include "frame/GameManager.h"
#include "frame/QuestManager.h"
#include "frame/SoundManager.h"
#include "ui/CoinPanel.h"
#include "ui/CustomGUI.h"
#include "ui/PopUpBoostUnlocked.h"
#include "ui/QuestRewardScreen.h"
#include "ui/QuestRewardDisplay.h"
#include "ui/QuestRoadHUD.h"
#include "ui/UIController.h"
#include "ui/UIEffects.h"
#include "ui/UITool.h"

namespace UI {

namespace {

constexpr float STEP_PAUSE = 0.2f;
constexpr float COIN_DELAY = 0.5f;
constexpr float ADD_VALUE_HIDE_DELAY = 0.5f;
constexpr float SPAWN_RADIUS = 50.f;
constexpr float FX_SECONDS = 5.f;
constexpr int MAX_QUEST_ICONS = 15;
constexpr float SPEED_UP_SCALE = 5.f;

::CurrencyManager* Currency() {
  GameManager* game = GameManager::Instance();
  return game ? game->CurrencyManager.Get() : nullptr;
}

::QuestManager* Quests() {
  GameManager* game = GameManager::Instance();
  return game ? game->QuestManager.Get() : nullptr;
}

// Like the two helpers below, gives 0 when the manager isn't there, so the report then finds
// nothing to show.
int CoinsWon() {
  ::CurrencyManager* currency = Currency();
  return currency ? currency->CurrentCurrencyWon() : 0;
}

int Balance() {
  ::CurrencyManager* currency = Currency();
  return currency ? currency->softCurrency.Get() : 0;
}

int PendingQuestCount() {
  ::QuestManager* quests = Quests();
  return quests ? quests->ReportCount() : 0;
}

engine::Vector3 PositionOf(const engine::Ref<engine::Transform>& transform) {
  engine::Transform* t = transform.Get();
  return t ? t->position() : engine::Vector3::zero;
}

// Purely decorative: if the controller, its effects or the effect itself is absent, nothing is
// spawned and the caller carries on.
void SpawnPop(const engine::Ref<engine::Transform>& target) {
  UIController* ui = UIController::Instance();
  UIEffects* effects = ui ? ui->Effects() : nullptr;
  if (effects && effects->PopOutFX) effects->SpawnFX(effects->PopOutFX.Get(), PositionOf(target), target.Get(), FX_SECONDS);
}

}  // namespace

// Splits an amount into the values carried by the flying coins; they add up to the amount exactly.
// 23 gives 5, 5, 5, 5, 3. 100 gives twenty fives, while 101 switches to tens and gives ten of them
// plus a 1. Zero or less gives an empty list. The number of coins isn't capped, so 1000 makes 100
// of them.
std::vector<int> MainMenuScreen::CoinChunks(int amount) {
  std::vector<int> chunks;
  if (amount <= 0) return chunks;
  const int unit = amount <= 100 ? 5 : 10;
  chunks.assign(static_cast<size_t>(amount / unit), unit);
  if (amount % unit != 0) chunks.push_back(amount % unit);
  return chunks;
}

void MainMenuScreen::Awake() {
  engine::CanvasGroup* group = gameObject()->GetComponent<engine::CanvasGroup>();
  // Reuses a group already on the object and adds one otherwise, so Load and Unload have something
  // to fade.
  _canvasGroup.Reset(group ? group : gameObject()->AddComponent<engine::CanvasGroup>());
  if (engine::TextLabel* text = CoinAddText.Get()) text->SetEnabled(false);
}

void MainMenuScreen::Update() {
  if (engine::Input::GetMouseButtonDown(0)) OnMouseDown();
}

void MainMenuScreen::Load() {
  Screen::Load();
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    // Stops a fade left from Unload, which would go on lowering the alpha and deactivate the
    // screen when it finished.
    engine::TweenManager::KillByTarget(group);
    group->alpha = 1.f;
  }
  ::QuestManager* quests = Quests();
  if (quests && quests->CurrentQuest()) quests->InitHUD();
  GameManager* game = GameManager::Instance();
  if (engine::TextLabel* text = levelText.Get()) {
    text->text = engine::Format("LEVEL {0}", game && game->Save() ? game->Save()->LevelIndex : 1);
  }
  if (game) {
    if (game->CurrentLevelFile().empty()) game->RefreshLevelNameAndHash();
    game->TryShowCascade();
    engine::Ref<MainMenuScreen> self(this);
    // The report waits for the rating popup, or any other, to close.
    game->WaitForConditionAndDo([] { return !UIController::IsPopupOpened(); }, [self] {
      if (MainMenuScreen* menu = self.Get()) menu->ShowReport();
    });
  }
  // Runs at once, without waiting for the report, so the player doesn't see the new total before
  // the coins have flown.
  DisplayLastCurrencyBeforeCurrencyWon();
}

void MainMenuScreen::Unload() {
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    engine::TweenManager::KillByTarget(group);
    // The screen stays active for the half second of the fade and is switched off at its end.
    engine::Ref<engine::GameObject> self(gameObject());
    engine::RenderTweens::Fade(group, 0.f, 0.5f).SetEase(engine::Ease::InOutSine).OnComplete([self] {
      if (engine::GameObject* go = self.Get()) go->SetActive(false);
    });
  } else {
    gameObject()->SetActive(false);
  }
  if (_reportRoutine) StopRoutine(_reportRoutine);
}

void MainMenuScreen::ShowReport() {
  // Returns before input is blocked: with no step to run, nothing would unblock it.
  if (CoinsWon() == 0 && PendingQuestCount() == 0) return;
  if (GameManager* game = GameManager::Instance()) game->BlockAllPlayerInputs();
  _reportRoutine = StartRoutine(ReportProcess());
}

// Collects the steps first, then plays them in order, checking once a frame whether the current
// one has finished.
engine::Routine MainMenuScreen::ReportProcess() {
  _report.clear();
  if (CoinsWon() > 0) {
    _report.emplace_back([this] {
      CheckShowCurrencyWon([this] {
        _stepComplete = true;
        // Only the last step may end the report. If quest progress is still pending, the quest
        // step that follows does it, and input stays blocked in between.
        if (PendingQuestCount() == 0) OnSequenceComplete(false);
      });
    });
  }
  if (PendingQuestCount() > 0) {
    _report.emplace_back([this] {
      ShowQuestRewardFlow([this](bool success) {
        OnSequenceComplete(success);
        _stepComplete = true;
        return false;
      });
    });
  }
  // The loop is suspended between frames, so it walks a copy that later changes to _report can't
  // disturb.
  const std::vector<std::function<void()>> steps = _report;
  for (const auto& step : steps) {
    // Reset before each step, so that a tap acts on the flights of this step and speeding up one
    // step doesn't carry over to the next.
    _reportSequences.clear();
    _speedUpReport = false;
    _stepComplete = false;
    step();
    while (!_stepComplete) co_await engine::NextFrame{};
    co_await engine::WaitSeconds{STEP_PAUSE};
  }
}

void MainMenuScreen::OnSequenceComplete(bool isComplete) {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // Undoes the block made by ShowReport.
  game->UnblockAllPlayerInputs();
  // A completed quest shows its reward screen, which opens the boost popup at its end.
  if (isComplete) return;
  BoostName boost = BoostName::Hammer;
  // Writes the boost to announce into its second argument, so the initial value matters only as a
  // default.
  if (game->ApparitionValues()->IsBoostApparitionLevel(game->CurrentLevelFile(), boost)) {
    PopUpBoostUnlocked::ShowUnlocked(boost);
  }
}

// Does nothing, and doesn't call onComplete, when no coins were won; ReportProcess adds the step
// only if there are some.
void MainMenuScreen::CheckShowCurrencyWon(std::function<void()> onComplete) {
  if (CoinsWon() == 0) return;
  engine::Ref<MainMenuScreen> self(this);
  engine::TweenManager::DelayedCall(COIN_DELAY, [self, onComplete] {
    MainMenuScreen* menu = self.Get();
    if (!menu) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->Play("DropCoins", false, 0.6f, 1.f);
    menu->ShowCurrencyWon(Balance(), CoinsWon(), PositionOf(menu->CoinSpawn), PositionOf(menu->CoinTarget),
                          onComplete);
  }, true).SetLink(gameObject());
}

// currentCurrency is the balance with the winnings already in it. The callbacks run long after
// this method has returned, so the chunks, the counter and the index live in shared pointers that
// the callback keeps alive.
void MainMenuScreen::ShowCurrencyWon(int currentCurrency, int currencyWon, engine::Vector3 start, engine::Vector3 end,
                                     std::function<void()> onComplete) {
  if (engine::TextLabel* text = CoinAddText.Get()) UITool::ShowAddValueEffect(text, start, currencyWon, ADD_VALUE_HIDE_DELAY);
  DisplayLastCurrencyBeforeCurrencyWon();
  auto chunks = std::make_shared<std::vector<int>>(CoinChunks(currencyWon));
  // With a balance of 130 and 23 won, the counter starts at 107 and goes 112, 117, 122, 127, 130
  // as the coins land. The subtraction is done in long long so that it can't overflow an int on
  // the way.
  auto counter = std::make_shared<int>(static_cast<int>(static_cast<long long>(currentCurrency) - currencyWon));
  auto index = std::make_shared<size_t>(0);
  engine::Ref<MainMenuScreen> self(this);
  std::vector<engine::Sequence> sequences = UITool::SpawnAndMoveObjectsToTarget(
      CoinTemplate.Get(), start, end, CoinSpawn.Get(), static_cast<int>(chunks->size()),
      [self, chunks, counter, index](engine::GameObject*) {
        MainMenuScreen* menu = self.Get();
        // Chunks are handed out in order of arrival, whichever coin it is. The index check keeps
        // an extra arrival from reading past the list.
        if (!menu || *index >= chunks->size()) return;
        *counter += (*chunks)[(*index)++];
        menu->ShowCoin(*counter);
        SpawnPop(menu->CoinTarget);
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayOnce("Coins 10", true, 0.7f, 1.f, 0.05f);
      },
      nullptr, std::move(onComplete), 0.2f, 0.4f, SPAWN_RADIUS, 0.f, 0.05f);
  _reportSequences.insert(_reportSequences.end(), sequences.begin(), sequences.end());
}

// Flies icons to the quest bar while the bar fills, then claims the reward if the goal was
// reached. onComplete is told whether it was.
void MainMenuScreen::ShowQuestRewardFlow(ReportDelegate onComplete) {
  ::QuestManager* quests = Quests();
  GameManager* game = GameManager::Instance();
  const int pending = PendingQuestCount();
  if (pending <= 0 || !game || !game->Save()) return;
  const Quests::Quest* quest = quests->CurrentQuest();
  if (!quest) {
    // Nothing to fill: the report ends instead of waiting for flights that never start.
    if (onComplete) onComplete(false);
    return;
  }
  const int prev = game->Save()->CurrentQuestObjectiveCount;
  const int goal = quest->Objective.Amount;
  // Progress stops at the goal: with 8 done, 5 pending and a goal of 10, the bar goes to 10 and
  // two icons fly, though the text still shows the 5 earned.
  const int newCount = std::min(prev + pending, goal);
  // At least one icon flies even if the bar doesn't move, because the end of the flights is what
  // completes the step. Large gains are cut to 15 icons.
  const int icons = std::clamp(newCount - prev, 1, MAX_QUEST_ICONS);
  engine::Sprite* picto = quest->GetObjectivePicto();
  // A second block on top of ShowReport's. The completion callback below lifts one and
  // OnSequenceComplete the other, so the calls must stay paired.
  game->BlockAllPlayerInputs();
  if (UI::QuestRoadHUD* hud = QuestRoadHUD.Get()) {
    // The bar fills in half the time allotted to the flights: start delay, one flight and an
    // interval per icon.
    hud->TweenValues(prev, newCount, goal, (questRewardDelay + questRewardDuration + questRewardInterval * icons) * 0.5f,
                     nullptr);
  }
  if (engine::TextLabel* text = CoinAddText.Get()) {
    UITool::ShowAddValueEffect(text, PositionOf(QuestSpawn), pending, ADD_VALUE_HIDE_DELAY);
  }
  engine::Ref<MainMenuScreen> self(this);
  std::vector<engine::Sequence> sequences = UITool::SpawnAndMoveObjectsToTarget<QuestRewardView>(
      QuestIconTemplate.Get(), PositionOf(QuestSpawn), PositionOf(QuestTarget), CoinSpawn.Get(), icons,
      [self](QuestRewardView*) {
        if (MainMenuScreen* menu = self.Get()) SpawnPop(menu->QuestTarget);
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayOnce("Pop sound 6", true, 0.25f, 1.f, 0.08f);
      },
      [picto](QuestRewardView* view) {
        if (view) view->Init(picto);
        if (SoundManager* sound = SoundManager::Instance()) sound->Play("Pop sound 5", false, 1.f, 1.f);
      },
      [newCount, goal, onComplete] {
        const bool done = newCount >= goal;
        if (done) {
          // Claimed before onComplete runs, so the report ends with the quest already settled.
          if (::QuestManager* q = Quests()) q->ClaimQuestReward();
        }
        if (GameManager* g = GameManager::Instance()) g->UnblockAllPlayerInputs();
        if (onComplete) onComplete(done);
      },
      questRewardDelay, questRewardDuration, SPAWN_RADIUS, 0.f, questRewardInterval);
  _reportSequences.insert(_reportSequences.end(), sequences.begin(), sequences.end());
}

void MainMenuScreen::ShowCoin(int value) {
  UI::CoinPanel* panel = CoinPanel.Get();
  if (!panel) return;
  engine::Transform* t = panel->transform();
  // Coins land faster than the 0.3 second pulse lasts. Killing the old pulse and resetting the
  // scale lets each landing start a full one.
  engine::TweenManager::KillByTarget(t);
  t->SetLocalScale(engine::Vector3::one);
  engine::Ref<engine::Transform> life(t);
  engine::TransformTweens::Scale(t, 1.2f, 0.1f).SetEase(engine::Ease::OutQuad).OnComplete([life] {
    if (engine::Transform* tr = life.Get()) engine::TransformTweens::Scale(tr, 1.f, 0.2f).SetEase(engine::Ease::InQuad);
  });
  if (engine::TextLabel* text = panel->CoinText.Get()) text->text = UITool::GetCurrencyFormatString(value);
}

// The balance as it was before the win: 130 now with 23 won gives 107.
int MainMenuScreen::GetLastCurrencyBeforeCurrencyWon() const {
  return static_cast<int>(static_cast<long long>(Balance()) - CoinsWon());
}

void MainMenuScreen::DisplayLastCurrencyBeforeCurrencyWon() {
  UI::CoinPanel* panel = CoinPanel.Get();
  if (engine::TextLabel* text = panel ? panel->CoinText.Get() : nullptr) {
    text->text = UITool::GetCurrencyFormatString(GetLastCurrencyBeforeCurrencyWon());
  }
}

void MainMenuScreen::OnMouseDown() {
  // One speed-up per step. A tap before the flights exist is ignored without setting the flag, so
  // a later tap in the same step still works.
  if (_reportSequences.empty() || _speedUpReport) return;
  _speedUpReport = true;
  for (const engine::Sequence& sequence : _reportSequences) {
    // Time ramps up to five times normal over a second instead of jumping.
    engine::TweenManager::TimeScaleTo(sequence, SPEED_UP_SCALE, 1.f).SetEase(engine::Ease::OutQuad);
  }
}

// After a quarter second, shows the title and squashes it to 0.6 in 0.2 seconds, then lets it
// spring back over 0.65. The second tween starts from the first one's completion, so they never
// set the squash at the same time.
void MainMenuScreen::TitleAnim() {
  engine::Ref<MainMenuScreen> self(this);
  engine::TweenManager::DelayedCall(0.25f, [self] {
    MainMenuScreen* menu = self.Get();
    CustomGUI* title = menu ? menu->gameTitle.Get() : nullptr;
    if (!title) return;
    title->gameObject()->SetActive(true);
    engine::Ref<CustomGUI> graphic(title);
    auto squash = [graphic](float value) {
      if (CustomGUI* g = graphic.Get()) g->SetSquash(value);
    };
    engine::GameObject* link = menu->gameObject();
    engine::TweenManager::Value(0.f, 0.6f, 0.2f, squash)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(link)
        .OnComplete([squash, link = engine::Ref<engine::GameObject>(link)] {
          if (engine::GameObject* go = link.Get()) {
            engine::TweenManager::Value(0.6f, 0.f, 0.65f, squash).SetEase(engine::Ease::OutElastic).SetLink(go);
          }
        });
  }).SetLink(gameObject());
}

// Points a cloned menu at its own children. A new Ref member that refers into the screen's tree
// needs a line here, or the clone would go on using the original's object.
void MainMenuScreen::RemapReferences(const engine::CloneMap& map) {
  map.Remap(levelText);
  map.Remap(gameTitle);
  map.Remap(QuestRewardScreen);
  map.Remap(playButton);
  map.Remap(CoinAddText);
  map.Remap(CoinTemplate);
  map.Remap(CoinSpawn);
  map.Remap(CoinTarget);
  map.Remap(CoinPanel);
  map.Remap(QuestIconTemplate);
  map.Remap(QuestRoadHUD);
  map.Remap(QuestSpawn);
  map.Remap(QuestTarget);
  map.Remap(_canvasGroup);
}

}  // namespace UI
