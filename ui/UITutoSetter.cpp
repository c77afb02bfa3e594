/*
 * Carries both rectangle references over to a clone through the clone map.
 */
#include "ui/UITutoSetter.h"

#include "engine/CloneMap.h"
#include "engine/canvas/RectTransform.h"

namespace UI {

void UITutoSetter::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_textRT);
  map.Remap(_focusRT);
}

}  // namespace UI
