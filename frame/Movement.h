#pragma once
// Moves its object at a constant world velocity.

#include "engine/Component.h"
#include "engine/Math.h"

class Movement : public engine::Component {
  ENGINE_COMPONENT(Movement)

 public:
  engine::Vector3 movementVector;  // world units per second

  void Update() override;
};
