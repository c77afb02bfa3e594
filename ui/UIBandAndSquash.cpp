/*
 * Turns the object's movement into bend and squash values through two springs and hands them to
 * the graphic. Start varies the springs once; LateUpdate then advances them, feeds in the distance
 * moved since the last frame, and lets Apply filter out tiny changes.
 */
#include "ui/UIBandAndSquash.h"

#include <cmath>

#include "engine/CloneMap.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "ui/CustomGUI.h"

namespace UI {

namespace {

constexpr float MIN_CHANGE = 0.01f;

// A value of 10 with a mult of 0.2 gives a number between 8 and 12.
float Spread(float value, float mult) { return engine::Random::Range((1.f - mult) * value, (1.f + mult) * value); }

}  // namespace

void UIBandAndSquash::InjectGiggleForce(float bend, float squash) {
  BendSpring.AddForce(bend, false);
  SquashSpring.AddForce(squash, false);
}

void UIBandAndSquash::Start() {
  if (RandMultStifness > 0.f) {
    SquashSpring.stifness = Spread(SquashSpring.stifness, RandMultStifness);
    BendSpring.stifness = Spread(BendSpring.stifness, RandMultStifness);
  }
  if (RandMultDamping > 0.f) {
    SquashSpring.damping = Spread(SquashSpring.damping, RandMultDamping);
    BendSpring.damping = Spread(BendSpring.damping, RandMultDamping);
  }
}

void UIBandAndSquash::LateUpdate() {
  BendSpring.Integrate();
  SquashSpring.Integrate();
  const engine::Vector3 position = transform()->position();
  // Added after Integrate, so this frame's movement affects the springs' next step.
  BendSpring.AddForce(BendSensitivity * (position.x - _prevX), false);
  SquashSpring.AddForce(SquashSensitivity * std::abs(position.y - _prevY), false);
  _prevX = position.x;
  _prevY = position.y;
  Apply(BendSpring.Value(), SquashSpring.Value());
}

void UIBandAndSquash::Apply(float bend, float squash) {
  // Compared with the values last passed on, so slow drift adds up until it crosses the threshold.
  if (std::abs(bend - _bend) <= MIN_CHANGE && std::abs(squash - _squash) <= MIN_CHANGE) return;
  _bend = bend;
  _squash = squash;
  if (CustomGUI* graphic = _customGUI.Get()) {
    graphic->SetBend(bend);
    graphic->SetSquash(squash);
  }
}

void UIBandAndSquash::RemapReferences(const engine::CloneMap& map) { map.Remap(_customGUI); }

}  // namespace UI
