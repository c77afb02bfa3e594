/*
 * Exercises scenes, object creation, cloning and destruction against process-wide engine state,
 * which the fixture resets before and after each test. The early tests build small trees by hand
 * and check one rule at a time: cloning, loading, unloading, and moving objects between scenes.
 * Linker supplies references to remap and counts wake-ups, while Spawner creates an object during
 * its own destruction. The last test lets a Chaos component make seeded random edits from inside
 * its Update. After each frame it walks the loaded scenes with CheckHierarchy and compares the
 * result with the scene's own object count.
 */
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "tests/support/ProcessState.h"

using namespace engine;

namespace {

// A file-level counter, because the engine creates the cloned Linkers itself and a test has no
// earlier handle on them. SetUp must zero it, or wake-ups from a previous test would be counted.
int g_awakes = 0;

// Holds references into its own tree (remapped) and outside it (kept).
class Linker : public Component {
  ENGINE_COMPONENT(Linker)

 public:
  // The references come in three forms, a Ref, a raw object pointer and a raw component pointer,
  // so that each form of Remap is exercised.
  Ref<Transform> child;
  GameObject* outside = nullptr;
  Linker* sibling = nullptr;
  int value = 0;
  bool awoken = false;
  void Awake() override {
    awoken = true;
    ++g_awakes;
  }
  // Each reference field has to be passed to the map here. One left out would make the copy keep
  // pointing into the template's tree.
  void RemapReferences(const CloneMap& map) override {
    map.Remap(child);
    map.Remap(outside);
    map.Remap(sibling);
  }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    g_awakes = 0;
  }
  void TearDown() override { ResetProcessStateForTests(); }
};

}  // namespace

// Instantiate is given a component rather than an object: it copies the whole tree that component
// sits on and returns the matching component of the copy. The root comes out active although the
// template is switched off, while deeper objects keep their own active flag.
TEST_F(SceneTest, InstantiateCopiesAnInactiveTemplateAndRemapsReferences) {
  GameObject* world = GameObject::Create("World");
  GameObject* tmpl = GameObject::Create("Piece");
  tmpl->SetActive(false);
  tmpl->layer = 8;
  GameObject* a = GameObject::Create("A", tmpl->transform());
  GameObject* b = GameObject::Create("B", tmpl->transform());
  GameObject* hidden = GameObject::Create("Hidden", tmpl->transform());
  hidden->SetActive(false);
  a->transform()->SetLocalPosition({1, 2, 0});
  b->transform()->SetLocalScale({2, 2, 2});
  auto* linker = tmpl->AddComponent<Linker>();
  auto* bLinker = b->AddComponent<Linker>();
  linker->child = b->transform();
  linker->outside = world;
  linker->sibling = bLinker;
  // Both Linkers sit under the inactive root, so B's does not wake either, even though B's own
  // flag is on.
  EXPECT_EQ(g_awakes, 0);  // inactive template: nothing wakes

  linker->value = 7;  // a change on the template reaches later copies
  Linker* copy = Instantiate(linker, world->transform());
  GameObject* root = copy->gameObject();

  EXPECT_NE(root, tmpl);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_TRUE(root->activeInHierarchy());
  EXPECT_FALSE(tmpl->activeSelf());
  EXPECT_EQ(root->transform()->parent(), world->transform());
  EXPECT_EQ(root->name, "Piece");
  EXPECT_EQ(root->layer, 8);
  EXPECT_EQ(copy->value, 7);
  EXPECT_TRUE(copy->awoken);
  // One wake-up for the root's Linker and one for the Linker on B. The two template Linkers still
  // have not woken.
  EXPECT_EQ(g_awakes, 2);

  ASSERT_EQ(root->transform()->childCount(), 3);
  Transform* ca = root->transform()->GetChild(0);
  Transform* cb = root->transform()->GetChild(1);
  Transform* ch = root->transform()->GetChild(2);
  EXPECT_EQ(ca->gameObject()->name, "A");
  EXPECT_EQ(cb->gameObject()->name, "B");
  EXPECT_EQ(ca->localPosition(), Vector3(1, 2, 0));
  EXPECT_EQ(cb->localScale(), Vector3(2, 2, 2));
  EXPECT_FALSE(ch->gameObject()->activeSelf());  // children keep their own flags

  EXPECT_EQ(copy->child.Get(), cb);                             // into the copy
  // The sibling pointer must lead to the Linker on the copied B, not to bLinker on the template.
  EXPECT_EQ(copy->sibling, cb->gameObject()->GetComponent<Linker>());
  EXPECT_EQ(copy->outside, world);                              // outside the tree: unchanged
  EXPECT_EQ(linker->child.Get(), b->transform());               // the template is untouched
}

// The parent stands at (10, 0, 0) and the original at (1, 1, 0). By default the clone keeps its
// local values, giving (11, 1, 0); with the true flag it keeps the world position (1, 1, 0). The
// overload taking a position and rotation treats both as world values, so the parent's offset does
// not show in the result.
TEST_F(SceneTest, InstantiateWorldPositionAndPose) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  GameObject* original = GameObject::Create("O");
  original->transform()->SetPosition({1, 1, 0});

  EXPECT_EQ(Instantiate(original, parent->transform())->transform()->position(), Vector3(11, 1, 0));
  EXPECT_EQ(Instantiate(original, parent->transform(), true)->transform()->position(), Vector3(1, 1, 0));
  GameObject* posed = Instantiate(original, Vector3(3, 4, 0), Quaternion::Euler(0, 0, 90), parent->transform());
  EXPECT_EQ(posed->transform()->position(), Vector3(3, 4, 0));
  EXPECT_NEAR(posed->transform()->eulerAngles().z, 90.f, 1e-3f);

  EXPECT_THROW(Instantiate(static_cast<GameObject*>(nullptr)), std::invalid_argument);
}

// The built list records each run of a builder, so it shows that "Game" is built afresh on its
// second load instead of being reused.
TEST_F(SceneTest, SingleAndAdditiveLoading) {
  std::vector<std::string> built;
  SceneManager::RegisterScene("Boot", [&](Scene& s) {
    built.push_back(s.name);
    GameObject::Create("BootRoot");
  });
  SceneManager::RegisterScene("Game", [&](Scene& s) {
    built.push_back(s.name);
    GameObject::Create("GameRoot");
  });

  Scene* boot = SceneManager::LoadScene("Boot");
  EXPECT_EQ(SceneManager::GetActiveScene(), boot);
  GameObject* keeper = GameObject::Create("Keeper");
  // Keeper is created in Boot and must leave it here, before the single load below destroys what
  // Boot still holds.
  SceneManager::DontDestroyOnLoad(keeper);

  Scene* game = SceneManager::LoadScene("Game", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene(), boot);  // additive loads leave the active scene
  ASSERT_EQ(game->rootCount(), 1);
  EXPECT_EQ(game->GetRootGameObjects()[0]->name, "GameRoot");  // built into the new scene
  EXPECT_EQ(GameObject::Find("GameRoot")->scene(), game);

  // A Ref can be tested after its object is gone, which a raw pointer cannot, so it is taken
  // before the load that destroys BootRoot.
  Ref<GameObject> bootRoot(GameObject::Find("BootRoot"));
  SceneManager::LoadScene("Game");
  EXPECT_FALSE(bootRoot);  // single load unloads the others at once
  // Only the new Game scene is counted, although Keeper is still alive: whatever holds the kept
  // objects is not part of sceneCount.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_TRUE(Alive(keeper));
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
  EXPECT_EQ(built, (std::vector<std::string>{"Boot", "Game", "Game"}));

  EXPECT_THROW(SceneManager::LoadScene("Nope"), std::invalid_argument);
}

// The scene's objects exist as soon as the call returns; only the isDone flag waits for a frame to
// pass. Code polling isDone can therefore meet the new objects before the flag turns true.
TEST_F(SceneTest, AsyncLoadIsDoneNextFrame) {
  SceneManager::RegisterScene("Level", [](Scene&) { GameObject::Create("L"); });
  auto op = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
  EXPECT_FALSE(op->isDone);
  EXPECT_NE(GameObject::Find("L"), nullptr);
  Application::Step();
  EXPECT_TRUE(op->isDone);
}

// An exception in a builder does not escape LoadScene. It is logged, and the half-built scene
// stays loaded with whatever was created before the throw, so it can still be unloaded normally.
// The second unload, by name, finds no such scene and returns false.
TEST_F(SceneTest, UnloadRunsCallbacksAndBuilderErrorsAreLogged) {
  LogCapture log;
  SceneManager::RegisterScene("Broken", [](Scene&) {
    GameObject::Create("Partial");
    throw std::runtime_error("bad template");
  });
  Scene* s = SceneManager::LoadScene("Broken", LoadSceneMode::Additive);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception while building scene 'Broken': bad template"));
  Ref<GameObject> partial(GameObject::Find("Partial"));
  EXPECT_TRUE(partial);
  EXPECT_TRUE(SceneManager::UnloadScene(s));
  EXPECT_FALSE(partial);
  EXPECT_FALSE(SceneManager::UnloadScene("Broken"));
}

// Leaves something behind when it goes, as effects and popups do.
class Spawner : public Component {
  ENGINE_COMPONENT(Spawner)

 public:
  void OnDestroy() override { GameObject::Create("Leftover"); }
};

// Loading Game unloads Menu, which destroys Owner, whose Spawner then creates Leftover in the
// middle of the unload. If Leftover were put into the dying scene it would be freed with it or
// left pointing at it, so it must belong to a scene that is still loaded.
TEST_F(SceneTest, ObjectsMadeWhileASceneUnloadsLandElsewhere) {
  SceneManager::RegisterScene("Menu", [](Scene&) { GameObject::Create("Owner")->AddComponent<Spawner>(); });
  SceneManager::RegisterScene("Game", [](Scene&) { GameObject::Create("GameRoot"); });
  SceneManager::LoadScene("Menu");
  Scene* game = SceneManager::LoadScene("Game");
  GameObject* leftover = GameObject::Find("Leftover");
  ASSERT_NE(leftover, nullptr);
  EXPECT_TRUE(leftover->scene()->isLoaded);
  EXPECT_NE(leftover->scene(), game);  // made before the new scene existed
  Application::RunFrames(2);           // nothing dangles once the old scene is freed
  EXPECT_TRUE(Alive(leftover));
}

// Moving X under Holder takes its child Y along, so scene A drops to no objects and B counts
// three: Holder, X and Y. Unloading B then destroys Y, which shows that ownership moved and not
// just the scene pointer.
TEST_F(SceneTest, ReparentingAcrossScenesMovesOwnership) {
  Scene* a = SceneManager::CreateScene("A");
  Scene* b = SceneManager::CreateScene("B");
  SceneManager::SetActiveScene(a);
  GameObject* x = GameObject::Create("X");
  GameObject* y = GameObject::Create("Y", x->transform());
  SceneManager::SetActiveScene(b);
  GameObject* holder = GameObject::Create("Holder");
  x->transform()->SetParent(holder->transform());
  EXPECT_EQ(x->scene(), b);
  EXPECT_EQ(y->scene(), b);
  EXPECT_EQ(a->rootCount(), 0);
  EXPECT_EQ(a->objectCount(), 0);
  EXPECT_EQ(b->objectCount(), 3);
  Ref<GameObject> yRef(y);
  SceneManager::UnloadScene(b);
  EXPECT_FALSE(yRef);
}

namespace {

// Random edits from inside the frame: creation, copies, reparenting, activation and both
// kinds of destroy, with routines running on the objects.
class Chaos : public Component {
  ENGINE_COMPONENT(Chaos)

 public:
  std::uint32_t seed = 1;
  // Belongs to the test and must outlive this component's updates. Entries may refer to dead
  // objects during a frame, since the test prunes them only after the step.
  std::vector<Ref<GameObject>>* pool = nullptr;

  void Update() override {
    for (int i = 0; i < 4; ++i) Act();
  }

 private:
  // A linear congruential generator modulo 2^32, so a seed replays the same edits. The low eight
  // bits are dropped because they repeat with short periods in such a generator, which would show
  // in the small remainders taken by the callers.
  std::uint32_t Next() {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  }
  // Returns null for an empty pool and for an entry whose object has died, so callers must test
  // the result.
  GameObject* Pick() {
    if (pool->empty()) return nullptr;
    return (*pool)[Next() % pool->size()].Get();
  }
  // The loop never ends by itself and holds a raw pointer, so it depends on the routine being
  // stopped when its object goes away.
  static Routine Blink(GameObject* go) {
    for (;;) {
      co_await WaitSeconds{0.03f};
      go->layer = (go->layer + 1) % 4;
    }
  }
  void Act() {
    if (Next() % 97 == 0) {
      // Now and then a scene comes or goes with everything in it.
      if (Next() % 2 == 0 || SceneManager::sceneCount() == 0) {
        SceneManager::LoadScene("Extra", Next() % 3 == 0 ? LoadSceneMode::Single : LoadSceneMode::Additive);
      } else {
        // This branch is reached only with at least one scene loaded, so the remainder is never
        // taken by zero.
        SceneManager::UnloadScene(SceneManager::GetSceneAt(static_cast<int>(Next() % SceneManager::sceneCount())));
      }
      return;
    }
    // The draws are separate statements, which fixes their order and keeps a seed's run
    // repeatable.
    GameObject* a = Pick();
    GameObject* b = Pick();
    unsigned op = Next() % 16;
    // Values 11 to 15 join 0, 1 and 2, so eight of the sixteen outcomes create an object.
    if (op >= 11) op = 0;  // destroys take whole subtrees: create more often than they remove
    // Above 150 entries a creating op is replaced by one from 3 to 10, which leaves cloning as the
    // only way to grow here.
    if (op <= 2 && pool->size() > 150) op = 3 + Next() % 8;  // keep the trees at a few hundred at most
    switch (op) {
      case 0:
      case 1:
      case 2: {
        GameObject* go = GameObject::Create("n", a && !a->destroying() ? a->transform() : nullptr);
        auto* child = go->AddComponent<Linker>();
        if (go->activeInHierarchy()) child->StartRoutine(Blink(go));
        pool->emplace_back(go);
        break;
      }
      case 3:
        if (a && !a->destroying()) pool->emplace_back(Instantiate(a, b && !b->destroying() ? b->transform() : nullptr));
        break;
      case 4:
        // b may lie below a; such a move is refused and logged, and the tree must come through
        // unchanged.
        if (a && b && !a->destroying() && !b->destroying()) a->transform()->SetParent(b->transform(), Next() % 2 == 0);
        break;
      case 5:
        if (a) a->SetActive(!a->activeSelf());
        break;
      case 6:
        // Delays are 0, 0.02 or 0.04 seconds, up to two fixed steps, so later edits also hit
        // objects whose destruction is pending.
        if (a && a != gameObject()) Destroy(a, (Next() % 3) * 0.02f);
        break;
      case 7:
        // Destroying the host or one of its ancestors at once would delete this component while
        // Act is still running on it.
        if (a && a != gameObject() && !transform()->IsChildOf(a->transform())) DestroyImmediate(a);
        break;
      case 8:
        if (a && !a->destroying()) a->transform()->SetParent(nullptr);
        break;
      default:
        if (a && !a->destroying() && a->GetComponent<Linker>()) Destroy(a->GetComponent<Linker>());
        break;
    }
  }
};

// Returns the number of objects in the subtree, go included. An object counts as active only if
// its own flag and those of all its ancestors are on, so the parent's result is handed down; roots
// start with true.
int CheckHierarchy(GameObject* go, Scene* scene, bool parentActive) {
  EXPECT_TRUE(Alive(go));
  EXPECT_EQ(go->scene(), scene);
  EXPECT_EQ(go->activeInHierarchy(), parentActive && go->activeSelf()) << go->name;
  int count = 1;
  for (Transform* child : go->transform()->children()) {
    EXPECT_EQ(child->parent(), go->transform());
    count += CheckHierarchy(child->gameObject(), scene, go->activeInHierarchy());
  }
  return count;
}

}  // namespace

TEST_F(SceneTest, RandomEditsDuringFramesKeepTheHierarchyConsistent) {
  LogCapture log;  // refused edits (parent into own descendant) are logged; keep them off the terminal
  Log::SetTerminalEnabled(false);
  for (std::uint32_t seed : {1u, 7u, 12345u}) {
    SetUp();
    Application::UseFixedStep(0.02f);
    // The builder captures this pointer by reference and reads it only when "Extra" is loaded, so
    // it must be set to the pool before the first step.
    std::vector<Ref<GameObject>>* extraPool = nullptr;
    SceneManager::RegisterScene("Extra", [&extraPool](Scene&) {
      GameObject* top = GameObject::Create("extra");
      GameObject::Create("extraChild", top->transform())->AddComponent<Linker>();
      extraPool->emplace_back(top);
    });
    std::vector<Ref<GameObject>> pool;
    extraPool = &pool;
    GameObject* host = GameObject::Create("Host");
    // Without this, a single load made by Chaos would destroy the host and end the edits.
    SceneManager::DontDestroyOnLoad(host);
    auto* chaos = host->AddComponent<Chaos>();
    chaos->pool = &pool;
    chaos->seed = seed;
    for (int i = 0; i < 10; ++i) pool.emplace_back(GameObject::Create("seed"));

    std::size_t largest = 0;
    // Stops at the first failure, since one broken link would otherwise be reported again on each
    // later frame.
    for (int frame = 0; frame < 300 && !HasFailure(); ++frame) {
      Application::Step();
      std::erase_if(pool, [](const Ref<GameObject>& r) { return !r; });
      largest = std::max(largest, pool.size());
      for (Scene* scene : SceneManager::LoadedScenes()) {
        int walked = 0;
        for (GameObject* root : scene->Roots()) {
          EXPECT_EQ(root->transform()->parent(), nullptr);
          walked += CheckHierarchy(root, scene, true);
        }
        // A mismatch means the scene counts an object that no root leads to, or that the walk
        // reached one the scene does not count.
        EXPECT_EQ(walked, scene->objectCount()) << "seed " << seed << " frame " << frame;
      }
    }
    EXPECT_TRUE(Alive(host));
    EXPECT_GT(largest, 30u) << "seed " << seed;  // the edits did build up trees worth checking
  }
  Log::SetTerminalEnabled(true);
}
