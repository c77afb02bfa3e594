/*
 * Checks when coroutine routines resume, nest, stop and fail, frame by frame. Test routines append
 * marks tagged with the frame number to a shared log, so one comparison covers both order and
 * timing. The fixture resets process state, sets a 0.02 s step, clears the log and creates an
 * active host to start routines on. StartRoutine runs a body at once up to its first wait, and
 * Application::Step carries it on from there.
 */
#include "engine/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "tests/support/ProcessState.h"

using namespace engine;

namespace {

class Host : public Component {
  ENGINE_COMPONENT(Host)
};

std::vector<std::string> g_log;

// Frame 0 means the mark was made before the first step.
void Mark(const std::string& what) { g_log.push_back(what + "@" + std::to_string(Time::frameCount())); }

Routine WaitSecondsThenMark(float seconds) {
  co_await WaitSeconds{seconds};
  Mark("done");
}

Routine Nested() {
  Mark("nested-begin");
  co_await NextFrame{};
  Mark("nested-end");
}

Routine Outer() {
  Mark("outer-begin");
  co_await Nested();
  Mark("outer-after");
}

// Counts before waiting, so the start itself gives one tick and each resumed frame one more.
Routine Forever(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await NextFrame{};
  }
}

// Tells through the pointer when the coroutine frame holding it is destroyed; the flag must
// outlive that frame.
struct Guard {
  bool* destroyed;
  ~Guard() { *destroyed = true; }
};

Routine HoldsGuard(bool* destroyed) {
  Guard g{destroyed};
  // Never true, so the routine can end only by being stopped.
  co_await WaitUntil{[] { return false; }};
}

Routine Throws() {
  co_await NextFrame{};
  throw std::runtime_error("routine failed");
}

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    Application::UseFixedStep(0.02f);
    g_log.clear();
    host = GameObject::Create("Host")->AddComponent<Host>();
  }
  void TearDown() override { ResetProcessStateForTests(); }
  Host* host = nullptr;
};

}  // namespace

// A wait of d game seconds begun at game time t resumes in the routine phase of the
// first frame whose game time reaches t + d, never in the frame it began.
TEST_F(RoutineTest, WaitSecondsResumesWhenAccumulatedTimeReachesIt) {
  struct Case {
    float step, seconds;
    int frame;
  };
  // Five steps of 0.02 s make 0.10 s, so a wait of 0.11 s needs a sixth. A zero wait still takes
  // one frame.
  for (Case c : {Case{0.02f, 0.1f, 5}, Case{0.02f, 0.11f, 6}, Case{0.02f, 0.f, 1}, Case{1.f / 60.f, 0.1f, 6},
                 Case{0.05f, 0.02f, 1}}) {
    // Run again for each case to get frame 0, an empty log and a new host. It also resets the step
    // to 0.02 s, so the case's own step must be set after it.
    SetUp();
    Application::UseFixedStep(c.step);
    host->StartRoutine(WaitSecondsThenMark(c.seconds));
    Application::RunFrames(10);
    EXPECT_EQ(g_log, (std::vector<std::string>{"done@" + std::to_string(c.frame)}))
        << "step " << c.step << " wait " << c.seconds;
  }
}

TEST_F(RoutineTest, WaitSecondsIsScaledAndWaitRealSecondsIsNot) {
  // Game time stands still, so only the real-time wait ends: 0.04 s is two steps of 0.02 s.
  Time::SetTimeScale(0.f);
  host->StartRoutine(WaitSecondsThenMark(0.04f));
  host->StartRoutine([]() -> Routine {
    co_await WaitRealSeconds{0.04f};
    Mark("real");
  }());
  Application::RunFrames(5);
  EXPECT_EQ(g_log, (std::vector<std::string>{"real@2"}));
  Time::SetTimeScale(2.f);
  Application::Step();  // 0.04 s of game time in one frame
  EXPECT_EQ(g_log.back(), "done@6");
}

TEST_F(RoutineTest, ConditionAlreadyTrueStillWaitsForTheNextFrame) {
  int tested = 0;
  // The pointer is passed as a parameter, not captured. Parameters are copied into the coroutine
  // frame, while captures live in the lambda object, a temporary that is gone before the routine
  // resumes.
  host->StartRoutine([](int* count) -> Routine {
    Mark("start");
    co_await WaitUntil{[count] {
      ++*count;
      return true;
    }};
    Mark("resumed");
  }(&tested));
  EXPECT_EQ(g_log, (std::vector<std::string>{"start@0"}));
  EXPECT_EQ(tested, 0);
  Application::Step();
  EXPECT_EQ(g_log.back(), "resumed@1");
  EXPECT_EQ(tested, 1);
}

TEST_F(RoutineTest, WaitWhileAndEndOfFrame) {
  bool busy = true;
  host->StartRoutine([](bool* flag) -> Routine {
    co_await WaitWhile{[flag] { return *flag; }};
    Mark("free");
    co_await WaitEndOfFrame{};
    Mark("end-of-frame");
    co_await WaitEndOfFrame{};  // asked during the end-of-frame phase: the next frame's
    Mark("end-of-next-frame");
  }(&busy));
  Application::RunFrames(2);
  EXPECT_TRUE(g_log.empty());
  busy = false;
  Application::RunFrames(2);
  // The flag is cleared after frame 2, so the wait ends in frame 3, and the end-of-frame phase of
  // that same frame follows.
  EXPECT_EQ(g_log, (std::vector<std::string>{"free@3", "end-of-frame@3", "end-of-next-frame@4"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
  RoutineHandle h = host->StartRoutine(Outer());
  // Awaiting a nested routine starts it immediately and costs no frame; nor does returning to the
  // outer one.
  EXPECT_EQ(g_log, (std::vector<std::string>{"outer-begin@0", "nested-begin@0"}));
  Application::Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"outer-begin@0", "nested-begin@0", "nested-end@1", "outer-after@1"}));
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, AwaitingAHandleResumesWhenThatRoutineEnds) {
  RoutineHandle inner = host->StartRoutine(WaitSecondsThenMark(0.04f));
  host->StartRoutine([](RoutineHandle other) -> Routine {
    co_await other;
    Mark("after-other");
  }(inner));
  Application::RunFrames(3);
  // The waiting routine resumes in the same frame in which the other ends, not one later.
  EXPECT_EQ(g_log, (std::vector<std::string>{"done@2", "after-other@2"}));
}

TEST_F(RoutineTest, StoppingRules) {
  int ticks = 0;
  RoutineHandle h = host->StartRoutine(Forever(&ticks));
  EXPECT_EQ(ticks, 1);  // runs at once up to its first wait

  host->SetEnabled(false);  // disabling only the component does not stop it
  Application::Step();
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(h.IsRunning());

  host->gameObject()->SetActive(false);  // deactivating the object does
  EXPECT_FALSE(h.IsRunning());
  host->gameObject()->SetActive(true);
  host->SetEnabled(true);
  Application::Step();
  // Reactivating the object does not revive a stopped routine.
  EXPECT_EQ(ticks, 2);

  h = host->StartRoutine(Forever(&ticks));
  host->StopRoutine(h);
  EXPECT_FALSE(h.IsRunning());

  RoutineHandle a = host->StartRoutine(Forever(&ticks));
  RoutineHandle b = host->StartRoutine(Forever(&ticks));
  host->StopAllRoutines();
  EXPECT_FALSE(a.IsRunning());
  EXPECT_FALSE(b.IsRunning());

  RoutineHandle c = host->StartRoutine(Forever(&ticks));
  Destroy(host->gameObject());
  // The destruction, and with it the end of the routine, happens during this step.
  Application::Step();
  EXPECT_FALSE(c.IsRunning());
  EXPECT_EQ(RoutineRunner::RunningCount(), 0);
}

TEST_F(RoutineTest, StoppingASuspendedRoutineDestroysItsFrame) {
  bool destroyed = false;
  RoutineHandle h = host->StartRoutine(HoldsGuard(&destroyed));
  Application::Step();
  EXPECT_FALSE(destroyed);
  h.Stop();
  // Stop() destroys the suspended frame and its locals right away, without another step.
  EXPECT_TRUE(destroyed);
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
  host->StartRoutine([](Host* self) -> Routine {
    co_await NextFrame{};
    // The component goes with its object, so self must not be used after this call. The coroutine
    // frame itself lives on until the next wait.
    DestroyImmediate(self->gameObject());  // stops this very routine
    Mark("after-destroy");                 // still runs: the routine stops at its next wait
    co_await NextFrame{};
    Mark("never");
  }(host));
  Application::RunFrames(3);
  EXPECT_EQ(g_log, (std::vector<std::string>{"after-destroy@1"}));
  EXPECT_EQ(RoutineRunner::RunningCount(), 0);
}

TEST_F(RoutineTest, ExceptionsAreLoggedAndEndTheRoutine) {
  // Has to exist before the routine throws in frame 1. The exception ends up in the log and does
  // not escape from the frame loop.
  LogCapture log;
  RoutineHandle h = host->StartRoutine(Throws());
  Application::RunFrames(2);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in routine of 'Host': routine failed"));
}

TEST_F(RoutineTest, CapturingLambdaThroughRoutineOf) {
  std::string label = "captured";
  int frames = 3;
  // RoutineOf keeps the callable and its captures available while the routine runs, which a
  // capturing lambda called directly would not do.
  host->StartRoutine(RoutineOf([label, frames]() -> Routine {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    Mark(label);  // read after the lambda expression itself is long gone
  }));
  Application::RunFrames(4);
  EXPECT_EQ(g_log, (std::vector<std::string>{"captured@3"}));
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
  LogCapture log;
  host->gameObject()->SetActive(false);
  int ticks = 0;
  RoutineHandle h = host->StartRoutine(Forever(&ticks));
  EXPECT_FALSE(h.IsRunning());
  // A started routine would have ticked once already, so zero shows that the body never ran. The
  // returned handle can still be queried.
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Routine not started"));
}
