// CoinPanel as scripts see it.
#include "ui/CoinPanel.h"

#include "engine/canvas/TextLabel.h"
#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(CoinPanel) {
  // Scripts find each member by the string given here, so a string that changes breaks the scripts
  // using it, even if the C++ name stays.
  ZibScript::TypeBuilder<UI::CoinPanel>("UI.CoinPanel")
      .Base<engine::Component>()
      .Field("CoinText", &UI::CoinPanel::CoinText)
      .Field("isShown", &UI::CoinPanel::isShown)
      .Method("Show", &UI::CoinPanel::Show)
      .Method("Hide", &UI::CoinPanel::Hide)
      .Method("UpdateCoin", &UI::CoinPanel::UpdateCoin)
      .Method("TweenValue", &UI::CoinPanel::TweenValue);
}
