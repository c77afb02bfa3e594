#include "ui/PopUpSettings.h"

#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/Toggle.h"
#include "frame/GameManager.h"
#include "frame/QuestManager.h"
#include "frame/SoundManager.h"
#include "ui/UIController.h"

namespace UI {

namespace {

const engine::Color MENU_BACKDROP{0.f, 0.f, 0.f, 0.3f};
const engine::Color LEVEL_BACKDROP{0.f, 0.f, 0.f, 0.f};

::Save* GameSave() {
  GameManager* game = GameManager::Instance();
  return game ? game->Save() : nullptr;
}

void RefreshSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->RefreshSoundSettings();
}

}  // namespace

void PopUpSettings::Open(bool menuMode) {
  _menuMode = menuMode;
  _current = this;
  ::Save* save = GameSave();
  if (engine::TextLabel* version = versionText.Get()) {
    version->text = "v " + engine::Application::version() + " " + (save ? save->ABTestPanel : ::Save::DEFAULT_PANEL);
  }
  if (engine::Image* backdrop = _darkBG.Get()) backdrop->color = menuMode ? MENU_BACKDROP : LEVEL_BACKDROP;
  if (engine::Button* leave = _leaveLevelButton.Get()) leave->gameObject()->SetActive(!menuMode);
  if (!menuMode) {
    if (GameManager* game = GameManager::Instance()) game->ShowBlur();
  }

  // Each switch shows the saved value before it listens, so showing it writes nothing.
  BindSwitch(musicToggle.Get(), save ? save->MusicActive : true, [](bool value) {
    if (::Save* s = GameSave()) s->MusicActive = value;
    RefreshSound();
  });
  BindSwitch(sfxToggle.Get(), save ? save->SFXActive : true, [](bool value) {
    if (::Save* s = GameSave()) s->SFXActive = value;
    RefreshSound();
  });
  BindSwitch(hapticsToggle.Get(), save ? save->HapticsActive : true, [](bool value) {
    if (::Save* s = GameSave()) s->HapticsActive = value;
  });
  BindSwitch(magnetismToggle.Get(), save ? save->MagnetismActive : true, [](bool value) {
    if (::Save* s = GameSave()) s->MagnetismActive = value;
  });
  BindSwitch(hintsToggle.Get(), save ? save->HintsActive : true, [](bool value) {
    if (::Save* s = GameSave()) s->HintsActive = value;
    if (Grid::LevelView* board = GameLevelView()) board->ResetHint();
  });

  engine::Ref<PopUpSettings> self(this);
  if (engine::Button* leave = _leaveLevelButton.Get()) {
    leave->onClick.Subscribe(
        [self] {
          if (PopUpSettings* popup = self.Get()) popup->LeaveLevel();
        },
        this);
  }
  if (engine::Button* close = _closeButton.Get()) {
    close->onClick.Subscribe(
        [self] {
          if (PopUpSettings* popup = self.Get()) popup->OnCloseButtonClicked();
        },
        this);
  }
}

void PopUpSettings::BindSwitch(engine::Toggle* toggle, bool value, void (*onChange)(bool)) {
  if (!toggle) return;
  toggle->SetIsOnWithoutNotify(value);
  toggle->onValueChanged.Subscribe(onChange, this);
}

void PopUpSettings::ExternalClose() { Close(); }

void PopUpSettings::LeaveLevel() {
  UIController* ui = UIController::Instance();
  if (!ui) return;
  engine::Ref<PopUpSettings> self(this);
  ui->ShowMessage("LEAVE LEVEL", "Are you sure you want to leave the level?", "YES", "NO", [self](bool accepted) {
    if (!accepted) return;
    Grid::LevelView* board = GameLevelView();
    if (board && !board->IsLevelWin()) {
      GameManager* game = GameManager::Instance();
      if (game) game->TrackEndGame(false);
      if (::QuestManager* quests = game ? game->QuestManager.Get() : nullptr) quests->DiscardReport();
      board->ExitLevel();
    }
    if (PopUpSettings* popup = self.Get()) popup->Close();
  });
}

void PopUpSettings::Close() {
  if (_closing) return;
  _closing = true;
  if (_current.Unchecked() == this) _current.Reset();
  PopUp::Close();
  GameManager* game = GameManager::Instance();
  if (!game) return;
  if (!_menuMode) game->HideBlur();
  // The switches changed the save in memory; the file is written here.
  game->SaveImmediate();
}

void PopUpSettings::OnDestroy() {
  if (_current.Unchecked() == this) _current.Reset();
}

void PopUpSettings::RemapReferences(const engine::CloneMap& map) {
  PopUp::RemapReferences(map);
  map.Remap(musicToggle);
  map.Remap(sfxToggle);
  map.Remap(hapticsToggle);
  map.Remap(magnetismToggle);
  map.Remap(hintsToggle);
  map.Remap(versionText);
  map.Remap(_leaveLevelButton);
  map.Remap(_closeButton);
  map.Remap(_darkBG);
}

}  // namespace UI
