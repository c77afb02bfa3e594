#pragma once
// Where a tutorial overlay puts its window and its caption: two rectangles laid out in a
// screen or popup.

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class RectTransform;
}

namespace UI {

class UITutoSetter : public engine::Component {
  ENGINE_COMPONENT(UITutoSetter)
  friend class TutoOverlayTemplates;
  friend class UITemplates;

 public:
  engine::RectTransform* TextRT() const { return _textRT.Get(); }
  engine::RectTransform* FocusRT() const { return _focusRT.Get(); }

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Ref<engine::RectTransform> _textRT;
  engine::Ref<engine::RectTransform> _focusRT;
};

}  // namespace UI
