/*
 * Finds the rectangle by casting the transform on each call.
 */
#include "engine/canvas/UIBehaviour.h"

#include "engine/canvas/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

}  // namespace engine
