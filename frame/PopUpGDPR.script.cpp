// PopUpGDPR as scripts see it.
#include "frame/PopUpGDPR.h"

#include "engine/canvas/TextLabel.h"
#include "script/interpreter/ICallable.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/ScriptCallbacks.h"

// Registers the consent popup with the script interpreter: its addresses, label, link constants
// and the methods a script may call. Show needs an extension because the C++ method takes a
// std::function while a script hands over an ICallable.
ZIBSCRIPT_REGISTER(PopUpGDPR) {
  ZibScript::TypeBuilder<PopUpGDPR>("PopUpGDPR")
      .Base<engine::Component>()
      .Field("TermsOfUseURL", &PopUpGDPR::TermsOfUseURL)
      .Field("PrivacyPolicyURL", &PopUpGDPR::PrivacyPolicyURL)
      .Field("text", &PopUpGDPR::text)
      .Method("Hide", &PopUpGDPR::Hide)
      .Method("OnButtonClicked", &PopUpGDPR::OnButtonClicked)
      .Method("FindLinkAt", &PopUpGDPR::FindLinkAt)
      .Constant("TERMS_OF_USE_LINK", std::string(PopUpGDPR::TERMS_OF_USE_LINK))
      .Constant("PRIVACY_POLICY_LINK", std::string(PopUpGDPR::PRIVACY_POLICY_LINK))
      .Constant("LINK_COLOR", std::string(PopUpGDPR::LINK_COLOR))
      .Extension("Show", +[](PopUpGDPR& popup, std::shared_ptr<ZibScript::ICallable> callback) {
      // The wrapped callable is moved into the popup, which keeps it until the button is clicked
      // or another Show replaces it.
      popup.Show(UI::ScriptAction(std::move(callback)));
      })
      .Unreachable({"Browser"}, "wiring of a platform service or its test fake, set from C++");
}
