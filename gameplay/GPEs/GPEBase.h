#pragma once
// Base of the gameplay elements that sit on the visual of a blocker-like piece and take its hits:
// which colours may hit it and how a hit looks. The piece's life points decide when the board
// destroys it; an element only animates (the flask shelf excepted, which ends its piece).

#include <optional>

#include "board/Level.h"
#include "engine/Component.h"
#include "engine/tween/Curve.h"

namespace engine {
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace engine

namespace GPEs {

class GPEBase : public engine::Component {
  // Asked for on every new piece visual.
  ENGINE_COMPONENT_KIND(GPEBase, Game1)

 public:
  using TileColor = Grid::Level::Cell::TileColor;

  // The piece was placed on its level cell.
  virtual void Init(const Grid::Level::Cell& cell);
  // None for a power-up or a boost.
  virtual void TakeAHit(std::optional<TileColor> color);
  virtual bool CanBeHitByColor(TileColor color) = 0;

  // A swing of the transform about z to one side (rnd above 0.5: positive) and an elastic
  // swing back to baseAngle. Nothing under instant play.
  static void Giggle(engine::Transform* tr, float torqueForce, float baseAngle, float firstDuration, float rnd);
  // Throws a copy of the renderer's object off the board along an arc and hides the renderer;
  // under instant play only hides it. overrideEjectDirection 0 picks a random side.
  static void EjectSprites(engine::Renderer* renderer, const engine::Curve& ejectCurve,
                           engine::ParticleSystem* particleSystem, float maxHeight, float midPosRatio,
                           float speedSpin, float ejectDuration, int overrideEjectDirection);
  // The values every step element throws its parts with.
  static void EjectSprites(engine::Renderer* renderer, const engine::Curve& ejectCurve,
                           engine::ParticleSystem* particleSystem, int overrideEjectDirection);

 protected:
  GPEBase() = default;
  GPEBase(const GPEBase& other) = default;
  // The drawing order of a board object at this element's position.
  int BoardOrder() const;
};

}  // namespace GPEs
