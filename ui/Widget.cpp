/*
 * Attaches a widget to a given rectangle.
 */
#include "ui/Widget.h"

#include "engine/canvas/RectTransform.h"

namespace UI {

engine::RectTransform* Widget::rectTransform() const { return dynamic_cast<engine::RectTransform*>(transform()); }

void Widget::Request(engine::RectTransform* rt) {
  // Reparenting comes first because sibling order and anchored position are relative to the
  // parent.
  transform()->SetParent(rt, false);
  transform()->SetAsLastSibling();
  if (engine::RectTransform* own = rectTransform()) own->SetAnchoredPosition({0.f, 0.f});
}

}  // namespace UI
