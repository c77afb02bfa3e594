/*
 * Keeps the loaded scenes, moves objects between them and copies object trees. A scene owns each
 * of its objects separately, children included, and lists its root objects apart from that. One
 * static registry holds the builders, the loaded scenes, the persistent scene and the active one;
 * loading runs a builder while its scene is on a stack that decides where new objects go.
 * Unloading takes a scene out of the registry first, destroys its roots, and parks the scene until
 * FreeUnloaded. Instantiating lists the source tree, copies it parents first, then remaps
 * references between the copies.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

// ---- Scene ----

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->_scene = this;
  // The slot is the object's index in _owned, which lets Release find it without a search. It must
  // be updated whenever an entry moves.
  object->_sceneSlot = static_cast<int>(_owned.size());
  _owned.push_back(std::move(object));
}

// Hands ownership to the caller, or returns null when the stored slot does not hold this object.
// The last entry fills the gap, so removal takes constant time but does not keep order: releasing
// slot 1 of 4 moves the object in slot 3 to slot 1.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  int slot = object->_sceneSlot;
  if (slot < 0 || slot >= objectCount() || _owned[static_cast<std::size_t>(slot)].get() != object) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(_owned[static_cast<std::size_t>(slot)]);
  // When the object is itself the last entry, its slot is already null after the move above, and
  // the slot update would dereference it.
  if (slot != objectCount() - 1) {
    _owned[static_cast<std::size_t>(slot)] = std::move(_owned.back());
    _owned[static_cast<std::size_t>(slot)]->_sceneSlot = slot;
  }
  _owned.pop_back();
  owned->_sceneSlot = -1;
  return owned;
}

void Scene::InsertRoot(GameObject* object, int index) {
  World::HierarchyChanged(object->transform());
  // Out-of-range indexes are clamped: with 3 roots, -1 inserts at the front and 10 appends.
  index = std::clamp(index, 0, rootCount());
  _roots.insert(_roots.begin() + index, object);
}

void Scene::RemoveRoot(GameObject* object) {
  World::HierarchyChanged(object->transform());
  // From the back: unloading and pooling tend to remove recent roots.
  for (auto i = _roots.size(); i-- > 0;) {
    if (_roots[i] == object) {
      _roots.erase(_roots.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

int Scene::RootIndex(const GameObject* object) const {
  auto it = std::find(_roots.begin(), _roots.end(), object);
  return it == _roots.end() ? -1 : static_cast<int>(it - _roots.begin());
}

// ---- SceneManager ----

namespace {

const char* DDOL_NAME = "DontDestroyOnLoad";

struct SceneRegistry {
  std::map<std::string, std::function<void(Scene&)>> builders;
  std::vector<std::unique_ptr<Scene>> scenes;  // loaded, in load order
  std::unique_ptr<Scene> dontDestroy;
  Scene* active = nullptr;
  // A stack, because a builder can itself load another scene; the innermost one is at the back.
  std::vector<Scene*> building;
  std::vector<std::shared_ptr<AsyncOperation>> pendingOps;
  std::vector<std::unique_ptr<Scene>> unloaded;  // freed with the frame's other dead objects
};

SceneRegistry& Reg() {
  static SceneRegistry registry;
  return registry;
}

void DestroyRootsNow(Scene* scene) {
  // The roots are copied into Refs first, since destroying one changes the scene's root list and
  // may take another root with it. A Ref that no longer yields an object is skipped.
  std::vector<Ref<GameObject>> roots(scene->Roots().begin(), scene->Roots().end());
  for (auto& root : roots) {
    if (GameObject* go = root.Get()) World::DestroyNow(go);
  }
}

}  // namespace

void SceneManager::RegisterScene(const std::string& name, std::function<void(Scene&)> builder) {
  if (!builder) throw std::invalid_argument("Scene builder is empty");
  Reg().builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) { return Reg().builders.count(name) != 0; }

Scene* SceneManager::CreateScene(const std::string& name) {
  auto& reg = Reg();
  reg.scenes.push_back(std::make_unique<Scene>(name));
  Scene* scene = reg.scenes.back().get();
  // Only the first scene becomes active by itself; later ones leave the active scene as it is.
  if (!reg.active) reg.active = scene;
  return scene;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  auto& reg = Reg();
  auto it = reg.builders.find(name);
  if (it == reg.builders.end()) throw std::invalid_argument("Scene is not registered: " + name);
  // A copy, so that a builder which registers the same name again does not replace the function
  // while it is running.
  std::function<void(Scene&)> builder = it->second;
  if (mode == LoadSceneMode::Single) {
    // The pointers are collected first because UnloadScene erases from reg.scenes. Scenes that
    // callbacks create during the unloading are not in this list and stay loaded.
    std::vector<Scene*> old;
    for (auto& s : reg.scenes) old.push_back(s.get());
    for (Scene* s : old) UnloadScene(s);
  }
  Scene* scene = CreateScene(name);
  if (mode == LoadSceneMode::Single) reg.active = scene;
  reg.building.push_back(scene);
  try {
    builder(*scene);
  } catch (const std::exception& ex) {
    // The scene stays loaded with whatever was built before the exception, and is still returned
    // to the caller.
    Log::Error("Exception while building scene '" + name + "': " + ex.what());
  }
  reg.building.pop_back();
  return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  // The scene is built completely within this call, and in Single mode the old ones are unloaded
  // here too. Only the completion flag is delayed, until CompleteAsyncOperations runs.
  LoadScene(name, mode);
  op->progress = 0.9f;
  Reg().pendingOps.push_back(op);
  return op;
}

void SceneManager::CompleteAsyncOperations() {
  auto ops = std::move(Reg().pendingOps);
  Reg().pendingOps.clear();
  for (auto& op : ops) {
    op->isDone = true;
    op->progress = 1.f;
  }
}

// Does not return null: if no scene is active it picks the oldest loaded one, or creates an empty
// "Untitled" scene.
Scene* SceneManager::GetActiveScene() {
  auto& reg = Reg();
  if (!reg.active) {
    if (!reg.scenes.empty()) {
      reg.active = reg.scenes.front().get();
    } else {
      reg.active = CreateScene("Untitled");
    }
  }
  return reg.active;
}

// While a builder runs, new objects belong to the scene being built, even when an additive load
// has left another scene active.
Scene* SceneManager::CreationScene() {
  auto& reg = Reg();
  return reg.building.empty() ? GetActiveScene() : reg.building.back();
}

// Accepts only scenes in the loaded list, so null, an unloaded scene and the persistent scene all
// return false and change nothing.
bool SceneManager::SetActiveScene(Scene* scene) {
  auto& reg = Reg();
  for (auto& s : reg.scenes) {
    if (s.get() == scene) {
      reg.active = scene;
      return true;
    }
  }
  return false;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
  for (auto& s : Reg().scenes) {
    // With duplicate names the scene loaded first wins.
    if (s->name == name) return s.get();
  }
  if (Reg().dontDestroy && name == DDOL_NAME) return Reg().dontDestroy.get();
  return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) {
  auto& scenes = Reg().scenes;
  if (index < 0 || index >= static_cast<int>(scenes.size())) throw std::out_of_range("Scene index out of range");
  return scenes[static_cast<std::size_t>(index)].get();
}

int SceneManager::sceneCount() { return static_cast<int>(Reg().scenes.size()); }

std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> out;
  for (auto& s : Reg().scenes) out.push_back(s.get());
  // The persistent scene comes last here, although sceneCount and GetSceneAt do not include it.
  if (Reg().dontDestroy) out.push_back(Reg().dontDestroy.get());
  return out;
}

// Returns false for null or for a scene that is no longer loaded, so a repeated unload does
// nothing.
bool SceneManager::UnloadScene(Scene* scene) {
  auto& reg = Reg();
  std::unique_ptr<Scene> owned;
  auto it = std::find_if(reg.scenes.begin(), reg.scenes.end(), [scene](auto& s) { return s.get() == scene; });
  if (it != reg.scenes.end()) {
    owned = std::move(*it);
    reg.scenes.erase(it);
  } else if (reg.dontDestroy && reg.dontDestroy.get() == scene) {
    owned = std::move(reg.dontDestroy);
  } else {
    return false;
  }
  // Forget the scene before its objects' callbacks run, so that objects they create land
  // in a scene that stays.
  if (reg.active == scene) reg.active = reg.scenes.empty() ? nullptr : reg.scenes.front().get();
  scene->isLoaded = false;
  DestroyRootsNow(scene);
  // The Scene object outlives this call, so pointers to it held by its dead objects or by callers
  // up the stack stay valid until FreeUnloaded.
  reg.unloaded.push_back(std::move(owned));
  return true;
}

bool SceneManager::UnloadScene(const std::string& name) {
  Scene* scene = GetSceneByName(name);
  return scene ? UnloadScene(scene) : false;
}

void SceneManager::UnloadAll() {
  auto& reg = Reg();
  while (!reg.scenes.empty()) UnloadScene(reg.scenes.back().get());
  if (reg.dontDestroy) UnloadScene(reg.dontDestroy.get());
  reg.pendingOps.clear();
  reg.active = nullptr;
}

void SceneManager::FreeUnloaded() { Reg().unloaded.clear(); }

// Moves ownership object by object, since parents do not own their children. If the old scene does
// not hold the object, only its scene pointer changes. An object already in the target scene ends
// the descent there, and its children are not visited.
void SceneManager::MoveSubtreeToScene(GameObject* object, Scene* scene) {
  Scene* from = object->scene();
  if (from == scene) return;
  std::unique_ptr<GameObject> owned = from ? from->Release(object) : nullptr;
  if (owned) scene->Adopt(std::move(owned));
  object->_scene = scene;
  for (Transform* child : object->transform()->children()) MoveSubtreeToScene(child->gameObject(), scene);
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene) {
  if (!Alive(object) || !scene) return;
  if (object->transform()->parent()) {
    Log::Error("Only root objects can move to another scene: '" + object->name + "'");
    return;
  }
  if (object->scene() == scene) return;
  // The old root list must be updated before the subtree moves, because afterwards scene() already
  // names the new scene.
  if (object->scene()) object->scene()->RemoveRoot(object);
  MoveSubtreeToScene(object, scene);
  scene->InsertRoot(object, scene->rootCount());
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!Alive(object)) return;
  auto& reg = Reg();
  if (!reg.dontDestroy) reg.dontDestroy = std::make_unique<Scene>(DDOL_NAME);
  // The whole tree moves: passing a child also keeps its root and all its siblings.
  GameObject* root = object->transform()->root()->gameObject();
  MoveGameObjectToScene(root, reg.dontDestroy.get());
}

// ---- object functions ----

void Destroy(Object* object, float delaySeconds) { World::QueueDestroy(object, delaySeconds); }

void DestroyImmediate(Object* object) { World::DestroyNow(object); }

namespace {

GameObject* CopyOne(const GameObject* source, Transform* parent, bool activeSelf, CloneMap& map,
                    std::vector<Component*>& copies) {
  std::unique_ptr<Component> transformCopy = source->transform()->Clone();
  auto* t = dynamic_cast<Transform*>(transformCopy.get());
  if (!t) throw std::logic_error("Transform clone is not a Transform");
  // Ownership is let go only after the cast has succeeded, so a failed cast still frees the clone
  // when it throws. The shell then takes over the same pointer as a Transform.
  transformCopy.release();
  GameObject* copy = GameObject::CreateShell(source->name, std::unique_ptr<Transform>(t), parent, activeSelf);
  copy->layer = source->layer;
  copy->tag = source->tag;
  map.Add(source, copy);
  map.Add(source->transform(), t);
  copies.push_back(t);
  for (Component* c : source->components()) {
    // The transform was cloned above to build the shell; cloning it again here would give the copy
    // two.
    if (c == source->transform() || c->IsDestroyed()) continue;
    std::unique_ptr<Component> clone = c->Clone();
    Component* raw = clone.get();
    map.Add(c, raw);
    copy->AddComponentInstance(std::move(clone));
    copies.push_back(raw);
  }
  return copy;
}

// The source tree is listed before anything is made, so that a copy placed inside the
// original (a parent within the copied tree) is not copied again.
GameObject* CopyTree(const GameObject* source, Transform* parent, CloneMap& map, std::vector<Component*>& copies) {
  struct Node {
    const GameObject* source;
    // Index of the parent in nodes, or -1 for the top of the copied tree.
    int parent;
  };
  std::vector<Node> nodes;
  auto collect = [&nodes](auto& self, const GameObject* go, int parentIndex) -> void {
    int index = static_cast<int>(nodes.size());
    // A node is added before its children, so a parent always has the lower index. For A with
    // children B and D, and C under B, the list is A(-1), B(0), C(1), D(0), and made already holds
    // the parent when each copy is created.
    nodes.push_back(Node{go, parentIndex});
    for (Transform* child : go->transform()->children()) {
      if (!child->gameObject()->IsDestroyed()) self(self, child->gameObject(), index);
    }
  };
  collect(collect, source, -1);
  std::vector<GameObject*> made;
  made.reserve(nodes.size());
  for (const Node& n : nodes) {
    Transform* p = n.parent < 0 ? parent : made[static_cast<std::size_t>(n.parent)]->transform();
    // The top copy is active even when the original is inactive; objects below it keep their own
    // flag.
    made.push_back(CopyOne(n.source, p, n.parent < 0 ? true : n.source->activeSelf(), map, copies));
  }
  return made.front();
}

GameObject* InstantiateImpl(const GameObject* original, Transform* parent, bool worldPositionStays, CloneMap& map,
                            const Vector3* position, const Quaternion* rotation) {
  if (!original) throw std::invalid_argument("The object to instantiate is null");
  if (original->IsDestroyed()) throw std::invalid_argument("The object to instantiate is destroyed");
  std::vector<Component*> copies;
  GameObject* root = CopyTree(original, parent, map, copies);
  // Remapping waits until every copy exists, as a component may refer to one that is copied after
  // it.
  for (Component* c : copies) {
    World::Call(c, "RemapReferences", [c, &map] { c->RemapReferences(map); });
  }
  Transform* t = root->transform();
  // An explicit position or rotation takes precedence. Otherwise the original's world placement is
  // restored only when there is a parent and the caller asked for it.
  if (position || rotation) {
    if (position) t->SetPosition(*position);
    if (rotation) t->SetRotation(*rotation);
  } else if (parent && worldPositionStays) {
    t->SetPositionAndRotation(original->transform()->position(), original->transform()->rotation());
  }
  // This comes last, so whatever it triggers sees the remapped references and the final placement.
  root->RefreshActiveInHierarchy();
  return root;
}

}  // namespace

// The caller supplies the map and can use it afterwards to find the copy of any copied object or
// component.
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays, CloneMap& map) {
  return InstantiateImpl(original, parent, worldPositionStays, map, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  CloneMap map;
  return InstantiateImpl(original, parent, worldPositionStays, map, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  CloneMap map;
  return InstantiateImpl(original, parent, false, map, &position, &rotation);
}

std::vector<GameObject*> AllGameObjects(bool includeInactive) {
  std::vector<GameObject*> out;
  auto walk = [&](auto& self, GameObject* go) -> void {
    if (go->IsDestroyed()) return;
    // Leaves out the whole subtree, since children of an inactive object are not active in the
    // hierarchy either.
    if (!includeInactive && !go->activeInHierarchy()) return;
    out.push_back(go);
    for (Transform* child : go->transform()->children()) self(self, child->gameObject());
  };
  // LoadedScenes includes the persistent scene, so its objects are listed too, after those of the
  // other scenes.
  for (Scene* scene : SceneManager::LoadedScenes()) {
    for (GameObject* root : scene->Roots()) walk(walk, root);
  }
  return out;
}

}  // namespace engine
