#include "engine/Application.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "tests/support/ProcessState.h"

using namespace engine;

namespace {

std::vector<std::string> g_order;

class PhaseProbe : public Component {
  ENGINE_COMPONENT(PhaseProbe)

 public:
  void Start() override {
    StartRoutine([]() -> Routine {
      for (;;) {
        co_await NextFrame{};
        g_order.push_back("routine");
      }
    }());
    StartRoutine([]() -> Routine {
      for (;;) {
        co_await WaitEndOfFrame{};
        g_order.push_back("endOfFrame");
      }
    }());
  }
  void Update() override { g_order.push_back("Update"); }
  void LateUpdate() override { g_order.push_back("LateUpdate"); }
  void OnDestroy() override { g_order.push_back("OnDestroy"); }
  void OnApplicationPause(bool paused) override { g_order.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { g_order.push_back("quit"); }
};

// Logs its Update under its object's name; its `act` runs first, to change the others mid-pass.
class Named : public Component {
  ENGINE_COMPONENT(Named)

 public:
  std::function<void()> act;
  void Update() override {
    g_order.push_back(gameObject()->name);
    if (act) act();
  }
};

// Logs its Update while awake; asleep, it leaves the frame loop and counts any call it still gets.
class Sleeper : public Component {
  ENGINE_COMPONENT(Sleeper)

 public:
  bool awake = true;
  int idleCalls = 0;
  void Update() override {
    if (!awake) {
      ++idleCalls;
      IdleCallback(UPDATE);
      return;
    }
    g_order.push_back(gameObject()->name);
  }
  void Wake() {
    awake = true;
    WakeCallback(UPDATE);
  }
};

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    Application::UseFixedStep(0.02f);
    g_order.clear();
  }
  void TearDown() override { ResetProcessStateForTests(); }
};

}  // namespace

TEST_F(ApplicationTest, PhasesRunInFrameOrder) {
  auto* probe = GameObject::Create("probe")->AddComponent<PhaseProbe>();
  for (FramePhase phase : {FramePhase::BeginFrame, FramePhase::Tweens, FramePhase::Draw, FramePhase::EndFrame}) {
    static const char* names[] = {"begin", "tweens", "draw", "end"};
    std::string name = names[static_cast<int>(phase)];
    Application::AddFrameHook(phase, [name] { g_order.push_back(name); });
  }
  Application::Step();  // Start runs; routines begin waiting
  g_order.clear();
  Destroy(probe->gameObject());
  Application::Step();
  EXPECT_EQ(g_order, (std::vector<std::string>{"begin", "Update", "routine", "tweens", "LateUpdate", "draw",
                                                "endOfFrame", "OnDestroy", "end"}));
}

// Which components get an Update is kept between frames; what one Update changes still counts
// for the rest of the same pass, as it does for a walk of every component.
TEST_F(ApplicationTest, UpdatesFollowChangesMadeDuringThePass) {
  auto make = [](const char* name) { return GameObject::Create(name)->AddComponent<Named>(); };
  Named* a = make("a");
  Named* b = make("b");
  Named* c = make("c");
  Named* d = make("d");
  Named* e = make("e");
  Application::Step();  // all started
  b->SetEnabled(false);
  e->gameObject()->SetActive(false);
  Application::Step();
  g_order.clear();
  Application::Step();
  EXPECT_EQ(g_order, (std::vector<std::string>{"a", "c", "d"}));

  // a turns b and e back on and c off; d goes for good.
  a->act = [&] {
    b->SetEnabled(true);
    c->SetEnabled(false);
    e->gameObject()->SetActive(true);
    DestroyImmediate(d);
    a->act = nullptr;
  };
  g_order.clear();
  Application::Step();
  EXPECT_EQ(g_order, (std::vector<std::string>{"a", "b", "e"}));
  g_order.clear();
  Application::Step();
  EXPECT_EQ(g_order, (std::vector<std::string>{"a", "b", "e"}));

  // A component added during the pass waits for its Start.
  a->act = [&] {
    make("f");
    a->act = nullptr;
  };
  g_order.clear();
  Application::RunFrames(2);
  EXPECT_EQ(g_order, (std::vector<std::string>{"a", "b", "e", "a", "b", "e", "f"}));
}

// The running components are kept as bits per registry slot: across many words, through the
// registry closing its holes, and for components that only lack some callbacks.
TEST_F(ApplicationTest, UpdatesReachEveryRunningComponentAcrossManySlots) {
  std::vector<Ref<Named>> named;
  auto make = [&named](int i) {
    GameObject* go = GameObject::Create(std::to_string(i));
    if (i % 5 == 0) go->AddComponent<PhaseProbe>();  // slots without an Update of this kind between
    named.push_back(go->AddComponent<Named>());
  };
  auto expected = [&named] {
    std::vector<std::string> out;
    for (const Ref<Named>& n : named) {
      if (n && n->isActiveAndEnabled()) out.push_back(n->gameObject()->name);
    }
    return out;
  };
  auto onlyNamed = [] {
    std::vector<std::string> out;
    for (const std::string& s : g_order) {
      if (!s.empty() && std::isdigit(static_cast<unsigned char>(s[0]))) out.push_back(s);
    }
    return out;
  };
  for (int i = 0; i < 150; ++i) make(i);
  Application::Step();
  for (int i = 0; i < 150; i += 3) Destroy(named[static_cast<std::size_t>(i)]->gameObject());
  named[64]->gameObject()->SetActive(false);
  Application::Step();  // the destroyed ones leave holes, a third of the registry: closed at the end of the frame
  g_order.clear();
  Application::Step();
  EXPECT_EQ(onlyNamed(), expected());

  for (int i = 150; i < 230; ++i) make(i);
  named[64]->gameObject()->SetActive(true);
  g_order.clear();
  Application::Step();
  EXPECT_EQ(onlyNamed(), expected());
  EXPECT_EQ(onlyNamed().size(), 230u - 50u);
}

// An idle callback is left out of the frame loop; woken during a pass, it still runs this frame
// when its turn is still to come, as it would in a walk of every component.
TEST_F(ApplicationTest, IdleCallbacksLeaveTheLoopUntilWoken) {
  Named* a = GameObject::Create("a")->AddComponent<Named>();
  Sleeper* s1 = GameObject::Create("s1")->AddComponent<Sleeper>();
  Named* b = GameObject::Create("b")->AddComponent<Named>();
  Sleeper* s2 = GameObject::Create("s2")->AddComponent<Sleeper>();
  Application::Step();
  s1->awake = s2->awake = false;
  Application::Step();  // each goes idle
  EXPECT_EQ(s1->idleCalls + s2->idleCalls, 2);
  g_order.clear();
  Application::RunFrames(2);
  EXPECT_EQ(g_order, (std::vector<std::string>{"a", "b", "a", "b"}));
  EXPECT_EQ(s1->idleCalls + s2->idleCalls, 2) << "idle callbacks are not called";

  a->act = [&] {
    s2->Wake();  // its turn is to come
    a->act = nullptr;
  };
  b->act = [&] {
    s1->Wake();  // its turn is past
    b->act = nullptr;
  };
  g_order.clear();
  Application::Step();
  EXPECT_EQ(g_order, (std::vector<std::string>{"a", "b", "s2"}));
  g_order.clear();
  Application::Step();
  EXPECT_EQ(g_order, (std::vector<std::string>{"a", "s1", "b", "s2"}));

  // Woken while disabled, it waits for its enabling like any other.
  s2->awake = false;
  Application::Step();
  s2->SetEnabled(false);
  s2->Wake();
  g_order.clear();
  Application::Step();
  EXPECT_EQ(g_order, (std::vector<std::string>{"a", "s1", "b"}));
  s2->SetEnabled(true);
  g_order.clear();
  Application::Step();
  EXPECT_EQ(g_order, (std::vector<std::string>{"a", "s1", "b", "s2"}));
}

TEST_F(ApplicationTest, TimeOnTheFixedStep) {
  Application::UseFixedStep(0.05f);
  Time::SetTargetFrameRate(1);  // ignored by the fixed step: no sleeping
  Application::RunFrames(4);
  EXPECT_EQ(Time::frameCount(), 4);
  EXPECT_NEAR(Time::time(), 0.2f, 1e-6f);
  EXPECT_NEAR(Time::deltaTime(), 0.05f, 1e-7f);

  Time::SetTimeScale(0.5f);
  Application::Step();
  EXPECT_NEAR(Time::deltaTime(), 0.025f, 1e-7f);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 0.05f, 1e-7f);
  EXPECT_NEAR(Time::time(), 0.225f, 1e-6f);
  EXPECT_NEAR(Time::unscaledTime(), 0.25f, 1e-6f);
  Time::SetTimeScale(-3.f);
  EXPECT_EQ(Time::timeScale(), 0.f);
}

TEST_F(ApplicationTest, HooksAddedOrRemovedDuringAPhase) {
  int a = 0, b = 0;
  FrameHookToken tb = 0;
  Application::AddFrameHook(FramePhase::Tweens, [&] {
    ++a;
    Application::RemoveFrameHook(tb);
    Application::AddFrameHook(FramePhase::Tweens, [&] { ++b; });
  });
  tb = Application::AddFrameHook(FramePhase::Tweens, [&] { FAIL() << "removed hook ran"; });
  Application::Step();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  Application::Step();
  EXPECT_EQ(b, 1);
}

TEST_F(ApplicationTest, PauseQuitAndErrors) {
  GameObject::Create("probe")->AddComponent<PhaseProbe>();
  Application::Pause(true);
  Application::Pause(false);
  EXPECT_FALSE(Application::isQuitting());
  Application::Quit();
  EXPECT_TRUE(Application::isQuitting());
  EXPECT_EQ(g_order, (std::vector<std::string>{"pause", "resume", "quit"}));

  LogCapture log;
  Application::AddFrameHook(FramePhase::Draw, [] { throw std::runtime_error("draw failed"); });
  Application::AddFrameHook(FramePhase::Draw, [] { Application::Step(); });  // no nested frames
  Application::Step();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "draw failed"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Application::Step called during a frame"));
  EXPECT_EQ(Application::productName(), "Tollamer");
}
