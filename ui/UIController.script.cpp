// UIController as scripts see it.
#include "ui/UIController.h"
#include "ui/UIEffects.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "script/interpreter/ICallable.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/IngameScreen.h"
#include "ui/MainMenuScreen.h"
#include "ui/PopUpInfo.h"
#include "ui/ScriptCallbacks.h"
#include "ui/TutoHand.h"
#include "ui/UIBlocker.h"

// Publishes UIController to the script interpreter as "UI.UIController", mapping script names to
// C++ members. State is read through properties, and actions go through methods. The C++ templates
// for popups and widgets need their type at compile time, which a script cannot supply, so generic
// methods bind the overloads that receive the type as a run-time argument list. ShowMessage passes
// through a small adapter for its callback, and members with no script form are listed with the
// reason. BlockClick is the property with a setter; since true adds a request and false releases
// one, a script has to balance its assignments.
ZIBSCRIPT_REGISTER(UIController) {
  using UI::UIController;
  // The quoted names are what scripts use, so renaming a C++ member only needs a new pointer here,
  // while changing a string breaks the scripts that use it. Each static_cast picks one overload by
  // its exact signature, so a changed parameter or return type in the class must be repeated here.
  // DiscardWidget is bound twice: with a type argument it returns a bool, with a widget it returns
  // nothing.
  ZibScript::TypeBuilder<UIController>("UI.UIController")
      .Base<engine::Component>()
      .Field("ScreensCanvas", &UIController::ScreensCanvas)
      .Property("Instance", &UIController::Instance)
      .Property("IsInitialized", &UIController::IsInitialized)
      .Property("InGameScreen", &UIController::InGameScreen)
      .Property("MainMenuScreen", &UIController::MainMenuScreen)
      .Property("IngameScreenTransform", &UIController::IngameScreenTransform)
      .Property("BlockClickOnScreen", &UIController::BlockClickOnScreen)
      .Property("Effects", &UIController::Effects)
      .Property("TutoHand", &UIController::TutoHand)
      .Property("IsIphoneX", &UIController::IsIphoneX)
      .Property("IsPopupOpened", &UIController::IsPopupOpened)
      .Property("BlockClick", &UIController::BlockClick, &UIController::SetBlockClick)
      .Property("BlockClickRequests", &UIController::BlockClickRequests)
      .Method("Init", &UIController::Init)
      .Method("ChangeScreen", &UIController::ChangeScreen)
      .Method("LoadGame", &UIController::LoadGame)
      .Method("PlayLevel", &UIController::PlayLevel)
      .Method("CheckDevice", &UIController::CheckDevice)
      .GenericMethod("InstantiatePopUp", 1,
                     static_cast<UI::PopUp* (UIController::*)(const ZibScript::TypeArgs&)>(&UIController::InstantiatePopUp))
      .GenericMethod("InstantiatePopUp", 1,
                     static_cast<UI::PopUp* (UIController::*)(const ZibScript::TypeArgs&, engine::Transform*)>(
                         &UIController::InstantiatePopUp))
      .GenericMethod("RequestWidget", 1,
                     static_cast<UI::Widget* (UIController::*)(const ZibScript::TypeArgs&, engine::RectTransform*)>(
                         &UIController::RequestWidget))
      .GenericMethod("DiscardWidget", 1, static_cast<bool (UIController::*)(const ZibScript::TypeArgs&)>(
                                             &UIController::DiscardWidget))
      .Method("RegisterPopup", &UIController::RegisterPopup)
      .Method("UnRegisterPopup", &UIController::UnRegisterPopup)
      .Method("CloseAllPopUps", &UIController::CloseAllPopUps)
      .Extension("ShowMessage",
                 +[](UIController& ui, const std::string& title, const std::string& description,
                     const std::string& accept, const std::string& decline,
                     std::shared_ptr<ZibScript::ICallable> callback, engine::Transform* overrideParent) {
                   // The script function arrives as a shared pointer and is moved into
                   // ScriptBoolAction, whose result serves as the popup's completion callback. The
                   // two defaults below belong to the last two parameters, callback and
                   // overrideParent, so a script may pass just the four strings.
                   return ui.ShowMessage(title, description, accept, decline, UI::ScriptBoolAction(std::move(callback)),
                                         overrideParent);
                 },
                 ZibScript::Defaults(ZibScript::Value(), ZibScript::Value()))
      .Unreachable({"ShowRewardTooltip"}, "interface engine types (rect transforms) have no script type yet")
      .Method("OpenSettings", &UIController::OpenSettings)
      .Method("DiscardWidget", static_cast<void (UIController::*)(UI::Widget*)>(&UIController::DiscardWidget))
      .Method("Refresh", &UIController::Refresh)
      .Method("RefreshObjectives", &UIController::RefreshObjectives)
      .Method("CleanOldObjectives", &UIController::CleanOldObjectives)
      .Method("GetObjectiveRect", &UIController::GetObjectiveRect)
      .Method("SetLevelInfo", static_cast<void (UIController::*)()>(&UIController::SetLevelInfo))
      .Method("SetLevelInfo", static_cast<void (UIController::*)(const std::string&)>(&UIController::SetLevelInfo))
      .Method("EnableLevelInfo", &UIController::EnableLevelInfo)
      .Method("GetGameplayArea", &UIController::GetGameplayArea)
      .Method("GetFooterArea", &UIController::GetFooterArea)
      .Method("IsPointerOverUIObject", &UIController::IsPointerOverUIObject)
      .Property("OpenedPopUps", &UIController::OpenedPopUps)
      .Unreachable({"SetCanvasScalers"}, "interface engine types (rect transforms, labels, canvas groups, buttons, canvas scalers) have no script type yet")
      .Unreachable({"TryGetOpenedPopUp", "TryGetWidget"}, "scripts have no out or reference parameters");
}
