// PopUp as scripts see it.
#include "ui/PopUp.h"

#include "script/interpreter/TypeBuilder.h"

// Registers the popup's closing calls and FullScreen flag for scripts. The methods are virtual, so
// scripts reach a derived popup's own versions.
ZIBSCRIPT_REGISTER(UIPopUp) {
  ZibScript::TypeBuilder<UI::PopUp>("UI.PopUp")
      .Base<engine::Component>()
      .Field("FullScreen", &UI::PopUp::FullScreen)
      .Method("CanBeClosed", &UI::PopUp::CanBeClosed)
      .Method("CloseWithBackButton", &UI::PopUp::CloseWithBackButton)
      .Method("OnCloseButtonClicked", &UI::PopUp::OnCloseButtonClicked)
      .Method("Close", &UI::PopUp::Close);
}
