#include "ui/IngameScreen.h"

#include "engine/CloneMap.h"
#include "ui/LevelTopPanel.h"

namespace UI {

void IngameScreen::Load() {
  Screen::Load();
  // The level's top bar comes with the screen; the screen's own sequence (popup, play) comes later.
  if (LevelTopPanel* top = levelTopPanel.Get()) top->Show();
}

void IngameScreen::RemapReferences(const engine::CloneMap& map) { map.Remap(levelTopPanel); }

}  // namespace UI
