#include "ui/IngameScreen.h"

#include "engine/CloneMap.h"
#include "ui/LevelTopPanel.h"

namespace UI {

void IngameScreen::Load() { Screen::Load(); }

void IngameScreen::RemapReferences(const engine::CloneMap& map) { map.Remap(levelTopPanel); }

}  // namespace UI
