#pragma once
// A damped spring on one float, stepped at a fixed rate on the unscaled clock so that its motion
// does not depend on the frame rate. The owner calls Integrate every frame and shows Value, which
// trails the simulated value by one step.

class SpringFloat {
 public:
  static constexpr float TIMESTEP = 0.05f;

  float minValue = -1.f;
  float maxValue = 1.f;
  float minVel = -1.f;
  float maxVel = 1.f;
  float stifness = 1.f;
  float damping = 0.1f;
  float reference = 0.f;

  // At most one step per call, however late the call.
  void Integrate();
  // Interpolated between the two values before the latest step.
  float Value() const;
  // punctual: a one-off push that replaces the previous one; otherwise added to the velocity.
  void AddForce(float force, bool punctual);

  float velocity() const { return _velocity; }
  float rawValue() const { return _value; }

 private:
  float _velocity = 0.f;
  float _extraforce = 0.f;
  float _value = 0.f;
  float _prevValue = 0.f;
  float _prevValue2 = 0.f;
  float _lastStep = 0.f;
};
