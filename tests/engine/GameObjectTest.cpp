/*
 * Runs whole frames over small scenes and checks which component callbacks run, in what order, as
 * objects are created, switched off, moved and destroyed. Recording components append
 * "id:Callback" to one shared list, which the tests clear between phases and compare with the
 * expected sequence. Much depends on when removal happens: Destroy lets the current frame finish,
 * while DestroyImmediate acts inside the call. Handles are used to see that an object is gone
 * without touching its memory.
 */
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "tests/support/ProcessState.h"

using namespace engine;

namespace {

// One list for all instances, so the order across different objects shows as well as the order
// within one.
std::vector<std::string> g_calls;

class Recorder : public Component {
  ENGINE_COMPONENT(Recorder)

 public:
  // Read at each callback. AddComponent on an active object has already run Awake and OnEnable by
  // the time a test sets another id, so those two are recorded under "r", and such tests clear the
  // list afterwards.
  std::string id = "r";
  void Awake() override { g_calls.push_back(id + ":Awake"); }
  void OnEnable() override { g_calls.push_back(id + ":OnEnable"); }
  void Start() override { g_calls.push_back(id + ":Start"); }
  void FixedUpdate() override { g_calls.push_back(id + ":FixedUpdate"); }
  void Update() override { g_calls.push_back(id + ":Update"); }
  void LateUpdate() override { g_calls.push_back(id + ":LateUpdate"); }
  void OnDisable() override { g_calls.push_back(id + ":OnDisable"); }
  void OnDestroy() override { g_calls.push_back(id + ":OnDestroy"); }
};

class Thrower : public Component {
  ENGINE_COMPONENT(Thrower)

 public:
  int updates = 0;
  void Update() override {
    // Counted before the throw, so the count shows that the component is still called after
    // earlier failures.
    ++updates;
    throw std::runtime_error("boom");
  }
};

class Counter : public Component {
  ENGINE_COMPONENT(Counter)

 public:
  int updates = 0;
  void Update() override { ++updates; }
};

// Each Update spawns one object and destroys another, while the loop walks the list.
class Churner : public Component {
  ENGINE_COMPONENT(Churner)

 public:
  // A handle, so it tests false on the first frame and would do so again if the object were gone.
  Ref<GameObject> victim;
  int spawned = 0;
  void Update() override {
    // Each frame removes the spawn of the frame before: frame 2 destroys the first spawn and frame
    // 3 the second.
    if (victim) Destroy(victim.Get());
    GameObject* spawn = GameObject::Create("spawn");
    spawn->AddComponent<Counter>();
    victim = spawn;
    ++spawned;
  }
};

// Resets the shared engine state on both sides of a test, so neither a leftover object nor a
// changed time scale passes from one test to the next. Each Step then advances 0.02 s unless a
// test picks another step.
class GameObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    Application::UseFixedStep(0.02f);
    // Cleared after the reset, so that anything recorded while the reset runs is dropped too.
    g_calls.clear();
  }
  void TearDown() override { ResetProcessStateForTests(); }
};

}  // namespace

TEST_F(GameObjectTest, LifecycleOrderAcrossFrames) {
  GameObject* go = GameObject::Create("obj");
  go->AddComponent<Recorder>();
  // Awake and OnEnable run inside AddComponent because the object is active; Start waits for the
  // next frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  g_calls.clear();

  Application::Step();
  // 0.02 s per frame: exactly one fixed step.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r:Start", "r:FixedUpdate", "r:Update", "r:LateUpdate"}));
  g_calls.clear();

  Application::Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r:FixedUpdate", "r:Update", "r:LateUpdate"}));
  g_calls.clear();

  Destroy(go);
  EXPECT_TRUE(Alive(go));  // still there until the frame ends
  Application::Step();
  // The object was marked before this frame began, yet it still gets all its updates; OnDisable
  // and OnDestroy follow at the end.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r:FixedUpdate", "r:Update", "r:LateUpdate", "r:OnDisable",
                                                 "r:OnDestroy"}));
}

TEST_F(GameObjectTest, FixedStepsFollowAccumulatedScaledTime) {
  Application::UseFixedStep(0.05f);  // 2.5 fixed steps per frame
  GameObject::Create("obj")->AddComponent<Recorder>();
  // Counts the fixed updates since the previous call, because it empties the list each time.
  auto fixedCount = [] {
    int n = 0;
    for (auto& c : g_calls) n += c == "r:FixedUpdate";
    g_calls.clear();
    return n;
  };
  g_calls.clear();
  std::vector<int> perFrame;
  for (int i = 0; i < 4; ++i) {
    Application::Step();
    perFrame.push_back(fixedCount());
  }
  // Frame 1 has 0.05 s, which is two steps of 0.02 s with 0.01 s left over. Frame 2 has 0.06 s,
  // which is three steps with nothing left, and then the pattern repeats.
  EXPECT_EQ(perFrame, (std::vector<int>{2, 3, 2, 3}));

  // At scale zero a frame adds no game time, so no fixed step comes due.
  Time::SetTimeScale(0.f);
  Application::Step();
  EXPECT_EQ(fixedCount(), 0);
}

TEST_F(GameObjectTest, ComponentOnInactiveObjectWaitsForActivation) {
  GameObject* go = GameObject::Create("obj");
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  Application::Step();
  // The object was inactive when the component was added, so even Awake is held back.
  EXPECT_TRUE(g_calls.empty());

  go->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  g_calls.clear();
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r:OnDisable", "r:OnEnable"}));  // Awake only once
  g_calls.clear();

  // A disabled component is awoken with its object but neither enabled nor started.
  r->SetEnabled(false);
  // Drops the OnDisable that disabling the component has just recorded.
  g_calls.clear();
  Application::Step();
  EXPECT_TRUE(g_calls.empty());
  r->SetEnabled(true);
  Application::Step();
  EXPECT_EQ(g_calls.front(), "r:OnEnable");
  // Start is still owed here: no frame has run while the component was both active and enabled.
  EXPECT_EQ(g_calls[1], "r:Start");
}

TEST_F(GameObjectTest, ActivityFollowsTheHierarchy) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  child->AddComponent<Recorder>()->id = "c";
  g_calls.clear();

  parent->SetActive(false);
  // activeSelf is the object's own flag and ignores the parent; activeInHierarchy needs the
  // ancestors to be active as well.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c:OnDisable"}));

  // Moving the child out from under the inactive parent activates it.
  g_calls.clear();
  child->transform()->SetParent(nullptr);
  EXPECT_TRUE(child->activeInHierarchy());
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c:OnEnable"}));
}

// Destroys another object when it is disabled, while a deactivation walks both.
class SiblingKiller : public Component {
  ENGINE_COMPONENT(SiblingKiller)

 public:
  GameObject* victim = nullptr;
  // Destroys the victim inside the callback, so the deactivation that is still walking the
  // children meets an object that no longer exists.
  void OnDisable() override {
    g_calls.push_back("killer:OnDisable");
    if (victim) DestroyImmediate(victim);
    // The pointer is raw and dangles after the destroy, so it is cleared before OnDisable can run
    // again.
    victim = nullptr;
  }
};

TEST_F(GameObjectTest, ObjectDestroyedByADeactivationCallbackIsSkippedByTheRest) {
  GameObject* parent = GameObject::Create("parent");
  // The killer sits on the first child, so it is disabled before the walk reaches b and c.
  auto* killer = GameObject::Create("a", parent->transform())->AddComponent<SiblingKiller>();
  GameObject* b = GameObject::Create("b", parent->transform());
  b->AddComponent<Recorder>()->id = "b1";
  b->AddComponent<Recorder>()->id = "b2";
  GameObject* c = GameObject::Create("c", parent->transform());
  c->AddComponent<Recorder>()->id = "c";
  killer->victim = b;
  // Taken before the destroy, since b itself must not be used afterwards.
  Ref<GameObject> bRef(b);
  g_calls.clear();

  parent->SetActive(false);
  EXPECT_FALSE(bRef);
  // b's components are disabled once, by its destruction; c still is by the deactivation.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"killer:OnDisable", "b1:OnDisable", "b2:OnDisable", "b1:OnDestroy",
                                               "b2:OnDestroy", "c:OnDisable"}));
  Application::Step();
  // Only a and c are left under the parent.
  EXPECT_EQ(parent->transform()->childCount(), 2);
}

TEST_F(GameObjectTest, DestroyedObjectIsGoneThroughHandles) {
  GameObject* go = GameObject::Create("obj");
  auto* counter = go->AddComponent<Counter>();
  GameObject* child = GameObject::Create("child", go->transform());
  Ref<GameObject> goRef(go), childRef(child);
  Ref<Counter> counterRef(counter);

  Destroy(go);
  // Destroy only marks the object, so handles and Find still reach it until the frame ends.
  EXPECT_TRUE(goRef);
  EXPECT_EQ(GameObject::Find("obj"), go);
  Application::Step();
  EXPECT_FALSE(goRef);
  // The child goes with its parent, though only the parent was passed to Destroy.
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(counterRef);
  EXPECT_EQ(counterRef.Get(), nullptr);
  EXPECT_EQ(GameObject::Find("obj"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
}

TEST_F(GameObjectTest, DestroyImmediateAndComponentDestroy) {
  GameObject* go = GameObject::Create("obj");
  auto* r = go->AddComponent<Recorder>();
  auto* counter = go->AddComponent<Counter>();
  Ref<Recorder> rRef(r);
  g_calls.clear();

  Destroy(r);
  // A destroyed component can also be looked up until the end of the frame.
  EXPECT_EQ(go->GetComponent<Recorder>(), r);
  Application::Step();
  EXPECT_FALSE(rRef);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  // Removing one component leaves the others on the object running.
  EXPECT_EQ(counter->updates, 1);
  EXPECT_EQ(g_calls.back(), "r:OnDestroy");

  Ref<GameObject> goRef(go);
  DestroyImmediate(go);
  EXPECT_FALSE(goRef);

  LogCapture log;
  GameObject* other = GameObject::Create("other");
  Destroy(other->transform());
  // The request is turned down with a logged error and not with an exception.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Transform cannot be destroyed"));
}

TEST_F(GameObjectTest, DelayedDestroyCountsGameSeconds) {
  GameObject* go = GameObject::Create("obj");
  Ref<GameObject> ref(go);
  Destroy(go, 0.1f);
  Application::RunFrames(4);  // 0.08 s
  EXPECT_TRUE(ref);
  Application::Step();  // 0.10 s
  EXPECT_FALSE(ref);
}

TEST_F(GameObjectTest, CreatingAndDestroyingDuringUpdateIsSafe) {
  GameObject* host = GameObject::Create("host");
  auto* churner = host->AddComponent<Churner>();
  Application::RunFrames(20);
  // The object is created and its component added before the first frame, so 20 frames give 20
  // spawns.
  EXPECT_EQ(churner->spawned, 20);
  // One spawn survives: the latest; all earlier ones were destroyed a frame after their birth.
  EXPECT_EQ(FindObjectsOfType<Counter>().size(), 1u);
}

// Removes objects further down the update list at once, and deactivates another.
class Killer : public Component {
  ENGINE_COMPONENT(Killer)

 public:
  GameObject* immediate = nullptr;
  GameObject* deactivate = nullptr;
  // Both removals take effect inside the call, while the update loop still has the two targets
  // ahead of it.
  void Update() override {
    if (immediate) DestroyImmediate(immediate);
    if (deactivate) deactivate->SetActive(false);
    // Cleared so that the next frame does not touch the destroyed object again.
    immediate = deactivate = nullptr;
  }
};

TEST_F(GameObjectTest, ObjectsRemovedEarlierInTheLoopAreSkipped) {
  // Created first, so that its Update comes before those of the objects it removes.
  auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
  auto* gone = GameObject::Create("gone")->AddComponent<Counter>();
  auto* hidden = GameObject::Create("hidden")->AddComponent<Counter>();
  auto* kept = GameObject::Create("kept")->AddComponent<Counter>();
  Ref<Counter> goneRef(gone);
  killer->immediate = gone->gameObject();
  killer->deactivate = hidden->gameObject();
  Application::Step();
  EXPECT_FALSE(goneRef);
  // Deactivated in the same frame before its turn, so it gets no update at all.
  EXPECT_EQ(hidden->updates, 0);
  EXPECT_EQ(kept->updates, 1);
  Application::Step();
  // The removals did not shift the loop: the last object is updated exactly once per frame.
  EXPECT_EQ(kept->updates, 2);
}

TEST_F(GameObjectTest, ExceptionsInCallbacksAreLoggedWithTheObjectName) {
  LogCapture log;
  GameObject* bad = GameObject::Create("BadObject");
  auto* thrower = bad->AddComponent<Thrower>();
  auto* counter = GameObject::Create("Good")->AddComponent<Counter>();
  Application::RunFrames(3);
  EXPECT_EQ(thrower->updates, 3);
  EXPECT_EQ(counter->updates, 3);
  // One entry per frame: a component that throws is neither disabled nor silenced.
  EXPECT_EQ(log.Count("Exception in Update of 'BadObject': boom"), 3);
}

TEST_F(GameObjectTest, ComponentQueries) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root->transform());
  GameObject* b = GameObject::Create("b", a->transform());
  auto* c1 = a->AddComponent<Counter>();
  auto* c2 = b->AddComponent<Counter>();
  b->AddComponent<Recorder>();

  // GetComponent looks at the object itself only, and the root has no counter.
  EXPECT_EQ(root->GetComponent<Counter>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Counter>(), c1);
  EXPECT_EQ(root->GetComponentsInChildren<Counter>(), (std::vector<Counter*>{c1, c2}));
  // The search upwards starts at the object itself, so b finds its own counter before the one on
  // a.
  EXPECT_EQ(b->GetComponentInParent<Counter>(), c2);
  EXPECT_EQ(b->GetComponents<Component>().size(), 3u);  // transform, counter, recorder

  a->SetActive(false);
  // Deactivating a hides b's counter as well, because b lies below it. Passing true includes
  // inactive objects.
  EXPECT_EQ(root->GetComponentInChildren<Counter>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Counter>(true), c1);
  EXPECT_EQ(FindObjectOfType<Counter>(), nullptr);
  EXPECT_EQ(FindObjectOfType<Counter>(true), c1);
}

TEST_F(GameObjectTest, FindByNameAndPath) {
  GameObject* ui = GameObject::Create("UI");
  GameObject* panel1 = GameObject::Create("Panel", ui->transform());
  GameObject* panel2 = GameObject::Create("Panel", ui->transform());
  GameObject* button = GameObject::Create("Button", panel2->transform());

  EXPECT_EQ(GameObject::Find("Button"), button);
  EXPECT_EQ(GameObject::Find("UI/Panel/Button"), button);  // the second Panel holds it
  EXPECT_EQ(GameObject::Find("/UI/Panel/Button"), button);
  EXPECT_EQ(GameObject::Find("Panel/Button"), nullptr);    // paths start at a root
  EXPECT_EQ(GameObject::Find("Missing"), nullptr);
  EXPECT_EQ(ui->transform()->Find("Panel/Button"), nullptr);  // a transform path follows the first Panel
  EXPECT_EQ(ui->transform()->Find("Panel"), panel1->transform());

  // From here on the only Button is inactive in the hierarchy, which hides it from
  // GameObject::Find.
  panel2->SetActive(false);
  EXPECT_EQ(GameObject::Find("Button"), nullptr);
  EXPECT_EQ(panel2->transform()->Find("Button"), button->transform());  // inactive ones too
}
