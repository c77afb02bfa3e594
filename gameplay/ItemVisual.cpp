/*
 * Hands out piece visuals from per-template free lists and takes them back, and holds the default
 * sounds, reports, power-up patterns and transition effects. New pops a parked visual or
 * instantiates one; Release resets it and pushes it back on the list it came from. The template's
 * address keys the shared Pools map, while a pooled visual also holds its pool directly, so
 * Release needs no lookup.
 */
#include "gameplay/ItemVisual.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "board/CellView.h"
#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/TestReset.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/draw/Renderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "gameplay/PowerUpPattern.h"
#include "frame/QuestManager.h"
#include "frame/SoundManager.h"
#include "gameplay/Objectives/ItemObjectiveReport.h"

namespace {

// Both the visual's own flag and the game-wide switch must be on; without a GameManager nothing is
// pooled. New and Release each ask again, so a visual made while pooling was on is destroyed if it
// is released after pooling went off.
bool PoolingOn(const ItemVisual& visual) {
  if (!visual.PoolInstances) return false;
  GameManager* game = GameManager::Instance();
  return game && game->UseItemPools;
}

}  // namespace

// Last in, first out: after A and then B are parked, B comes out first and A becomes the head. The
// link and the flag are cleared here because releaseItemVisual refuses a visual that still has
// either.
ItemVisual* ItemVisual::ItemVisualPool::getItemVisual() {
  ItemVisual* visual = FirstInPool.Get();
  if (!visual) return nullptr;
  FirstInPool = visual->_nextInPool;
  visual->_nextInPool = nullptr;
  visual->_parked = false;
  return visual;
}

void ItemVisual::ItemVisualPool::releaseItemVisual(ItemVisual* visual) {
  // The flag also catches the head of a list, which has no successor to give it away.
  if (visual->_nextInPool || visual->_parked) {
    engine::Log::Error("Item already released");
    return;
  }
  visual->_nextInPool = FirstInPool;
  visual->_parked = true;
  FirstInPool = visual;
}

void ItemVisual::RemapReferences(const engine::CloneMap& map) {
  map.Remap(Animator);
  map.Remap(FXVisuals);
  map.Remap(Renderers);
}

void ItemVisual::ClearPools() {
  for (auto& [visualTemplate, pool] : Pools) {
    // The set of visited visuals ends the walk if the links ever form a loop.
    std::unordered_set<ItemVisual*> seen;
    for (ItemVisual* visual = pool->FirstInPool.Get(); visual && seen.insert(visual).second;
         visual = visual->_nextInPool.Get()) {
      engine::Destroy(visual->gameObject());
    }
    // Visuals still in play share ownership of the pool, so it can outlive the map entry; its head
    // must not go on naming destroyed visuals.
    pool->FirstInPool = nullptr;
  }
  Pools.clear();
}

// Throws on a null template. A copy made with pooling off gets no pool, which is what later makes
// Release destroy it.
ItemVisual* ItemVisual::New(ItemVisual* visualTemplate, engine::Transform* parent) {
  if (!visualTemplate) throw std::invalid_argument("No visual template");
  const std::string& templateName = visualTemplate->gameObject()->name;
  if (!PoolingOn(*visualTemplate)) {
    ItemVisual* copy = engine::Instantiate(visualTemplate, parent);
    copy->gameObject()->SetActive(true);
    copy->gameObject()->name = templateName + "_NonPoolable";
    return copy;
  }
  std::shared_ptr<ItemVisualPool>& pool = Pools[visualTemplate];
  if (!pool) pool = std::make_shared<ItemVisualPool>();
  ItemVisual* visual = pool->getItemVisual();
  if (visual) {
    visual->gameObject()->name = templateName + "_FromPool";
    // A reused visual still carries the transform of its last use, so OnGrab runs before it is
    // attached and activated; a fresh instance skips this.
    visual->OnGrab();
  } else {
    visual = engine::Instantiate(visualTemplate, static_cast<engine::Transform*>(nullptr));
    visual->gameObject()->name = templateName + "_NewInstance";
    // Only this path assigns the pool; Release depends on it to know where the visual belongs.
    visual->_pool = pool;
  }
  visual->transform()->SetParent(parent, false);
  visual->gameObject()->SetActive(true);
  return visual;
}

void ItemVisual::Release() {
  if (!PoolingOn(*this) || !_pool) {
    engine::Destroy(gameObject());
    return;
  }
  // A second release must not reset or rename a visual that is already parked.
  if (_parked) {
    engine::Log::Error("Item already released");
    return;
  }
  // Reset is virtual, so the concrete visual's override runs, and it does so before the visual
  // becomes available on the free list.
  Reset();
  _pool->releaseItemVisual(this);
  // New overwrites the whole name on reuse, so the suffix does not pile up over repeated cycles.
  gameObject()->name += "_InPool";
  Grid::LevelView* board = nullptr;
  if (GameManager* game = GameManager::Instance()) board = game->LevelView.Get();
  transform()->SetParent(board ? board->ItemVisualInactivePool() : nullptr, false);
}

void ItemVisual::PlayDestroySound(float volume) {
  if (DestroySound.empty()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOnce(DestroySound, false, volume, 1.f, 0.1f);
}

void ItemVisual::ReportItems() {
  GameManager* game = GameManager::Instance();
  QuestManager* quests = game ? game->QuestManager.Get() : nullptr;
  if (!quests) return;
  for (const ItemReport& entry : ItemReports) {
    const Objectives::ItemObjectiveReport report(entry.Amount, entry.Item);
    quests->Report(&report);
  }
}

std::optional<ItemVisual::DestructionPattern> ItemVisual::GetDestructionPattern(Grid::CellView* startCell) {
  std::vector<PowerUpPattern*> components = gameObject()->GetComponents<PowerUpPattern>();
  if (components.empty()) return std::nullopt;
  // Moves are scored through here many times a settle: a lone pattern needs no merging.
  if (components.size() == 1) return components.front()->GetDestructionPattern(startCell);
  std::vector<DestructionPattern> patterns;
  for (PowerUpPattern* pattern : components) patterns.push_back(pattern->GetDestructionPattern(startCell));
  return MergeDestructionPatterns(patterns);
}

// Keeps the order of the input: {A 0.1, B 0.2} merged with {B 0, C 0.3} gives A 0.1, B 0.2, C 0.3.
// B keeps 0.2 although the later delay is shorter.
ItemVisual::DestructionPattern ItemVisual::MergeDestructionPatterns(const std::vector<DestructionPattern>& patterns) {
  DestructionPattern result;
  size_t total = 0;
  for (const DestructionPattern& pattern : patterns) total += pattern.size();
  result.reserve(total);
  // A pattern covers a few dozen cells at most: a sorted list of those seen beats a hash set.
  std::vector<const Grid::CellView*> seen;
  seen.reserve(total);
  for (const DestructionPattern& pattern : patterns) {
    for (const auto& [cell, delay] : pattern) {
      // The list is sorted by cell address, so the insertion point found here also tells whether
      // the cell is already present.
      auto at = std::lower_bound(seen.begin(), seen.end(), cell);
      if (at != seen.end() && *at == cell) continue;
      seen.insert(at, cell);
      result.emplace_back(cell, delay);
    }
  }
  return result;
}

// Instant play skips the sound as well as the motion. A transition animation replaces the tweens;
// without an animator or a clip name the visual is punched in scale and tilted.
void ItemVisual::OnTransition() {
  if (Grid::LevelView::InstantPlay) return;
  PlayDestroySound(DestroySoundVolume);
  if (Animator && !TransitionAnimName.empty()) {
    Animator->Play(TransitionAnimName);
    return;
  }
  engine::Transform* t = transform();
  engine::GameObject* go = gameObject();
  engine::TransformTweens::PunchScale(t, engine::Vector3(0.2f, 0.2f, 0.2f), 0.5f, 10, 1.f).SetLink(go);
  // The tilt goes either way at random: with a force of 10 it turns to 10 or -10 degrees in 0.15
  // seconds, then springs back to 0 over 0.6 seconds.
  const float angle = engine::CosmeticRandom::value() > 0.5f ? TransitionShakeForce : -TransitionShakeForce;
  engine::Ref<engine::Transform> self(t);
  engine::TransformTweens::Rotate(t, engine::Vector3(0.f, 0.f, angle), 0.15f)
      .SetLink(go)
      .OnComplete([self] {
        // The transform may be gone by the time the first turn completes, so it is resolved again
        // before the second tween starts.
        if (engine::Transform* target = self.Get()) {
          engine::TransformTweens::Rotate(target, engine::Vector3(0.f, 0.f, 0.f), 0.6f)
              .SetEase(engine::Ease::OutElastic)
              .SetLink(target->gameObject());
        }
      });
}

// Tweens left from the previous use are killed before the scale is set, otherwise they could
// overwrite it.
void ItemVisual::OnGrab() {
  engine::TweenManager::KillByTarget(transform());
  transform()->SetLocalScale(engine::Vector3(1.f, 1.f, 1.f));
}

// Undoes per-use display state through the virtual setters, and rebinds the animator so that the
// next user does not inherit a half-played animation.
void ItemVisual::Reset() {
  SetHighLightColor(engine::Color(0.f, 0.f, 0.f, 0.f));
  SetMaskable(true);
  ResetClipPlane();
  SetOrder(false);
  if (Animator) Animator->Rebind();
}

void ItemVisual::TakeAHit(std::optional<TileColor> /*color*/) {}

ENGINE_RESET_FOR_TESTS(ItemVisual) {
  ItemVisual::Pools.clear();  // the parked visuals died with their scenes
}
