// PopUpInfo as scripts see it.
#include "ui/PopUpInfo.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "script/interpreter/ICallable.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/ScriptCallbacks.h"

ZIBSCRIPT_REGISTER(PopUpInfo) {
  ZibScript::TypeBuilder<UI::PopUpInfo>("UI.PopUpInfo")
      .Base<UI::PopUp>()
      .Field("DescriptionText", &UI::PopUpInfo::DescriptionText)
      .Field("TitleText", &UI::PopUpInfo::TitleText)
      .Field("DeclineButtonText", &UI::PopUpInfo::DeclineButtonText)
      .Field("AcceptButtonText", &UI::PopUpInfo::AcceptButtonText)
      .Field("background", &UI::PopUpInfo::background)
      .Field("panel", &UI::PopUpInfo::panel)
      .Field("AcceptButton", &UI::PopUpInfo::AcceptButton)
      .Field("DeclineButton", &UI::PopUpInfo::DeclineButton)
      .Property("IsClosing", &UI::PopUpInfo::IsClosing)
      .Extension("Open",
                 +[](UI::PopUpInfo& popup, const std::string& title, const std::string& description,
                     const std::string& accept, const std::string& decline,
                     std::shared_ptr<ZibScript::ICallable> callback) {
                   popup.Open(title, description, accept, decline, UI::ScriptBoolAction(std::move(callback)));
                 })
      .Method("CloseWithResult", &UI::PopUpInfo::CloseWithResult);
}
