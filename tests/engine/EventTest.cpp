#include "engine/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "tests/support/ProcessState.h"

using namespace engine;

TEST(EventTest, ChangesDuringACall) {
  Event<int> ev;
  std::vector<std::string> calls;
  EventToken second;
  ev.Subscribe([&](int v) {
    calls.push_back("first " + std::to_string(v));
    ev.Unsubscribe(second);                                         // removed: not called after removal
    ev.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });  // added: not called now
  });
  second = ev.Subscribe([&](int) { calls.push_back("second"); });
  ev.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
  EXPECT_EQ(ev.Count(), 2);

  calls.clear();
  ev.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late 2"}));
}

TEST(EventTest, HandlerRemovingItselfAndClearingDuringCall) {
  Event<> ev;
  int a = 0, b = 0;
  EventToken self;
  self = ev.Subscribe([&] {
    ++a;
    ev.Unsubscribe(self);
  });
  ev.Subscribe([&] {
    ++b;
    ev.Clear();
  });
  ev.Subscribe([&] { FAIL() << "cleared before its turn"; });
  ev.Invoke();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(ev.Count(), 0);
  ev.Invoke();
  EXPECT_EQ(a, 1);
}

TEST(EventTest, OwnersTokensAndCopies) {
  Event<std::string> ev;
  int ownerA = 0, ownerB = 0;
  std::string got;
  ev.Subscribe([&](const std::string& s) { got += "a" + s; }, &ownerA);
  ev.Subscribe([&](const std::string& s) { got += "a2" + s; }, &ownerA);
  EventToken b = ev.Subscribe([&](const std::string& s) { got += "b" + s; }, &ownerB);
  EXPECT_TRUE(b);
  ev.UnsubscribeOwner(&ownerA);
  ev.Invoke("!");
  EXPECT_EQ(got, "b!");

  Event<std::string> copy = ev;  // a copied holder starts with no subscribers
  EXPECT_EQ(copy.Count(), 0);
  ev.Unsubscribe(b);
  ev.Unsubscribe(b);  // twice is harmless
  EXPECT_EQ(ev.Count(), 0);
}

TEST(EventTest, ExceptionInAHandlerIsLoggedAndOthersRun) {
  LogCapture log;
  Event<> ev;
  int after = 0;
  ev.Subscribe([] { throw std::runtime_error("handler broke"); });
  ev.Subscribe([&] { ++after; });
  ev.Invoke();
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "handler broke"));
}

namespace {

class Listener : public engine::Component {
  ENGINE_COMPONENT(Listener)

 public:
  int calls = 0;
};

}  // namespace

// A handler that captures its owner raw is safe however the owner goes: once the owner is
// destroyed the handler is never called and is dropped, with no unsubscribe on the way out.
TEST(EventTest, HandlersOfADestroyedOwnerAreNeverCalledAndAreDropped) {
  ResetProcessStateForTests();
  engine::Application::UseFixedStep(0.02f);
  Event<int> ev;
  GameObject* kept = GameObject::Create("kept");
  GameObject* gone = GameObject::Create("gone");
  Listener* keeper = kept->AddComponent<Listener>();
  Listener* leaver = gone->AddComponent<Listener>();
  ev.Subscribe([keeper](int) { ++keeper->calls; }, keeper);
  ev.Subscribe([leaver](int) { ++leaver->calls; }, leaver);
  ev.Subscribe([](int) {});  // no owner: lives as long as the event
  ev.Invoke(1);
  EXPECT_EQ(leaver->calls, 1);
  EXPECT_EQ(ev.Count(), 3);

  Destroy(gone);
  engine::Application::Step();  // the destroy completes at the end of the frame
  EXPECT_EQ(ev.Count(), 2);
  ev.Invoke(2);  // would touch freed memory if the handler still ran
  EXPECT_EQ(keeper->calls, 2);

  // An owner destroyed while the event runs is skipped from then on.
  ev.Subscribe([](int) { DestroyImmediate(GameObject::Find("kept")); });
  ev.Invoke(3);
  ev.Invoke(4);
  EXPECT_EQ(ev.Count(), 2);
  ResetProcessStateForTests();
}
