#include "ui/PopUpSettings.h"

namespace UI {

void PopUpSettings::Open(bool menuMode) { _menuMode = menuMode; }

void PopUpSettings::Close() { PopUp::Close(); }

}  // namespace UI
