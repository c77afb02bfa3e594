/*
 * Tracks components from registration to release in one process-wide state. Register assigns a
 * slot, RunStarts calls Start and sets the slot's bits for the per-frame callbacks, and those bits
 * tell the frame whom to call. Destruction goes from QueueDestroy through RunDeferredDestroys to
 * DestroyNow, which runs the closing callbacks, empties the slots and marks the objects. Memory of
 * buried objects is released later by FreeBuried, so pointers held by a walk under way stay
 * readable. Callbacks can re-enter this code, so flags are set before each call and lists are
 * copied or moved out first.
 */
#include "engine/World.h"

#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

namespace {

// The raw pointer may outlive its object; the shared life record stays readable, so test
// life->alive before touching object.
struct PendingDestroy {
  Object* object;
  std::shared_ptr<ObjectLife> life;
  double dueTime;
};

// Slots of the three per-frame callbacks in the listed bits.
constexpr std::uint8_t CALLBACKS[3] = {Component::FIXED_UPDATE, Component::UPDATE, Component::LATE_UPDATE};

// A registered component's registryIndex is its position in components, and bit i of each listed
// set belongs to slot i.
struct WorldState {
  std::vector<Component*> components;
  // Number of null slots in components; Compact uses it to decide whether closing them pays.
  int holes = 0;
  std::vector<std::uint64_t> listed[3];
  int freeHolds = 0;
  std::vector<Ref<Component>> pendingStart;
  std::vector<PendingDestroy> pendingDestroy;
  std::vector<std::unique_ptr<Object>> buried;
};

WorldState& W() {
  static WorldState state;
  return state;
}

int ListSlot(std::uint8_t callback) { return callback == Component::FIXED_UPDATE ? 0 : callback == Component::UPDATE ? 1 : 2; }

// Only sets bits and never clears them, so stale ones must be cleared beforehand. Slot 70 is bit 6
// of word 1.
void SetListedBits(WorldState& w, std::size_t index, const Component::LifeState& s) {
  for (int k = 0; k < 3; ++k) {
    if (!((s.emptyCallbacks | s.idleCallbacks) & CALLBACKS[k])) w.listed[k][index / 64] |= std::uint64_t{1} << (index % 64);
  }
}

std::string OwnerName(const Object* where) {
  if (auto* c = dynamic_cast<const Component*>(where)) {
    return c->gameObject() ? c->gameObject()->name : c->name;
  }
  return where ? where->name : std::string("?");
}

// Lists parents before their children.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* child : go->transform()->children()) CollectSubtree(child->gameObject(), out);
}

// OnDisable for every enabled component, routines stopped, then OnDestroy for every awoken one.
void RunEndOfLife(const std::vector<GameObject*>& objects) {
  // Callbacks may add or destroy components, so the walk uses its own list of references and
  // resolves each again before use.
  std::vector<Ref<Component>> comps;
  for (GameObject* go : objects) {
    for (Component* c : go->components()) comps.emplace_back(c);
  }
  for (auto& ref : comps) {
    Component* c = ref.Get();
    if (!c) continue;
    // Set before the callbacks run, so that a nested destroy of this component returns at once and
    // RunStarts and Relist pass it by.
    c->State().destroying = true;
    World::RunStateChanged();
    World::Unlist(c, Component::FIXED_UPDATE | Component::UPDATE | Component::LATE_UPDATE);
    if (c->State().enabledCalled) {
      c->State().enabledCalled = false;
      World::Call(c, "OnDisable", [c] { c->OnDisable(); });
    }
    // OnDisable may have started routines, so they are stopped after it, and once more after
    // OnDestroy.
    RoutineRunner::StopOwner(c);
  }
  // A second pass, so each OnDestroy runs after the whole group has been disabled. Components that
  // never awoke get none.
  for (auto& ref : comps) {
    Component* c = ref.Get();
    if (!c || !c->State().awoken) continue;
    World::Call(c, "OnDestroy", [c] { c->OnDestroy(); });
    RoutineRunner::StopOwner(c);
  }
}

void DestroyGameObjectNow(GameObject* root) {
  if (root->destroying()) return;
  // Callbacks may add children to a dying object; they die with it, after their own callbacks.
  for (;;) {
    // Collected anew each round. If a callback of the first round adds a child, the second finds
    // just that child fresh, and the third finds nothing and ends the loop.
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<GameObject*> fresh;
    for (GameObject* go : subtree) {
      if (!go->destroying()) {
        go->SetDestroying();
        fresh.push_back(go);
      }
    }
    if (fresh.empty()) break;
    RunEndOfLife(fresh);
  }
  if (root->IsDestroyed()) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  // Only the root is unlinked; its descendants leave with it, still attached to each other.
  if (Transform* parent = root->transform()->parent()) {
    parent->RemoveChild(root->transform());
  } else if (root->scene()) {
    root->scene()->RemoveRoot(root);
  }
  // The whole subtree is unregistered and marked before ownership of its first object moves.
  for (GameObject* go : subtree) {
    for (Component* c : go->components()) {
      c->State().destroying = true;
      World::Unregister(c);
      c->MarkDestroyed();
    }
    go->MarkDestroyed();
  }
  for (GameObject* go : subtree) {
    std::unique_ptr<GameObject> owned = go->scene() ? go->scene()->Release(go) : nullptr;
    if (owned) World::Bury(std::move(owned));
  }
}

void DestroyComponentNow(Component* c) {
  if (c->State().destroying) return;
  if (dynamic_cast<Transform*>(c)) {
    Log::Error("A Transform cannot be destroyed; destroy its GameObject instead ('" + OwnerName(c) + "')");
    return;
  }
  GameObject* go = c->gameObject();
  c->State().destroying = true;
  World::RunStateChanged();
  World::Unlist(c, Component::FIXED_UPDATE | Component::UPDATE | Component::LATE_UPDATE);
  if (c->State().enabledCalled) {
    c->State().enabledCalled = false;
    World::Call(c, "OnDisable", [c] { c->OnDisable(); });
  }
  RoutineRunner::StopOwner(c);
  if (c->State().awoken) World::Call(c, "OnDestroy", [c] { c->OnDestroy(); });
  RoutineRunner::StopOwner(c);
  // A callback may have destroyed the whole GameObject and this component with it, in which case
  // the rest is already done.
  if (c->IsDestroyed()) return;
  World::Unregister(c);
  c->MarkDestroyed();
  if (go) go->RemoveComponentNow(c);
}

}  // namespace

namespace {
std::uint64_t g_hierarchyVersion = 1;
std::uint64_t g_uiHierarchyVersion = 1;
// Once set it stays set, and ReachesUI then scans components on each ancestor as well.
bool g_plainCanvases = false;

// Whether a change at t can reach a canvas tree or a rectangle. A change under a plain branch
// cannot: a rectangle's size follows its RectTransform parents only, and a canvas inside the
// branch tells of its own enabling.
bool ReachesUI(const Transform* t) {
  for (; t; t = t->parent()) {
    if (t->kinds() & ComponentKind::RectTransform) return true;
    if (!g_plainCanvases) continue;
    const GameObject* go = t->gameObject();
    // With no object to inspect, the answer is yes: a needless rebuild of a cache is harmless, a
    // missed one leaves it stale.
    if (!go) return true;
    for (const auto& c : go->componentList())
      if (c->kinds() & ComponentKind::Canvas) return true;
  }
  return false;
}
}  // namespace

std::uint64_t World::HierarchyVersion() { return g_hierarchyVersion; }
std::uint64_t World::UIHierarchyVersion() { return g_uiHierarchyVersion; }
void World::CanvasOnPlainTransform() { g_plainCanvases = true; }
void World::HierarchyChanged(const Transform* at) {
  ++g_hierarchyVersion;
  if (!at || ReachesUI(at)) ++g_uiHierarchyVersion;
}

void World::Register(Component* component) {
  HierarchyChanged(component->gameObject() ? component->gameObject()->transform() : nullptr);
  auto& w = W();
  const std::size_t index = w.components.size();
  component->State().registryIndex = static_cast<int>(index);
  w.components.push_back(component);
  // Listed once it starts.
  if (w.listed[0].size() <= index / 64) {
    // The three sets grow together, with new bits clear: slot 64 is the first to need a second
    // word.
    for (auto& bits : w.listed) bits.resize(index / 64 + 1, 0);
  }
}

void World::Unregister(Component* component) {
  HierarchyChanged(component->gameObject() ? component->gameObject()->transform() : nullptr);
  auto& w = W();
  int index = component->State().registryIndex;
  if (index >= 0 && index < static_cast<int>(w.components.size()) &&
      w.components[static_cast<std::size_t>(index)] == component) {
    // The slot is emptied, not erased, so other indexes and walks by index stay valid.
    w.components[static_cast<std::size_t>(index)] = nullptr;
    ++w.holes;
    const std::size_t at = static_cast<std::size_t>(index);
    for (auto& bits : w.listed) bits[at / 64] &= ~(std::uint64_t{1} << (at % 64));
  }
  component->State().registryIndex = -1;
}

const std::vector<std::uint64_t>& World::Listed(std::uint8_t callback) { return W().listed[ListSlot(callback)]; }

void World::Unlist(Component* component, std::uint8_t callbacks) {
  auto& w = W();
  const int index = component->State().registryIndex;
  if (index < 0 || static_cast<std::size_t>(index) >= w.components.size()) return;
  const std::size_t at = static_cast<std::size_t>(index);
  for (int k = 0; k < 3; ++k) {
    if (callbacks & CALLBACKS[k]) w.listed[k][at / 64] &= ~(std::uint64_t{1} << (at % 64));
  }
}

void World::Relist(Component* component) {
  auto& w = W();
  const Component::LifeState& s = component->State();
  const int index = s.registryIndex;
  if (!s.started || s.destroying || index < 0 || static_cast<std::size_t>(index) >= w.components.size()) return;
  SetListedBits(w, static_cast<std::size_t>(index), s);
  // A pass under way has read its bits already.
  RunStateChanged();
}

std::vector<Component*>& World::Components() { return W().components; }

// With 1000 slots, 124 holes are left alone (992 < 1000) and 125 are closed. Slots change here, so
// no walk by index may be under way.
void World::Compact() {
  auto& w = W();
  // Every walk skips the holes; closing them is a pass over the whole registry, so it waits
  // until they are a good share of it.
  if (w.holes == 0 || static_cast<std::size_t>(w.holes) * 8 < w.components.size()) return;
  for (auto& bits : w.listed) bits.assign(w.components.size() / 64 + 1, 0);
  std::size_t out = 0;
  for (std::size_t i = 0; i < w.components.size(); ++i) {
    Component* c = w.components[i];
    if (!c) continue;
    Component::LifeState& s = c->State();
    s.registryIndex = static_cast<int>(out);
    if (s.started && !s.destroying) SetListedBits(w, out, s);
    // out never passes i, so no unread slot is overwritten and creation order is kept.
    w.components[out++] = c;
  }
  w.components.resize(out);
  w.holes = 0;
  RunStateChanged();
}

void World::QueueStart(Component* component) { W().pendingStart.emplace_back(component); }

void World::RunStarts() {
  auto& w = W();
  while (!w.pendingStart.empty()) {
    // Start may queue further components; they land in the emptied queue and run in the next round
    // of this same call.
    std::vector<Ref<Component>> batch = std::move(w.pendingStart);
    w.pendingStart.clear();
    for (auto& ref : batch) {
      Component* c = ref.Get();
      if (!c) continue;
      auto& s = c->State();
      // Entries skipped here are dropped, so a component that was inactive must be queued again.
      // The started flag also filters duplicates.
      if (s.started || s.destroying || !s.enabledCalled || !c->isActiveAndEnabled()) continue;
      s.started = true;
      RunStateChanged();
      // Listed before Start runs, so that bits cleared during Start stay cleared.
      if (s.registryIndex >= 0) SetListedBits(w, static_cast<std::size_t>(s.registryIndex), s);
      Call(c, "Start", [c] { c->Start(); });
    }
  }
}

void World::Call(Component* component, const char* callbackName, const std::function<void()>& callback) {
  Guarded(component, callbackName, callback);
}

void World::LogException(const Object* where, const char* what, const std::string& message) {
  Log::Error(std::string("Exception in ") + what + " of '" + OwnerName(where) + "': " + message);
}

void World::QueueDestroy(Object* object, float delaySeconds) {
  if (!Alive(object)) return;
  if (dynamic_cast<Transform*>(object)) {
    Log::Error("A Transform cannot be destroyed; destroy its GameObject instead ('" + OwnerName(object) + "')");
    return;
  }
  // A negative delay counts as zero, and even zero waits for RunDeferredDestroys. At time 10, a
  // delay of 2.5 falls due at 12.5.
  double due = Time::timeAsDouble() + (delaySeconds > 0.f ? delaySeconds : 0.f);
  W().pendingDestroy.push_back(PendingDestroy{object, object->Life(), due});
}

void World::RunDeferredDestroys(float /*deltaTime*/) {
  auto& w = W();
  const double now = Time::timeAsDouble();
  for (;;) {
    std::vector<PendingDestroy> batch = std::move(w.pendingDestroy);
    w.pendingDestroy.clear();
    std::vector<PendingDestroy> later;
    bool any = false;
    for (auto& entry : batch) {
      // An object queued twice, or destroyed along with its parent, is skipped here without its
      // pointer being used.
      if (!entry.life->alive) continue;
      // The small tolerance absorbs rounding in summed times: an entry due at 12.5 already runs at
      // 12.499995.
      if (now + 1e-5 >= entry.dueTime) {
        any = true;
        DestroyNow(entry.object);
      } else {
        later.push_back(entry);
      }
    }
    // Destroys requested by OnDestroy callbacks land in pendingDestroy and run in the next round.
    later.insert(later.end(), w.pendingDestroy.begin(), w.pendingDestroy.end());
    w.pendingDestroy = std::move(later);
    // A round that destroyed nothing ran no callbacks, so no new requests can be waiting.
    if (!any) break;
  }
}

void World::DestroyNow(Object* object) {
  if (!Alive(object)) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyGameObjectNow(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponentNow(c);
  } else {
    object->MarkDestroyed();
  }
}

void World::Bury(std::unique_ptr<Object> object) { W().buried.push_back(std::move(object)); }

// Each hold needs its own ReleaseFrees, which frees nothing itself but lets the next FreeBuried do
// so.
void World::HoldFrees() { ++W().freeHolds; }
void World::ReleaseFrees() { --W().freeHolds; }

void World::FreeBuried() {
  auto& w = W();
  if (w.freeHolds > 0) return;  // freed by a later call, once no walk holds raw pointers
  while (!w.buried.empty()) {
    // Destructors may bury more objects, so the batch is moved out first and the loop repeats
    // until none are left.
    std::vector<std::unique_ptr<Object>> batch = std::move(w.buried);
    w.buried.clear();
    batch.clear();
  }
  SceneManager::FreeUnloaded();
}

void World::Clear() {
  HierarchyChanged();
  RunStateChanged();
  auto& w = W();
  w.pendingDestroy.clear();
  w.pendingStart.clear();
  FreeBuried();
  for (Component* c : w.components) {
    // Survivors lose their index, so a later Unregister or Unlist cannot touch a slot that has
    // since gone to another component.
    if (c) c->State().registryIndex = -1;
  }
  w.components.clear();
  w.holes = 0;
  for (auto& bits : w.listed) bits.clear();
}

}  // namespace engine
