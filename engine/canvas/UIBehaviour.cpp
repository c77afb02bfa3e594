#include "engine/canvas/UIBehaviour.h"

#include "engine/canvas/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

}  // namespace engine
