#include "engine/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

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
