#pragma once
// One point of a camera preset and how long the camera takes to reach it.

#include "engine/Math.h"

class CameraMovementVector3 {
 public:
  engine::Vector3 Value;
  float Duration = 1.f;  // seconds

  CameraMovementVector3() = default;
};
