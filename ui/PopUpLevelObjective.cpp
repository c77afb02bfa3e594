#include "ui/PopUpLevelObjective.h"

#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/draw/Sprite.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "frame/TrackingManager.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "engine/canvas/RectTransform.h"
#include "ui/ObjectiveDisplay.h"
#include "ui/OptionalPUToggle.h"
#include "ui/RuzizAdodedIvoriva.h"
#include "ui/UITutoSetter.h"

namespace UI {

namespace {

constexpr float GOAL_MARK_DELAY = 0.2f;

void SetText(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (engine::TextLabel* l = label.Get()) l->text = text;
}

}  // namespace

void PopUpLevelObjective::Awake() {
  if (engine::Button* play = _playButton.Get()) {
    engine::Ref<PopUpLevelObjective> self(this);
    play->onClick.Subscribe([self] {
      if (PopUpLevelObjective* p = self.Get()) p->OnPlayButtonClicked();
    }, this);
  }
}

void PopUpLevelObjective::Open(PopupCompleteCallback onCloseCallback) {
  GameManager* game = GameManager::Instance();
  Grid::LevelView* board = GameLevelView();
  ::Save* save = game ? game->Save() : nullptr;
  const int levelIndex = save ? save->LevelIndex : 1;
  const bool failed = board && board->IsLevelFailed;

  if (game && levelIndex == game->ApparitionValues()->StartingPowerUpEnableLevel && game->InFirstLoop()) {
    if (RuzizAdodedIvoriva* overlay = game->RuzizAdodedIvoriva.Get()) {
      overlay->ShowUIMarieLouise(_setter.Get(), "You can select the [Power Ups] to start the level with them!", 0.5f,
                                 0.8f, 0.75f, true, nullptr);
    }
  }

  if (engine::Button* close = _closeButton.Get()) {
    close->gameObject()->SetActive(failed);
    engine::Ref<PopUpLevelObjective> self(this);
    close->onClick.Subscribe([self] {
      PopUpLevelObjective* popup = self.Get();
      if (!popup || popup->_answered) return;
      popup->_answered = true;
      if (Grid::LevelView* b = GameLevelView()) b->ExitLevel();
      popup->Close();
    }, this);
  }

  BuildGoalTiles();
  SetText(levelText, engine::Format("LEVEL {0}", levelIndex));
  const Objectives::ObjectiveManager* objectives = board ? board->ObjectiveManager.get() : nullptr;
  SetText(goalText, objectives && objectives->Objectives.size() > 1 ? "GOALS" : "GOAL");
  SetText(_startText, failed ? "RETRY" : "START");
  const bool bonus = objectives && objectives->IsBonusLevel;
  if (bonus) SetText(goalText, "Bonus Level");
  if (engine::GameObject* panel = _bonusPanel.Get()) panel->SetActive(bonus);
  if (game) game->ShowBlur();
  SetUpToggles();

  const Grid::LevelDifficulty difficulty =
      board && board->Level() ? board->Level()->Difficulty : Grid::LevelDifficulty::Easy;
  for (const BannerDifficulty& banner : _banners) {
    if (banner.LevelDifficulty != difficulty) continue;
    if (engine::Image* image = _bannerImage.Get()) image->sprite = banner.Banner;
    SetText(_difficultyText, banner.DifficultyTitle);
    break;
  }
  if (engine::TextLabel* goals = goalText.Get()) goals->SetEnabled(difficulty == Grid::LevelDifficulty::Easy);
  _callback = std::move(onCloseCallback);
}

void PopUpLevelObjective::BuildGoalTiles() {
  Grid::LevelView* board = GameLevelView();
  Objectives::ObjectiveDisplay* tileTemplate = _objectiveTemplate.Get();
  if (!board || !tileTemplate) return;
  engine::Transform* parent = objectivesParent.Get();
  if (board->IsLevelFailed) {
    for (const auto& objective : board->LastObjectives) {
      Objectives::ObjectiveDisplay* tile = engine::Instantiate(tileTemplate, parent);
      tile->gameObject()->SetActive(true);
      tile->Init(objective, true);
      tile->DisableText();
      engine::Ref<Objectives::ObjectiveDisplay> ref(tile);
      const bool completed = objective && objective->Completed;
      engine::TweenManager::DelayedCall(GOAL_MARK_DELAY, [ref, completed] {
        Objectives::ObjectiveDisplay* t = ref.Get();
        if (!t) return;
        if (completed) {
          t->SetWin();
        } else {
          t->SetLose();
        }
      }).SetLink(tile->gameObject());
    }
    return;
  }
  if (!board->ObjectiveManager) return;
  for (const auto& objective : board->ObjectiveManager->Objectives) {
    Objectives::ObjectiveDisplay* tile = engine::Instantiate(tileTemplate, parent);
    tile->gameObject()->SetActive(true);
    tile->Init(objective, true);
  }
}

void PopUpLevelObjective::SetUpToggles() {
  GameManager* game = GameManager::Instance();
  Grid::LevelView* board = GameLevelView();
  ::Save* save = game ? game->Save() : nullptr;
  if (!game || !save) return;
  const bool withoutTuto = !board || board->IsCurrentLevelWithoutTuto();
  for (int i = 0; i < NB_OPTIONS; ++i) {
    OptionalPUToggle* toggle = _toggles[static_cast<size_t>(i)].Get();
    if (!toggle) continue;
    const TileItem item = PUS[static_cast<size_t>(i)];
    if (!withoutTuto) toggle->SetBlocked("You cannot use power ups on this level");
    DateTime end;
    engine::Sprite* sprite = game->GetItemData(item).Image;
    if (save->LevelIndex < game->ApparitionValues()->StartingPowerUpEnableLevel) {
      toggle->SetLocked();
    } else if (save->IsPowerUpInfinite(item, end)) {
      toggle->InitInfinite(sprite, save->GetPowerUpCountInInventory(item), end);
    } else {
      toggle->Init(sprite, save->GetPowerUpCountInInventory(item));
    }
  }
}

void PopUpLevelObjective::OnPlayButtonClicked() {
  if (_answered) return;
  _answered = true;
  if (Grid::LevelView* board = GameLevelView()) board->IsLevelFailed = false;
  GameManager* game = GameManager::Instance();
  ::Save* save = game ? game->Save() : nullptr;
  std::vector<TileItem> powerUps;
  std::string names, modes;
  int count = 0;
  for (int i = 0; i < NB_OPTIONS; ++i) {
    OptionalPUToggle* toggle = _toggles[static_cast<size_t>(i)].Get();
    if (!toggle || !toggle->IsOn()) continue;
    const TileItem item = PUS[static_cast<size_t>(i)];
    powerUps.push_back(item);
    if (!names.empty()) {
      names += ";";
      modes += ";";
    }
    names += Grid::ToString(item);
    if (toggle->IsInfinite()) {
      modes += "Duration";
      continue;
    }
    if (save) save->RemovePowerUp(item, 1);
    if (TrackingManager* tracking = TrackingManager::Instance()) {
      tracking->TrackResourceSpend(TrackingManager::FormatPU(item), 1, "StartPowerUp");
    }
    modes += "Amount";
    ++count;
  }
  if (game) game->AddPregamePUs(powerUps, names, modes, count);
  if (_callback) _callback(true);
  Close();
}

void PopUpLevelObjective::CloseWithBackButton() {
  if (_answered) return;
  _answered = true;
  Close();
  if (_callback) _callback(false);
}

void PopUpLevelObjective::Close() {
  PopUp::Close();
  if (GameManager* game = GameManager::Instance()) game->HideBlur();
  if (Grid::LevelView* board = GameLevelView()) board->IsLevelFailed = false;
}

void PopUpLevelObjective::RemapReferences(const engine::CloneMap& map) {
  PopUp::RemapReferences(map);
  map.Remap(levelText);
  map.Remap(goalText);
  map.Remap(_startText);
  map.Remap(objectivesParent);
  map.Remap(_bonusPanel);
  map.Remap(_closeButton);
  map.Remap(_playButton);
  map.Remap(_setter);
  for (auto& toggle : _toggles) map.Remap(toggle);
  map.Remap(_bannerImage);
  map.Remap(_difficultyText);
}

}  // namespace UI
