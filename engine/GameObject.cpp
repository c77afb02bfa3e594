/*
 * Builds game objects, owns their components and runs the component callbacks that follow from
 * activation. An object is linked into its scene or parent while still inactive, and
 * RefreshActiveInHierarchy then brings its effective state in line with its own flag and its
 * parent's. That refresh first flips the flags of the affected subtree, then activates or
 * deactivates the components. Callbacks may re-enter all of this, so state is checked again after
 * each one, and nested refreshes work on separate lists.
 */
#include "engine/GameObject.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

// The transform must not be null. It becomes the first component, and the raw pointer stays valid
// as the list grows because the list moves only owning pointers.
GameObject::GameObject(const std::string& objectName, std::unique_ptr<Transform> transform) {
  name = objectName;
  _transform = transform.get();
  _transform->Attach(this);
  _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

// Creates the object and links it into the tree without activating its components. A caller that
// wants it active must refresh it afterwards, as CreateWithTransform does.
GameObject* GameObject::CreateShell(const std::string& objectName, std::unique_ptr<Transform> transform,
                                    Transform* parent, bool activeSelf) {
  if (!transform) throw std::invalid_argument("GameObject needs a transform");
  if (parent && !Alive(parent)) throw std::invalid_argument("Parent transform is destroyed");
  Scene* scene = parent ? parent->gameObject()->scene() : SceneManager::CreationScene();
  auto owned = std::unique_ptr<GameObject>(new GameObject(objectName, std::move(transform)));
  GameObject* go = owned.get();
  go->_activeSelf = activeSelf;
  // Starting from false lets the first refresh see a change and activate the components.
  go->_activeInHierarchy = false;
  scene->Adopt(std::move(owned));
  if (parent) {
    parent->InsertChild(go->_transform, parent->childCount());
  } else {
    scene->InsertRoot(go, scene->rootCount());
  }
  // Marked as awoken so that ActivateComponent does not call Awake on the transform.
  go->_transform->State().awoken = true;
  return go;
}

GameObject* GameObject::Create(const std::string& objectName, Transform* parent) {
  return CreateWithTransform(objectName, std::make_unique<Transform>(), parent);
}

GameObject* GameObject::CreateWithTransform(const std::string& objectName, std::unique_ptr<Transform> transform,
                                            Transform* parent) {
  GameObject* go = CreateShell(objectName, std::move(transform), parent, true);
  go->RefreshActiveInHierarchy();
  return go;
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
  if (!component) throw std::invalid_argument("Component is null");
  if (IsDestroyed() || _destroying) throw std::logic_error("Cannot add a component to a destroyed GameObject");
  if (component->kinds() & ComponentKind::Transform) throw std::invalid_argument("A GameObject has exactly one Transform");
  if (component->gameObject()) throw std::logic_error("Component already belongs to a GameObject");
  Component* raw = component.get();
  raw->Attach(this);
  _components.push_back(std::move(component));
  if ((raw->kinds() & ComponentKind::Canvas) && !(_transform->kinds() & ComponentKind::RectTransform))
    World::CanvasOnPlainTransform();
  World::Register(raw);
  // On an active object Awake, and OnEnable if the component is enabled, run before this method
  // returns; otherwise they wait for a refresh.
  if (_activeInHierarchy) ActivateComponent(raw);
  return raw;
}

std::vector<Component*> GameObject::components() const {
  std::vector<Component*> out;
  out.reserve(_components.size());
  for (const auto& c : _components) out.push_back(c.get());
  return out;
}

void GameObject::RemoveComponentNow(Component* component) {
  World::HierarchyChanged(_transform);
  for (auto it = _components.begin(); it != _components.end(); ++it) {
    if (it->get() == component) {
      // Ownership moves out before the erase, which would otherwise delete the component on the
      // spot; World::Bury takes it over.
      std::unique_ptr<Component> owned = std::move(*it);
      _components.erase(it);
      World::Bury(std::move(owned));
      return;
    }
  }
}

// Awake runs once in a component's life, even if it is disabled; OnEnable runs again after each
// OnDisable. The start is only queued here.
void GameObject::ActivateComponent(Component* c) {
  Component::LifeState& s = c->State();
  if (c->IsDestroyed() || s.destroying) return;
  if (!s.awoken) {
    s.awoken = true;
    World::Guarded(c, "Awake", [c] { c->Awake(); });
  }
  // Asked after Awake, which may have destroyed or disabled the component or deactivated its
  // object.
  if (!c->IsDestroyed() && !s.destroying && _activeInHierarchy && c->enabled() && !s.enabledCalled) {
    // Set before the callback, so that a refresh triggered inside OnEnable does not call it a
    // second time.
    s.enabledCalled = true;
    World::Guarded(c, "OnEnable", [c] { c->OnEnable(); });
    if (!s.started) World::QueueStart(c);
  }
}

void GameObject::DeactivateComponent(Component* c) {
  // Its callers counted the change: the object's activation or the component's enabling.
  Component::LifeState& s = c->State();
  // OnDisable runs only to match an earlier OnEnable.
  if (!s.enabledCalled) return;
  s.enabledCalled = false;
  World::Guarded(c, "OnDisable", [c] { c->OnDisable(); });
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  if (IsDestroyed()) return;
  RefreshActiveInHierarchy();
}

namespace {

// The lists one refresh works with, kept from call to call so that parking and unparking an
// object allocates nothing. A callback may refresh another subtree: each nesting level has its own.
struct RefreshLists {
  std::vector<GameObject*> changed;
  std::vector<Component*> components;
};

// Holds pointers because a nested refresh can grow the vector while outer levels still hold
// references to their lists.
std::vector<std::unique_ptr<RefreshLists>>& RefreshStack() {
  static std::vector<std::unique_ptr<RefreshLists>> stack;
  return stack;
}

std::size_t& RefreshDepth() {
  static std::size_t depth = 0;
  return depth;
}

}  // namespace

void GameObject::RefreshActiveInHierarchy() {
  {
    // Most calls (a move between two active parents) change nothing.
    Transform* p = _transform->parent();
    const bool parentActive = p ? p->gameObject()->_activeInHierarchy : true;
    // Stopping here relies on the subtree already agreeing with this object's flag.
    if ((parentActive && _activeSelf) == _activeInHierarchy) return;
  }
  auto& stack = RefreshStack();
  std::size_t& depth = RefreshDepth();
  if (stack.size() <= depth) stack.push_back(std::make_unique<RefreshLists>());
  RefreshLists& lists = *stack[depth];
  struct Level {
    RefreshLists& lists;
    std::size_t& depth;
    bool holding = false;
    // Runs on every way out, including the early return below, so the depth stays balanced; held
    // frees are released only if this level held them.
    ~Level() {
      lists.changed.clear();
      lists.components.clear();
      --depth;
      if (holding) World::ReleaseFrees();
    }
  } level{lists, depth};
  ++depth;

  // Flip the flags of the whole affected subtree first, then run callbacks, so that a
  // callback sees a consistent hierarchy.
  std::vector<GameObject*>& changed = lists.changed;
  auto walk = [&changed](auto& self, GameObject* go) -> void {
    Transform* p = go->_transform->parent();
    bool parentActive = p ? p->gameObject()->_activeInHierarchy : true;
    bool now = parentActive && go->_activeSelf;
    if (now == go->_activeInHierarchy) return;  // its subtree follows it already
    go->_activeInHierarchy = now;
    // Parents enter the list before their children, so their callbacks run first.
    changed.push_back(go);
    for (Transform* child : go->_transform->children()) self(self, child->gameObject());
  };
  walk(walk, this);
  if (changed.empty()) return;
  World::HierarchyChanged(_transform);
  // Callbacks may destroy objects of the lists: their memory is kept until the walk is over, so
  // the raw pointers can still be asked whether they are gone.
  World::HoldFrees();
  level.holding = true;
  const bool nowActive = changed.front()->_activeInHierarchy;
  for (GameObject* go : changed) {
    // A callback may switch part of the subtree back. If an Awake deactivates the root, the nested
    // refresh has already dealt with the objects it flipped, and this loop skips them because
    // their flag no longer matches.
    if (go->IsDestroyed() || go->_destroying || go->_activeInHierarchy != nowActive) continue;
    std::vector<Component*>& comps = lists.components;
    comps.clear();
    // Works on a copy, as callbacks may add or remove components; AddComponentInstance activates a
    // newly added one itself.
    for (const auto& c : go->_components) comps.push_back(c.get());
    for (Component* c : comps) {
      if (c->IsDestroyed() || go->_activeInHierarchy != nowActive) continue;
      if (nowActive) {
        go->ActivateComponent(c);
      } else {
        go->DeactivateComponent(c);
        // Asked separately because DeactivateComponent returns early for a component that was
        // already disabled, whose routines must stop too.
        if (c->State().routineCount > 0) RoutineRunner::StopOwner(c);
      }
    }
  }
}

// A plain name may match at any depth, but a path must begin at a scene root: "A/B" does not find
// B under X/A. With several matches the first one met wins.
GameObject* GameObject::Find(const std::string& nameOrPath) {
  if (nameOrPath.find('/') == std::string::npos) {
    for (GameObject* go : AllGameObjects(false)) {
      if (go->name == nameOrPath) return go;
    }
    return nullptr;
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= nameOrPath.size()) {
    std::size_t slash = nameOrPath.find('/', start);
    if (slash == std::string::npos) slash = nameOrPath.size();
    // Empty pieces are dropped, so "/A//B/" means A then B, and "/" alone finds nothing.
    if (slash > start) parts.push_back(nameOrPath.substr(start, slash - start));
    start = slash + 1;
  }
  if (parts.empty()) return nullptr;
  // Depth first over every branch whose names match, so that same-named siblings are all tried.
  auto match = [&parts](auto& self, GameObject* go, std::size_t depth) -> GameObject* {
    // An inactive object ends its branch, so nothing below it is found by path.
    if (!go->activeInHierarchy() || go->name != parts[depth]) return nullptr;
    if (depth + 1 == parts.size()) return go;
    for (Transform* child : go->transform()->children()) {
      if (GameObject* found = self(self, child->gameObject(), depth + 1)) return found;
    }
    return nullptr;
  };
  for (Scene* scene : SceneManager::LoadedScenes()) {
    for (GameObject* root : scene->Roots()) {
      if (GameObject* found = match(match, root, 0)) return found;
    }
  }
  return nullptr;
}

}  // namespace engine
