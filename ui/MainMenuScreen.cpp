#include "ui/MainMenuScreen.h"

#include "frame/GameManager.h"

namespace UI {

void MainMenuScreen::Load() {
  Screen::Load();
  // It may ask for a rating.
  if (GameManager* game = GameManager::Instance()) game->TryShowCascade();
}

void MainMenuScreen::Unload() { Screen::Unload(); }

}  // namespace UI
