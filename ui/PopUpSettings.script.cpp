// PopUpSettings as scripts see it.
#include "ui/PopUpSettings.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/Toggle.h"

#include "script/interpreter/TypeBuilder.h"

// Binds the C++ class to the name scripts use, on top of its popup base. The quoted names are what
// scripts look up, so a C++ member can be renamed as long as its string here stays the same.
ZIBSCRIPT_REGISTER(PopUpSettings) {
  using UI::PopUpSettings;
  ZibScript::TypeBuilder<PopUpSettings>("UI.PopUpSettings")
      .Base<UI::PopUp>()
      .Field("musicToggle", &PopUpSettings::musicToggle)
      .Field("sfxToggle", &PopUpSettings::sfxToggle)
      .Field("hapticsToggle", &PopUpSettings::hapticsToggle)
      .Field("magnetismToggle", &PopUpSettings::magnetismToggle)
      .Field("hintsToggle", &PopUpSettings::hintsToggle)
      .Field("versionText", &PopUpSettings::versionText)
      .Property("Current", &PopUpSettings::Current)
      .Property("MenuMode", &PopUpSettings::MenuMode)
      .Method("Open", &PopUpSettings::Open)
      .Method("ExternalClose", &PopUpSettings::ExternalClose)
      .Method("LeaveLevel", &PopUpSettings::LeaveLevel);
}
