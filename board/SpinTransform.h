#pragma once
// Turns its object at a constant rate.

#include "engine/Component.h"
#include "engine/Math.h"

class SpinTransform : public engine::Component {
  ENGINE_COMPONENT(SpinTransform)

 public:
  engine::Vector3 RotationEuler;  // degrees per second about each axis

  void Update() override;
};
