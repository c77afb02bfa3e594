// IngameScreen as scripts see it.
#include "ui/IngameScreen.h"

#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "frame/GameManager.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/BoostPanel.h"
#include "ui/Celebration.h"
#include "ui/DynamicSafeAreaContainer.h"
#include "ui/LevelCompletePanel.h"
#include "ui/LevelFailedPanel.h"
#include "ui/LevelTopPanel.h"
#include "ui/PopUpLevelObjective.h"
#include "ui/PopUpSettings.h"
#include "ui/UIController.h"
#include "ui/UITutoSetter.h"
#include "ui/WellDonePanel.h"

// Exposes the steps of the level flow one by one, so a script can enter it in the middle:
// PlayLevel, for example, starts play without the objective popup. The methods run with their full
// effects, including sounds and delayed calls. SubscribeToLevelEvents may be called again without
// harm, since the screen remembers that it has subscribed.
ZIBSCRIPT_REGISTER(IngameScreen) {
  using UI::IngameScreen;
  // The panels are registered as fields on the Ref members themselves, whereas the two tutorial
  // setters go through their getters because their Refs are private. Start, Load and
  // RemapReferences are not registered here. A member renamed in the class keeps its script name
  // only if the string stays as it is.
  ZibScript::TypeBuilder<IngameScreen>("UI.IngameScreen")
      .Base<UI::Screen>()
      .Field("_lastHurraDelay", &IngameScreen::_lastHurraDelay)
      .Field("levelCompletePanel", &IngameScreen::levelCompletePanel)
      .Field("levelFailedPanel", &IngameScreen::levelFailedPanel)
      .Field("levelTopPanel", &IngameScreen::levelTopPanel)
      .Field("BoostPanel", &IngameScreen::BoostPanel)
      .Field("celebration", &IngameScreen::celebration)
      .Field("settingsButton", &IngameScreen::settingsButton)
      .Field("WellDoneRoot", &IngameScreen::WellDoneRoot)
      .Method("SubscribeToLevelEvents", &IngameScreen::SubscribeToLevelEvents)
      .Method("PreviewLevel", &IngameScreen::PreviewLevel)
      .Method("PlayLevel", &IngameScreen::PlayLevel)
      .Method("LevelComplete", &IngameScreen::LevelComplete)
      .Method("LevelFailed", &IngameScreen::LevelFailed)
      .Method("ShowLevelCompletePanel", &IngameScreen::ShowLevelCompletePanel)
      .Method("ShowTopAndBottomPanels", &IngameScreen::ShowTopAndBottomPanels)
      .Method("ChangeFooterHeight", &IngameScreen::ChangeFooterHeight)
      .Property("BoostTutoSetter", &IngameScreen::BoostTutoSetter)
      .Property("GPETutoSetter", &IngameScreen::GPETutoSetter);
}
