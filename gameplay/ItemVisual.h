#pragma once
// Base of everything that shows a piece or a power-up on the board. A piece takes its visual
// from the visual template of its kind through New and gives it back through Release; visuals
// of a template are parked on that template's free list while pooling is on.
//
// The board only calls the virtual operations; the concrete visual decides how they look.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "board/Level.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/NotCopied.h"
#include "engine/draw/Geometry.h"
#include "frame/HapticKind.h"
#include "gameplay/IItemDataStateManipulator.h"
#include "gameplay/Objectives/ItemReport.h"

namespace engine {
class Animator;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace engine

namespace Grid {
class CellView;
class Item;
}  // namespace Grid

class ItemVisual : public engine::Component, public IItemDataStateManipulator {
  // Asked for on every piece's kind template.
  ENGINE_COMPONENT_KIND(ItemVisual, Game0)

 public:
  using TileColor = Grid::Level::Cell::TileColor;
  // Cells hit by a fired power-up, each with its delay in seconds after firing.
  using DestructionPattern = std::vector<std::pair<Grid::CellView*, float>>;

  // The free list of one template: intrusive, linked through the parked visuals themselves.
  class ItemVisualPool {
   public:
    engine::Ref<ItemVisual> FirstInPool;

    // The last parked visual, or none (also when that visual no longer exists).
    ItemVisual* getItemVisual();
    void releaseItemVisual(ItemVisual* visual);
  };

  // ---- editor data ----
  std::vector<ItemReport> ItemReports;
  bool PoolInstances = true;
  std::string DestroySound;
  float DestroySoundVolume = 1.f;
  std::string StartSound;
  float StartSoundVolume = 1.f;
  engine::Ref<engine::Animator> Animator;
  std::string MatchAnimName;
  std::string HitAnimName;
  std::string TransitionAnimName;
  std::string WiggleAnimName;
  float TransitionShakeForce = 10.f;
  float BoostDestroyDelay = 7.f;
  float BoostActivationDelay = 0.25f;
  engine::Ref<engine::GameObject> FlyVisual;
  std::vector<engine::Ref<engine::ParticleSystem>> FXVisuals;
  std::vector<engine::Ref<engine::Renderer>> Renderers;
  HapticKind HapticFeedback = HapticKind::ImpactLight;

  // Template (by identity) to its pool; filled as New meets templates, emptied by ClearPools.
  static inline std::unordered_map<const ItemVisual*, std::shared_ptr<ItemVisualPool>> Pools;
  // Destroys every parked visual and forgets every pool.
  static void ClearPools();

  ItemVisual() = default;
  ~ItemVisual() override = default;

  void RemapReferences(const engine::CloneMap& map) override;

  // A visual of the template, active, under `parent`.
  static ItemVisual* New(ItemVisual* visualTemplate, engine::Transform* parent);
  // The owner gives the visual up: parked when pooled, else destroyed.
  void Release();

  void PlayDestroySound(float volume);
  // Tells the quests about every entry of ItemReports, in order.
  void ReportItems();
  // The merged patterns of the power-up pattern components on this object; none without any.
  std::optional<DestructionPattern> GetDestructionPattern(Grid::CellView* startCell);
  // The first entry for a cell wins, with its delay.
  static DestructionPattern MergeDestructionPatterns(const std::vector<DestructionPattern>& patterns);

  // ---- operations the board calls ----
  // Seconds before the board may collapse the cell, read without playing anything.
  virtual float DisappearTiming() const = 0;
  // Plays the match disappearance; returns the collapse delay and gives the disappearance's
  // length. Both are 0 under instant play.
  virtual float MatchDisappear(float& destroyDelay) = 0;
  virtual void MatchHighlight(bool state) = 0;
  virtual void OnTransition();
  virtual void OnEnterLevel() = 0;
  virtual void OnBounce() = 0;
  virtual void OnClickWiggle() = 0;
  // Additive; clear means none.
  virtual void SetHighLightColor(engine::Color color) = 0;
  virtual void SetOrder(bool above) = 0;
  virtual void SetFront() = 0;
  virtual void SetClipPlane(engine::Vector3 point, engine::Vector3 normal) = 0;
  virtual void ResetClipPlane() = 0;
  virtual void SetMaskable(bool maskable) = 0;
  // Just taken from the pool.
  virtual void OnGrab();
  // Being parked.
  virtual void Reset();
  // None for a power-up or a boost.
  virtual void TakeAHit(std::optional<TileColor> color);
  virtual engine::Bounds GetBounds() const = 0;
  std::optional<std::string> GetState() override { return std::nullopt; }
  void RestoreState(const std::optional<std::string>& /*state*/) override {}
  virtual void ShakePassThrough() = 0;

  // For tests and tools: the pool that made this visual, none outside the pooled path.
  const std::shared_ptr<ItemVisualPool>& pool() const { return _pool; }
  bool isParked() const { return _parked; }

 private:
  // A copy belongs to no pool until New puts it in one.
  engine::NotCopied<std::shared_ptr<ItemVisualPool>> _pool;
  engine::NotCopied<engine::Ref<ItemVisual>> _nextInPool;
  // On a free list; also true for the last visual of a list, which has no successor.
  engine::NotCopied<bool> _parked{false};
};
