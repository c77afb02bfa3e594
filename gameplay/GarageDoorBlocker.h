#pragma once
// A gate: a door over a rectangle of cells that keeps them out of play until enough pieces of
// its colour have been flown to it. Each arrival counts down and shakes the lock; at zero the
// door opens and the cells join the board while it is still opening.

#include "board/Level.h"
#include "engine/Component.h"
#include "engine/NotCopied.h"
#include "engine/Math.h"
#include "engine/tween/Curve.h"

namespace engine {
class Animation;
class Material;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace engine

class SortingOrder;

namespace Grid {

class CellView;
class LevelView;

class GarageDoorBlocker : public engine::Component {
  ENGINE_COMPONENT(GarageDoorBlocker)

 public:
  using TileColor = Level::Cell::TileColor;

  static const int Size;
  static const int FrameTex;
  static const int Fade;
  static const int Open;

  engine::NotCopied<Level::Cell::GateBlocker> _blocker;
  engine::NotCopied<engine::Ref<CellView>> _cell;
  engine::NotCopied<int> _remainingObjective{0};
  engine::NotCopied<bool> _opened{false};
  // Degrees of the lock's shake.
  float _torqueForce = 50.f;
  engine::Ref<SortingOrder> _planeOrder;
  engine::Ref<engine::Animation> _animation;
  engine::Ref<engine::ParticleSystem> _particleSystem;
  engine::Curve _flyingObjAnimationCurve;
  engine::Ref<engine::SpriteRenderer> _bgColor;
  engine::Ref<engine::TextMesh> _text;
  // The door plane: a 10 x 10 unit plane mesh.
  engine::Ref<engine::Transform> _gatePlane;
  engine::Ref<engine::Transform> _joint;
  engine::NotCopied<engine::Material*> _gateMaterial{nullptr};

  GarageDoorBlocker() = default;
  GarageDoorBlocker(const GarageDoorBlocker& other) = default;
  void RemapReferences(const engine::CloneMap& map) override;

  const engine::Curve& FlyingObjAnimationCurve() const { return _flyingObjAnimationCurve; }
  int RemainingObjective() const { return _remainingObjective; }
  TileColor ObjectiveColor() const { return _blocker.objective; }
  bool Opened() const { return _opened; }

  void Init(const Level::Cell::GateBlocker& blocker, CellView* cell);
  // A piece flown to the gate arrived from fromPos.
  void Report(int amount, engine::Vector3 fromPos);
  void OpenGate();
  void UnlockArea();

 private:
  LevelView* Board() const;
  void ShowCount();
};

}  // namespace Grid
