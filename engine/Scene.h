#pragma once
// Scenes own their GameObjects. SceneManager builds registered scenes by name, singly or
// additively; the free functions create, copy, find and destroy objects.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  std::string name;
  bool isLoaded = true;

  std::vector<GameObject*> GetRootGameObjects() const { return _roots; }
  int rootCount() const { return static_cast<int>(_roots.size()); }
  int objectCount() const { return static_cast<int>(_owned.size()); }

  // Engine bookkeeping: ownership and root order.
  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject* object);
  const std::vector<GameObject*>& Roots() const { return _roots; }
  void InsertRoot(GameObject* object, int index);
  void RemoveRoot(GameObject* object);
  int RootIndex(const GameObject* object) const;

 private:
  std::vector<std::unique_ptr<GameObject>> _owned;  // unordered; swap-removed
  std::vector<GameObject*> _roots;                  // in order
};

enum class LoadSceneMode { Single, Additive };

struct AsyncOperation {
  bool isDone = false;
  float progress = 0.f;
};

class SceneManager {
 public:
  static void RegisterScene(const std::string& name, std::function<void(Scene&)> builder);
  static bool IsRegistered(const std::string& name);
  // Builds the scene at once. Single unloads every other scene (but the DontDestroyOnLoad
  // one) first and makes the new one active. Throws std::invalid_argument for an unknown name.
  static Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Builds at once as well; the operation reports done from the next frame on.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  // An empty scene that is not registered (tools and tests).
  static Scene* CreateScene(const std::string& name);
  static Scene* GetActiveScene();  // created on demand, named "Untitled"
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(const std::string& name);
  static Scene* GetSceneAt(int index);
  static int sceneCount();
  // Destroys the scene's objects now (OnDisable, OnDestroy) and forgets the scene.
  static bool UnloadScene(Scene* scene);
  static bool UnloadScene(const std::string& name);
  static void UnloadAll();
  // Moves a root object into the scene that single loads never unload.
  static void DontDestroyOnLoad(GameObject* object);
  static void MoveGameObjectToScene(GameObject* object, Scene* scene);
  // Ownership move of an object and its descendants (the caller fixes roots and parents).
  static void MoveSubtreeToScene(GameObject* object, Scene* scene);
  // Every loaded scene, the DontDestroyOnLoad one last when it exists.
  static std::vector<Scene*> LoadedScenes();
  // Where GameObject::Create puts a root: the scene being built, else the active one.
  static Scene* CreationScene();
  static void CompleteAsyncOperations();
  static void FreeUnloaded();
};

// Deferred to the end of the frame (or `delaySeconds` of game time later). A destroyed
// object stays usable until then; afterwards handles answer null.
void Destroy(Object* objectOrComponent, float delaySeconds = 0.f);
// Runs OnDisable/OnDestroy now; handles answer null at once. Memory is freed at frame end.
void DestroyImmediate(Object* objectOrComponent);

// Copies the object and its subtree; references inside the copied tree point into the copy.
// The copy's root is made active; children keep their own active flags.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays, CloneMap& map);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Copies the component's object; returns the copy's matching component.
template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const T* originalComponent, Transform* parent = nullptr, bool worldPositionStays = false) {
  if (!originalComponent) return nullptr;
  CloneMap map;
  Instantiate(originalComponent->gameObject(), parent, worldPositionStays, map);
  return map.CopyOf<T>(originalComponent);
}

// Every object of every loaded scene in hierarchy order (roots in scene order, depth first).
std::vector<GameObject*> AllGameObjects(bool includeInactive);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (GameObject* go : AllGameObjects(includeInactive)) {
    if (T* t = go->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (GameObject* go : AllGameObjects(includeInactive)) {
    for (T* t : go->GetComponents<T>()) out.push_back(t);
  }
  return out;
}

}  // namespace engine
