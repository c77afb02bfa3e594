/*
 * Presents the win and, when hidden, decides where the player goes next. The button only calls
 * Hide; the leaving itself happens in OnHide, so hiding the panel by other means has the same
 * effect. The in-level screen locks the button until the win is recorded.
 */
#include "ui/LevelCompletePanel.h"

#include "board/EditorPalette.h"
#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/TextLabel.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"

namespace UI {

void LevelCompletePanel::Init() {
  Panel::Init();
  if (engine::Button* button = continueButton.Get()) {
    engine::Ref<LevelCompletePanel> self(this);
    button->onClick.Subscribe([self] {
      if (LevelCompletePanel* p = self.Get()) p->Continue();
    }, this);
  }
}

void LevelCompletePanel::OnShow() {
  Panel::OnShow();
  if (SoundManager* sound = SoundManager::Instance()) sound->Play("Positive 5", false, 1.f, 1.f);
  GameManager* game = GameManager::Instance();
  // Still the number of the level just won: the win is recorded once the blur has come in.
  if (engine::TextLabel* title = levelCompleteText.Get()) {
    // Without a save the title falls back to level 1. A LevelIndex of 12 reads "Level 12", a line
    // break, then "Complete!".
    const int level = game && game->Save() ? game->Save()->LevelIndex : 1;
    title->text = engine::Format("Level {0}\n", level) + "Complete!";
  }
  if (game) game->ShowBlur();
}

void LevelCompletePanel::OnShowAnimationFinished() {
  // The header waits until the panel's show animation is over.
  if (engine::GameObject* header = _pimboHeader.Get()) header->SetActive(true);
}

void LevelCompletePanel::OnHide() {
  Panel::OnHide();
  // In the level editor the same board is played again, from the same seed.
  if (EditorPalette* palette = EditorPalette::Instance(); palette && palette->gameObject()->activeInHierarchy()) {
    if (Grid::LevelView* board = GameLevelView()) board->ResetCurrentLevel(-1);
    // Returning here skips OnContinue, so its listeners don't react to a replay in the editor.
    return;
  }
  // The level is left before the event goes out, so listeners find it already exited.
  if (Grid::LevelView* board = GameLevelView()) board->ExitLevel();
  OnContinue.Invoke();
}

void LevelCompletePanel::Continue() { Hide(); }

void LevelCompletePanel::RemapReferences(const engine::CloneMap& map) {
  Panel::RemapReferences(map);
  map.Remap(continueButton);
  map.Remap(levelCompleteText);
  map.Remap(_pimboHeader);
}

}  // namespace UI
