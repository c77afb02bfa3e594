#include "ui/MainMenuScreen.h"

namespace UI {

void MainMenuScreen::Load() { Screen::Load(); }

void MainMenuScreen::Unload() { Screen::Unload(); }

}  // namespace UI
