// LevelFailedPanel as scripts see it.
#include "ui/LevelFailedPanel.h"

#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/Sprite.h"
#include "frame/CurrencyManager.h"
#include "frame/GameManager.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/CoinPanel.h"

// Binds script names to members of the C++ class. The strings are what scripts look up, so
// renaming a member in C++ leaves scripts working as long as its string stays. Price, Moves and
// the private offer numbers have no entry: a script can call Continue but can't read or set what
// it costs. Init, OnShow and OnHide aren't listed in this table either, unlike Continue and
// ReloadLevel.
ZIBSCRIPT_REGISTER(LevelFailedPanel) {
  ZibScript::TypeBuilder<UI::LevelFailedPanel>("UI.LevelFailedPanel")
      .Base<UI::Panel>()
      .Field("_positiveButtonSprite", &UI::LevelFailedPanel::_positiveButtonSprite)
      .Field("_negativeButtonSprite", &UI::LevelFailedPanel::_negativeButtonSprite)
      .Field("continueButton", &UI::LevelFailedPanel::continueButton)
      .Field("closeButton", &UI::LevelFailedPanel::closeButton)
      .Field("ContinuePriceText", &UI::LevelFailedPanel::ContinuePriceText)
      .Field("AddMoveText", &UI::LevelFailedPanel::AddMoveText)
      .Field("CoinPanel", &UI::LevelFailedPanel::CoinPanel)
      .Field("_powerUpContainer", &UI::LevelFailedPanel::_powerUpContainer)
      .Field("_powerUpIconTemplate", &UI::LevelFailedPanel::_powerUpIconTemplate)
      .Method("Continue", &UI::LevelFailedPanel::Continue)
      .Method("ReloadLevel", &UI::LevelFailedPanel::ReloadLevel);
}
