#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"

using namespace engine;

namespace {

int g_awakes = 0;

// Holds references into its own tree (remapped) and outside it (kept).
class Linker : public Component {
  ENGINE_COMPONENT(Linker)

 public:
  Ref<Transform> child;
  GameObject* outside = nullptr;
  Linker* sibling = nullptr;
  int value = 0;
  bool awoken = false;
  void Awake() override {
    awoken = true;
    ++g_awakes;
  }
  void RemapReferences(const CloneMap& map) override {
    map.Remap(child);
    map.Remap(outside);
    map.Remap(sibling);
  }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::ResetForTests();
    g_awakes = 0;
  }
  void TearDown() override { Application::ResetForTests(); }
};

}  // namespace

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
  EXPECT_EQ(copy->sibling, cb->gameObject()->GetComponent<Linker>());
  EXPECT_EQ(copy->outside, world);                              // outside the tree: unchanged
  EXPECT_EQ(linker->child.Get(), b->transform());               // the template is untouched
}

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
  SceneManager::DontDestroyOnLoad(keeper);

  Scene* game = SceneManager::LoadScene("Game", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene(), boot);  // additive loads leave the active scene
  ASSERT_EQ(game->rootCount(), 1);
  EXPECT_EQ(game->GetRootGameObjects()[0]->name, "GameRoot");  // built into the new scene
  EXPECT_EQ(GameObject::Find("GameRoot")->scene(), game);

  Ref<GameObject> bootRoot(GameObject::Find("BootRoot"));
  SceneManager::LoadScene("Game");
  EXPECT_FALSE(bootRoot);  // single load unloads the others at once
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_TRUE(Alive(keeper));
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
  EXPECT_EQ(built, (std::vector<std::string>{"Boot", "Game", "Game"}));

  EXPECT_THROW(SceneManager::LoadScene("Nope"), std::invalid_argument);
}

TEST_F(SceneTest, AsyncLoadIsDoneNextFrame) {
  SceneManager::RegisterScene("Level", [](Scene&) { GameObject::Create("L"); });
  auto op = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
  EXPECT_FALSE(op->isDone);
  EXPECT_NE(GameObject::Find("L"), nullptr);
  Application::Step();
  EXPECT_TRUE(op->isDone);
}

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
