#pragma once
// Makes a bendable graphic wobble when it moves: horizontal movement bends it by its sign,
// vertical movement either way squashes it, each through a damped spring.

#include "engine/Component.h"
#include "engine/Object.h"
#include "gameplay/SpringFloat.h"

namespace UI {

class CustomGUI;

class UIBandAndSquash : public engine::Component {
  ENGINE_COMPONENT(UIBandAndSquash)

 public:
  SpringFloat BendSpring;
  SpringFloat SquashSpring;
  float BendSensitivity = 2.f;
  float SquashSensitivity = 2.f;
  // Relative random spreads of the springs' stiffness and damping, drawn once at start.
  float RandMultStifness = 0.f;
  float RandMultDamping = 0.f;

  // Pushes both springs (added to their velocities).
  void InjectGiggleForce(float bend, float squash);

  void Start() override;
  void LateUpdate() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  friend class TitleTemplates;
  friend struct BendableTestAccess;

  // Passes new values only when one moved by more than a hundredth.
  void Apply(float bend, float squash);

  float _prevX = 0.f;
  float _prevY = 0.f;
  engine::Ref<CustomGUI> _customGUI;
  float _bend = 0.f;
  float _squash = 0.f;
};

}  // namespace UI
