#pragma once
// One number of a camera preset and how long the camera takes to reach it.

class CameraMovementFloat {
 public:
  float Value = 0.f;
  float Duration = 1.f;  // seconds

  CameraMovementFloat(float value = 0.f, float duration = 1.f) : Value(value), Duration(duration) {}
};
