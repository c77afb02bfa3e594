#pragma once
// The boot scene's consent popup: a text with links to the terms of use and the privacy
// policy, and one button that accepts. The label's text marks its links as
// <link="id">caption</link>; the popup shows the captions coloured and keeps where they are.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/canvas/PointerHandlers.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine
namespace scenes {
class BootScene;
}

class PopUpGDPR : public engine::Component, public engine::IPointerClickHandler {
  ENGINE_COMPONENT(PopUpGDPR)
  friend class scenes::BootScene;

 public:
  static constexpr const char* TERMS_OF_USE_LINK = "TermsOfUse";
  static constexpr const char* PRIVACY_POLICY_LINK = "PrivacyPolicy";
  static constexpr const char* LINK_COLOR = "#2a6fdb";

  std::string TermsOfUseURL;
  std::string PrivacyPolicyURL;
  engine::Ref<engine::TextLabel> text;

  // Opens an address; empty means the system browser (tests replace it).
  static inline std::function<bool(const std::string&)> Browser;

  void Awake() override;
  void Show(std::function<void()> callback);
  void Hide();
  void OnButtonClicked();
  void OnPointerClick(engine::PointerEventData& eventData) override;
  // The id of the link under a screen point, or empty.
  std::string FindLinkAt(engine::Vector2 screenPoint);

 private:
  struct Link {
    std::string id;
    int begin = 0;  // byte range of the caption in the label's text
    int end = 0;
  };

  engine::Ref<engine::GameObject> _viewRoot;
  std::function<void()> _callback;
  std::vector<Link> _links;
  std::string _linkedText;  // the label's text that _links describe

  void RefreshLinks();
};
