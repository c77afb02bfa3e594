#pragma once
// A piece that produces objective items by itself, such as a toaster throwing out toasts: each
// emission plays "Emit", flies a toast to the goal tile of its kind and counts one on arrival.
// Once that objective is complete every piece of the kind left on the board is destroyed.

#include <memory>
#include <vector>

#include "board/Level.h"
#include "engine/Component.h"
#include "engine/NotCopied.h"
#include "engine/tween/Curve.h"

namespace engine {
class Animator;
class GameObject;
class Renderer;
}  // namespace engine

namespace Objectives {
class ItemObjective;
class ObjectiveManager;
}  // namespace Objectives

namespace GPEs {

class ObjectiveEmitterGPE : public engine::Component {
  ENGINE_COMPONENT(ObjectiveEmitterGPE)

 public:
  Grid::Level::Cell::TileItem TileItemID = Grid::Level::Cell::TileItem::Toaster;
  // Seconds from the start of "Emit" to the start of the toast's flight.
  float _emitDelay = 0.f;
  float _toastStartScale = 1.f;
  // World units above the piece where the flight starts.
  float _uiToastStartY = 0.f;
  bool _debugKeyEnabled = false;
  engine::Ref<engine::Animator> _animator;
  std::vector<engine::Ref<engine::Renderer>> _renderers;
  engine::Curve _uiCurve;
  engine::Ref<engine::GameObject> _uiFX;
  engine::Ref<engine::GameObject> _emittingObjectTemplate;

  ObjectiveEmitterGPE() = default;
  ObjectiveEmitterGPE(const ObjectiveEmitterGPE& other) = default;
  void RemapReferences(const engine::CloneMap& map) override;

  void Emit();
  // One emitted item arrived.
  void OnEmit();
  // The level's objective for TileItemID, looked up on first use and again whenever the board's
  // objectives have been made anew since (a pooled visual outlives a replay of its level).
  std::shared_ptr<Objectives::ItemObjective> ItemObjective();

  void Update() override;

 private:
  // "Emit" and, after the delay, a toast; `counted` decides whether its arrival counts.
  void PlayAndFly(bool counted);
  engine::NotCopied<std::shared_ptr<Objectives::ItemObjective>> _itemObjective;
  // The objectives the cached one was found in; none before the first look-up.
  engine::NotCopied<std::weak_ptr<Objectives::ObjectiveManager>> _lookedUpIn;
};

}  // namespace GPEs
