// LevelTopPanel as scripts see it.
#include "ui/LevelTopPanel.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/PathPUBar.h"

// Property entries are bound to getters alone, so a script can read Coins but changes it through
// ShowCoins and AddCoin. The strings are the names scripts use, CoinTranform included, and
// changing one breaks scripts that rely on it.
ZIBSCRIPT_REGISTER(LevelTopPanel) {
  ZibScript::TypeBuilder<UI::LevelTopPanel>("UI.LevelTopPanel")
      .Base<UI::Panel>()
      .Field("settingsButton", &UI::LevelTopPanel::settingsButton)
      .Property("MoveTitleTransform", &UI::LevelTopPanel::MoveTitleTransform)
      .Property("CoinTranform", &UI::LevelTopPanel::CoinTranform)
      .Method("ShowCoins", &UI::LevelTopPanel::ShowCoins)
      .Method("AddCoin", &UI::LevelTopPanel::AddCoin)
      .Method("PlaceSettingsButton", &UI::LevelTopPanel::PlaceSettingsButton)
      .Property("PathBar", &UI::LevelTopPanel::PathBar)
      .Property("Coins", &UI::LevelTopPanel::Coins);
}
