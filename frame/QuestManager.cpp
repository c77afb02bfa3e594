/*
 * Runs the quest chain on top of the save. Report adds matching pieces to the pending _report,
 * which a failed level discards and ConfirmReport moves into the save. Init claims a goal that the
 * saved count has reached, so ConfirmReport must come first for a level's pieces to count.
 * CurrentQuest derives the quest from the saved index and caches a copy, so code that changes the
 * index must also reset the cache.
 */
#include "frame/QuestManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Console.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "frame/CurrencyManager.h"
#include "board/LevelView.h"
#include "frame/GameManager.h"
#include "gameplay/Objectives/ItemObjectiveReport.h"
#include "ui/MainMenuScreen.h"
#include "ui/PopUpBoostUnlocked.h"
#include "ui/QuestRewardScreen.h"
#include "ui/QuestRoadHUD.h"
#include "ui/UIController.h"

using Quests::Quest;

// The commands are registered with this component as owner, which lets OnDisable drop them in one
// call.
void QuestManager::OnEnable() {
  engine::Console::Register("TestCorrectedDate", this, &QuestManager::TestCorrectedDate);
  engine::Console::Register("ResetQuests", this, &QuestManager::ResetQuests);
  engine::Console::Register("ClaimQuestReward", this, &QuestManager::ClaimQuestReward);
  engine::Console::Register("SimulateReport", this, &QuestManager::SimulateReport);
}

void QuestManager::OnDisable() { engine::Console::UnregisterOwner(this); }

const Quest* QuestManager::CurrentQuest() {
  GameManager* game = GameManager::Instance();
  ::Save* save = game ? game->Save() : nullptr;
  const ::ApparitionValues* features = game->ApparitionValues();
  // Tested before the cache, so a quest already cached is withheld too while the level is below
  // the unlock level.
  if (!save || !features || save->LevelIndex < features->QuestEnableLevel) return nullptr;
  // The result points into the cache and must not be used after NextQuest, ResetQuests or
  // StartNewQuests has reset it.
  if (_cachedCurrentQuest) return &*_cachedCurrentQuest;

  const int index = std::max(0, save->CurrentQuestIndex);
  const int starting = static_cast<int>(StartingQuests.size());
  const int looping = static_cast<int>(LoopingQuests.size());
  if (Looping) {
    if (index < starting) {
      _cachedCurrentQuest = StartingQuests[index];
    } else {
      // The quest tables refuse this; a script may still empty the list. The chain then waits
      // with no quest rather than failing every report of every level.
      if (looping == 0) {
        if (!_noLoopingQuestsLogged) engine::Log::Error("QuestManager has no looping quests: no quest until some are set");
        _noLoopingQuestsLogged = true;
        return nullptr;
      }
      // With 3 starting and 4 looping quests, index 8 gives (8 - 3) % 4 = 1, the second looping
      // quest.
      _cachedCurrentQuest = LoopingQuests[(index - starting) % looping];
    }
  } else {
    // Every quest of the week claimed: nothing more until the weekly restart.
    if (index >= looping) return nullptr;
    _cachedCurrentQuest = LoopingQuests[index];
  }
  if (Log) {
    engine::Log::Info(engine::Format("Current quest refreshed : {0} {1}", _cachedCurrentQuest->Objective.Amount,
                                     Grid::ToString(_cachedCurrentQuest->Objective.Item)));
  }
  return &*_cachedCurrentQuest;
}

void QuestManager::Init() {
  if (Grid::LevelView* board = GameLevelView()) {
    // The handler captures a bare this; subscribing with an owner lets OnDestroy remove it before
    // the component is gone.
    board->OnLevelFailed.Subscribe([this] { DiscardReport(); }, this);
  }
  const Quest* quest = CurrentQuest();
  GameManager* game = GameManager::Instance();
  // Pieces beyond the goal are not carried over: with a goal of 20 and a saved count of 23, the
  // next quest starts at 0.
  if (quest && game && game->Save()->CurrentQuestObjectiveCount >= quest->Objective.Amount) ClaimQuestReward();
}

void QuestManager::OnDestroy() {
  if (Grid::LevelView* board = GameLevelView()) board->OnLevelFailed.UnsubscribeOwner(this);
}

void QuestManager::Report(const Objectives::ObjectiveReport* report) {
  const Quest* quest = CurrentQuest();
  if (!quest || !report) return;
  const auto* itemReport = dynamic_cast<const Objectives::ItemObjectiveReport*>(report);
  if (!itemReport || itemReport->Item != quest->Objective.Item) return;
  // Only the pending count grows here; the save stays untouched until ConfirmReport.
  _report += report->Value;
  if (Log) {
    const int confirmed = GameManager::Instance()->Save()->CurrentQuestObjectiveCount;
    // Written for every piece a quest counts: plain conversions, as the general formatter gives.
    std::string line = "Quest obj refreshed : ";
    line += std::to_string(confirmed + _report);
    line += " / ";
    line += std::to_string(quest->Objective.Amount);
    line += " (";
    line += Grid::ToString(itemReport->Item);
    line += ")";
    engine::Log::Info(line);
  }
}

void QuestManager::DiscardReport() { _report = 0; }

void QuestManager::ConfirmReport() {
  GameManager* game = GameManager::Instance();
  if (!game || !game->Save()) return;
  game->Save()->CurrentQuestObjectiveCount += _report;
  game->SaveImmediate();
  // Cleared once added, so a second call adds nothing.
  _report = 0;
  engine::Log::Info("Confirm Quest report");
}

void QuestManager::ClaimQuestReward() {
  const Quest* quest = CurrentQuest();
  if (!quest) return;
  // The chain moves on below, which replaces the cached quest: keep the rewards.
  const std::vector<Quests::Reward> rewards = quest->Rewards;
  for (const Quests::Reward& reward : rewards) reward.Collect("Quest");
  NextQuest();
}

// Shows the current quest's rewards and moves the chain on, but does not collect them;
// ClaimQuestReward does that beforehand.
void QuestManager::NextQuest() {
  GameManager* game = GameManager::Instance();
  if (!game || !game->Save()) return;
  // After a won level the current file is the next level to play.
  BoostName boost = BoostName::Hammer;
  const ::ApparitionValues* features = game->ApparitionValues();
  const bool boostLevel = features && features->IsBoostApparitionLevel(game->CurrentLevelFile(), boost);
  const Quest* claimed = CurrentQuest();
  if (claimed) {
    // The display records are built while claimed still points at the finished quest; the cache
    // reset below ends that.
    ShowRewardScreen(claimed->GetQuestRewardDisplayData(), boostLevel ? std::optional<BoostName>(boost) : std::nullopt);
  }

  game->Save()->CurrentQuestIndex += 1;
  _cachedCurrentQuest.reset();
  // Zeroes the saved and the pending count before the save is written, so the new index is never
  // stored here with the old quest's progress.
  ResetQuests();
  game->SaveImmediate();
}

void QuestManager::ShowRewardScreen(std::vector<UI::QuestRewardDisplayData> rewards, std::optional<BoostName> unlocked) {
  UIController* ui = UIController::Instance();
  GameManager* game = GameManager::Instance();
  if (!ui || !game) return;
  // The lambdas below may run much later, so they hold a Ref and test it instead of relying on
  // this.
  engine::Ref<QuestManager> self(this);
  auto open = [self, rewards, unlocked] {
    UIController* controller = UIController::Instance();
    UI::MainMenuScreen* menu = controller ? controller->MainMenuScreen() : nullptr;
    UI::QuestRewardScreen* screen = menu ? menu->QuestRewardScreen.Get() : nullptr;
    if (!screen) {
      engine::Log::Warning("The main menu has no quest reward screen; the rewards are collected without it");
      // With no screen to call back, the HUD is moved on to the new quest directly.
      if (QuestManager* quests = self.Get()) quests->InitHUD();
      return;
    }
    screen->Open(
        rewards,
        [self] {
          if (QuestManager* quests = self.Get()) quests->InitHUD();
        },
        [unlocked] {
          if (!unlocked) return;
          UI::PopUpBoostUnlocked::ShowUnlocked(*unlocked);
          engine::Log::Info("Open");
        });
  };
  // A quest claimed at start-up, before the interface has shown its menu, waits for it.
  if (ui->IsInitialized()) {
    open();
  } else {
    game->WaitForConditionAndDo(
        [] {
          UIController* controller = UIController::Instance();
          // A vanished controller ends the wait as well; open then takes its path without a
          // screen.
          return !controller || controller->IsInitialized();
        },
        open);
  }
}

void QuestManager::InitHUD() {
  const Quest* quest = CurrentQuest();
  GameManager* game = GameManager::Instance();
  UIController* ui = UIController::Instance();
  UI::MainMenuScreen* menu = ui ? ui->MainMenuScreen() : nullptr;
  UI::QuestRoadHUD* hud = menu ? menu->QuestRoadHUD.Get() : nullptr;
  if (!quest || !game || !game->Save() || !hud) return;
  const int rewards = static_cast<int>(quest->Rewards.size());
  const Quests::Reward* single = rewards == 1 ? &quest->Rewards.front() : nullptr;
  const int rewardCount = single ? single->Amount : -1;
  // Amount and minutes stay at -1 for several rewards, which are shown as the chest. A single
  // reward replaces them below: 30 of the timed type becomes amount 0 and minutes 30.
  UI::QuestRewardDisplayData preview(quest->GetRewardPicto(), -1, -1, single == nullptr, false);
  if (single) {
    const bool coins = single->Item == Quests::RewardItem::SoftCurrency;
    preview.isCurrency = coins;
    if (rewardCount > 0) {
      preview.amount = single->Type == Quests::RewardType::Quantity ? single->Amount : 0;
      preview.minutes = single->Type == Quests::RewardType::Time ? single->Amount : 0;
    }
  }
  hud->gameObject()->SetActive(true);
  hud->Init(game->Save()->CurrentQuestObjectiveCount, quest->Objective.Amount, rewardCount,
            quest->GetObjectivePicto(), preview, -1);
}

TimeSpan QuestManager::GetRemainingTime() {
  GameManager* game = GameManager::Instance();
  if (!game || !game->Save()) return TimeSpan();
  const DateTime now = DateTime::Now();
  // A start date over 7 days old begins a new week first, so the line below reads the new start.
  // If that start was 6 days and 10 hours ago, 14 hours remain.
  if (now - game->Save()->CurrentQuestStartTime > TimeSpan::FromDays(7)) StartNewQuests();
  return game->Save()->CurrentQuestStartTime + TimeSpan::FromDays(7) - now;
}

void QuestManager::StartNewQuests() {
  GameManager* game = GameManager::Instance();
  if (!game || !game->Save()) return;
  const DateTime today = DateTime::Today();
  // Steps back from today to the latest StartDay, which is today itself when the days match. The
  // week thus keeps its fixed weekday however late the player returns.
  const DateTime start = today.AddDays(-GetCorrectedDay(Quests::DayOfWeekOf(today)));
  ::Save* save = game->Save();
  save->CurrentQuestStartTime = start;
  save->CurrentQuestIndex = 0;
  save->CurrentQuestObjectiveCount = 0;
  _cachedCurrentQuest.reset();
  if (Log) {
    engine::Log::Info(engine::Format("New quests loaded, Start Time is {0} {1}/{2}/{3}",
                                     Quests::ToString(Quests::DayOfWeekOf(start)), start.Day(), start.Month(),
                                     start.Year()));
  }
}

int QuestManager::GetCorrectedDay(Quests::DayOfWeek day) const {
  // Days passed since the last StartDay, 0 to 6. Adding 7 keeps the remainder from going negative:
  // day value 1 with StartDay value 3 gives (1 - 3 + 7) % 7 = 5.
  return (static_cast<int>(day) - static_cast<int>(StartDay) + 7) % 7;
}

void QuestManager::TestCorrectedDate() {
  std::string line;
  // Logs the same formula for the values 0 to 15, a little over two weeks, so the wrap can be
  // seen: a StartDay value of 3 starts the line with 4 5 6 0 1.
  for (int d = 0; d <= 15; ++d) line += std::to_string((d + 7 - static_cast<int>(StartDay)) % 7) + " ";
  engine::Log::Info(line);
}

// Restarts the current quest's progress; the quest index stays as it is. Dropping the cache makes
// the next CurrentQuest read the quest lists again.
void QuestManager::ResetQuests() {
  GameManager* game = GameManager::Instance();
  if (game && game->Save()) game->Save()->CurrentQuestObjectiveCount = 0;
  _cachedCurrentQuest.reset();
  _report = 0;
}

void QuestManager::SimulateReport(int amount, int coinAmount) {
  StartRoutine(SimulateReportRoutine(amount, coinAmount));
}

engine::Routine QuestManager::SimulateReportRoutine(int amount, int coinAmount) {
  co_await engine::WaitSeconds{0.5f};
  GameManager* game = GameManager::Instance();
  if (::CurrencyManager* currency = game ? game->CurrencyManager.Get() : nullptr) {
    currency->softCurrency.Add(coinAmount);
    currency->SetCurrentCurrencyWon(coinAmount);
  }
  // Replaces the pending count instead of adding to it, and is set before the menu loads.
  _report = amount;
  UIController* ui = UIController::Instance();
  if (UI::MainMenuScreen* menu = ui ? ui->MainMenuScreen() : nullptr) menu->Load();
}
