// PopUpGDPR as scripts see it.
#include "frame/PopUpGDPR.h"

#include "engine/canvas/TextLabel.h"
#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(PopUpGDPR) {
  ZibScript::TypeBuilder<PopUpGDPR>("PopUpGDPR")
      .Base<engine::Component>()
      .Field("TermsOfUseURL", &PopUpGDPR::TermsOfUseURL)
      .Field("PrivacyPolicyURL", &PopUpGDPR::PrivacyPolicyURL)
      .Field("text", &PopUpGDPR::text)
      .Method("Hide", &PopUpGDPR::Hide)
      .Method("OnButtonClicked", &PopUpGDPR::OnButtonClicked)
      .Method("FindLinkAt", &PopUpGDPR::FindLinkAt);
}
