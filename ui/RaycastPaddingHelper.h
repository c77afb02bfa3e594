#pragma once
// A marker on interface objects whose pointer area is padded; it has no behaviour of its own.

#include "engine/canvas/UIBehaviour.h"

namespace UI {

class RaycastPaddingHelper : public engine::UIBehaviour {
  ENGINE_COMPONENT(RaycastPaddingHelper)
};

}  // namespace UI
