#pragma once
// The rocket of a firework power-up: hidden until its visual is matched, then it flies off along
// its own left side at the pace of the pattern's destruction wave. A visual taken again from its
// pool arms its rocket again.

#include "engine/Component.h"
#include "engine/NotCopied.h"
#include "engine/Event.h"
#include "engine/Math.h"

class RectangularPowerUpPattern;
class SpriteVisual;

class FireworkVisual : public engine::Component {
  ENGINE_COMPONENT(FireworkVisual)
  // Looked for under every visual taken from a pool.
  ENGINE_COMPONENT_KIND(FireworkVisual, Game3)

 public:
  int _distance = 12;
  engine::Ref<RectangularPowerUpPattern> _pattern;
  engine::Ref<SpriteVisual> _spriteVisual;

  FireworkVisual() = default;
  FireworkVisual(const FireworkVisual& other) = default;
  void RemapReferences(const engine::CloneMap& map) override;

  void Start() override;
  void OnDestroy() override;
  void TravelForward();
  // Back in place, hidden, waiting for the next match.
  void Arm();
  bool armed() const { return _armed; }

 private:
  void Disarm();
  engine::NotCopied<bool> _armed{false};
  engine::NotCopied<bool> _restKnown{false};
  engine::NotCopied<engine::Vector3> _restPosition;
  engine::NotCopied<engine::EventToken> _token;
};
