#pragma once
// Bends a bush's sprite through "_Bend": a scripted bend when the level enters the screen, then
// a spring that a passing piece kicks.

#include "engine/Component.h"
#include "engine/NotCopied.h"
#include "gameplay/SpringFloat.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

class BushSpring : public engine::Component {
  ENGINE_COMPONENT(BushSpring)

 public:
  static const int Bend;

  engine::Ref<engine::Renderer> _bushRenderer;
  SpringFloat _springFloat;

  BushSpring() = default;
  BushSpring(const BushSpring& other) = default;
  void RemapReferences(const engine::CloneMap& map) override;

  void OnLevelEnterOnScreen();
  void Shake();
  void Update() override;
  bool canShake() const { return _canShake; }

 private:
  void WriteBend(float value);
  engine::NotCopied<bool> _canShake{true};
};
