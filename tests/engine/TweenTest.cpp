/*
 * Drives TweenManager with a hand-stepped clock and checks the values, callbacks and handle states
 * that come out. The fixture owns one float that FloatTween animates through a getter and a
 * setter, and a log that Note callbacks append to, so the order of callbacks can be compared as a
 * list. Time moves only when a test calls Run, which feeds the manager quarter-second updates; no
 * frame loop takes part. The manager is global state, so it is reset around each test, and tests
 * that go through several cases reset it between them as well.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

// Steps of a quarter second keep every boundary exact in binary floating point.
constexpr float STEP = 0.25f;

// TearDown runs before the members below are destroyed, so the manager is reset while the
// addresses its tweens captured are still valid.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { TweenManager::Reset(); }
  void TearDown() override { TweenManager::Reset(); }

  // Calls Update once per started quarter second, so Run(1.f) makes four updates and Run(0.6f)
  // would make three. The small tolerance stops a rounded sum from adding an extra update. Only
  // the first argument of Update is scaled: with timeScale 0 game time gets 0 while real time
  // still gets 0.25.
  static void Run(float seconds, float timeScale = 1.f) {
    for (float t = 0.f; t < seconds - 1e-6f; t += STEP) TweenManager::Update(STEP * timeScale, STEP);
  }
  // Both lambdas hold this, so all tweens made here read and write the same member. Two of them
  // alive at once write over each other, which matters in tests that check value.
  Tween FloatTween(float end, float duration) {
    return TweenManager::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }

  float value = 0.f;
  std::vector<std::string> log;
  // The closure keeps its own copy of the text but reaches the log through this.
  std::function<void()> Note(std::string text) {
    return [this, text] { log.push_back(text); };
  }
};

}  // namespace

TEST_F(TweenTest, ValuesAtKnownTimesFollowTheEase) {
  struct Case {
    Ease ease;
    float at;
  };
  // Each time is a multiple of STEP, because Run can only stop on such a boundary.
  const Case cases[] = {{Ease::Linear, 0.25f}, {Ease::OutQuad, 0.5f}, {Ease::InOutQuad, 0.75f},
                        {Ease::InCubic, 0.5f},  {Ease::OutBack, 0.5f}, {Ease::OutElastic, 0.25f}};
  for (const auto& c : cases) {
    TweenManager::Reset();
    value = 2.f;
    // The start is 2 and not 0 so that a result which ignores the start value shows up: Linear at
    // 0.25 must give 2 + 8 * 0.25 = 4.
    FloatTween(10.f, 1.f).SetEase(c.ease);
    Run(c.at);
    EXPECT_NEAR(value, 2.f + 8.f * Easing::Evaluate(c.ease, c.at), 1e-5f) << static_cast<int>(c.ease);
    // Runs past the end, to between 1.25 and 1.75 seconds in all. OutBack and OutElastic overshoot
    // on the way, so the exact end value is checked too.
    Run(1.f);
    EXPECT_FLOAT_EQ(value, 10.f);
  }
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCurveEasesApply) {
  FloatTween(1.f, 1.f);
  Run(0.25f);
  // OutQuad at a quarter is 1 - 0.75 * 0.75 = 0.4375. Linear would give 0.25.
  EXPECT_FLOAT_EQ(value, 0.4375f);

  TweenManager::Reset();
  value = 0.f;
  FloatTween(10.f, 1.f).SetEase(Curve({Keyframe(0.f, 0.f), Keyframe(0.5f, 1.f), Keyframe(1.f, 1.f)}));
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 10.f);  // the curve reaches 1 halfway
}

TEST_F(TweenTest, DelayStartReadsValueAndCallbacksRunInOrder) {
  // The delay takes two updates and the tween itself another two. The chain returns the handle, so
  // the callbacks are all in place before the first Update.
  Tween t = FloatTween(4.f, 0.5f)
                .SetEase(Ease::Linear)
                .SetDelay(0.5f)
                .OnStart(Note("start"))
                .OnUpdate(Note("update"))
                .OnStepComplete(Note("step"))
                .OnComplete(Note("complete"))
                .OnKill(Note("kill"));
  Run(0.25f);
  EXPECT_TRUE(log.empty());
  value = 2.f;  // changed during the delay: the tween starts from here
  Run(0.25f);
  // The update that uses up the delay exactly already starts the tween, at position 0, so "start"
  // and "update" come together while the value stays at 2.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "update"}));
  EXPECT_FLOAT_EQ(value, 2.f);
  Run(0.25f);
  // Half of the way from 2 to 4. Had the start been read at creation, when the value was 0, this
  // would be 2.
  EXPECT_FLOAT_EQ(value, 3.f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(value, 4.f);
  // One "update" for each of the three updates since the start, and on the last one "step" comes
  // before "complete" and "complete" before "kill".
  EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update", "update", "step", "complete", "kill"}));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, LoopsRestartYoyoIncrementalAndEndless) {
  // At 1.25 seconds the second loop is a quarter done and runs from 4 towards 0, hence 4 - 1 = 3.
  FloatTween(4.f, 1.f).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
  Run(1.25f);
  EXPECT_FLOAT_EQ(value, 3.f);  // second loop plays backwards
  Run(0.75f);
  EXPECT_FLOAT_EQ(value, 0.f);
  Run(1.f);
  EXPECT_FLOAT_EQ(value, 4.f);  // odd count ends at the end value

  TweenManager::Reset();
  value = 0.f;
  FloatTween(4.f, 1.f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Run(2.f);
  EXPECT_FLOAT_EQ(value, 0.f);  // even count ends back at the start

  TweenManager::Reset();
  value = 1.f;
  // Each loop starts where the one before ended: 1 to 2, 2 to 3, 3 to 4. At 1.5 seconds that is 2
  // + 0.5.
  FloatTween(2.f, 1.f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  Run(1.5f);
  EXPECT_FLOAT_EQ(value, 2.5f);
  Run(1.5f);
  EXPECT_FLOAT_EQ(value, 4.f);

  TweenManager::Reset();
  value = 0.f;
  int steps = 0;
  // The callback writes to a local by reference, so this endless tween has to end before the
  // function does; Complete sees to that below.
  Tween endless = FloatTween(1.f, 0.5f).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++steps; });
  Run(2.25f);
  // 2.25 seconds hold four full loops of 0.5 and half of a fifth, which also gives the value 0.5.
  EXPECT_EQ(steps, 4);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_TRUE(endless.IsPlaying());
  EXPECT_EQ(endless.Duration(), std::numeric_limits<float>::infinity());
  endless.Complete();
  EXPECT_FLOAT_EQ(value, 1.f);  // the current loop ends
  EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, RelativeAndFromValues) {
  value = 5.f;
  FloatTween(2.f, 1.f).SetRelative();
  Run(1.f);
  EXPECT_FLOAT_EQ(value, 7.f);

  value = 5.f;
  // From() without a value swaps the ends: the tween starts at the given 1 and goes back to the
  // current 5, so halfway is 3.
  FloatTween(1.f, 1.f).SetEase(Ease::Linear).From();
  EXPECT_FLOAT_EQ(value, 1.f);  // applied at once
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 3.f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 5.f);

  value = 5.f;
  // From with a value sets only the start; the end stays the given 10. An int is accepted for a
  // float tween.
  FloatTween(10.f, 1.f).SetEase(Ease::Linear).From(0);
  EXPECT_FLOAT_EQ(value, 0.f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 5.f);

  value = 5.f;
  // With SetRelative the 3 is an offset from the current value, so the tween starts at 5 + 3 = 8
  // and returns to 5.
  FloatTween(3.f, 1.f).SetRelative().From();
  EXPECT_FLOAT_EQ(value, 8.f);
  Run(1.f);
  EXPECT_FLOAT_EQ(value, 5.f);

  // A start value must fit the tween's value type; a vector cannot start a float tween.
  EXPECT_THROW(FloatTween(1.f, 1.f).From(Vector3(1.f, 2.f, 3.f)), std::invalid_argument);
}

TEST_F(TweenTest, OtherValueTypes) {
  int count = 0;
  TweenManager::To([&] { return count; }, [&](int v) { count = v; }, 10, 1.f).SetEase(Ease::Linear);
  Vector3 v3;
  TweenManager::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(2.f, 4.f, -8.f), 1.f).SetEase(Ease::Linear);
  Color color = Color::black;
  TweenManager::To([&] { return color; }, [&](Color c) { color = c; }, Color::white, 1.f).SetEase(Ease::Linear);
  Quaternion q = Quaternion::identity;
  TweenManager::To([&] { return q; }, [&](Quaternion r) { q = r; }, Quaternion::Euler(0.f, 0.f, 90.f), 1.f)
      .SetEase(Ease::Linear);
  std::vector<Vector2> seen;
  // Value has no getter: start and end are given, and the setter is called once per update, so two
  // updates leave two entries.
  TweenManager::Value(Vector2(0.f, 0.f), Vector2(4.f, 2.f), 1.f, [&](Vector2 v) { seen.push_back(v); }).SetEase(Ease::Linear);
  Run(0.25f);
  EXPECT_EQ(count, 2);  // 2.5: halves go to even
  Run(0.25f);
  EXPECT_EQ(count, 5);
  EXPECT_FLOAT_EQ(v3.z, -4.f);
  EXPECT_FLOAT_EQ(color.g, 0.5f);
  EXPECT_NEAR(q.eulerAngles().z, 45.f, 1e-3f);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FLOAT_EQ(seen[1].x, 2.f);
}

// Runs each way of ending a tween early against the same setup, with a second tween that must not
// notice.
TEST_F(TweenTest, KillAndCompleteRunTheRightCallbacks) {
  struct Case {
    const char* name;
    std::function<void(Tween&)> act;
    // Expected both right after the act and a second later. 0.4375 is the default OutQuad a
    // quarter of the way, so it means the tween stopped where it was; 1 means it jumped to its
    // end.
    float value;
    std::vector<std::string> callbacks;
  };
  const Case cases[] = {
      {"kill", [](Tween& t) { t.Kill(); }, 0.4375f, {"kill"}},
      {"kill completing", [](Tween& t) { t.Kill(true); }, 1.f, {"complete", "kill"}},
      {"complete", [](Tween& t) { t.Complete(); }, 1.f, {"complete", "kill"}},
      {"complete silently", [](Tween& t) { t.Complete(false); }, 1.f, {}},
      {"kill by id", [](Tween&) { EXPECT_EQ(TweenManager::KillById("a"), 1); }, 0.4375f, {"kill"}},
      {"complete by id", [](Tween&) { EXPECT_EQ(TweenManager::CompleteById("a"), 1); }, 1.f, {"complete", "kill"}},
      {"kill by target", [this](Tween&) { EXPECT_EQ(TweenManager::KillByTarget(&value, true), 1); }, 1.f,
       {"complete", "kill"}},
  };
  for (const auto& c : cases) {
    TweenManager::Reset();
    value = 0.f;
    log.clear();
    Tween t = FloatTween(1.f, 1.f).SetId("a").SetTarget(&value).OnComplete(Note("complete")).OnKill(Note("kill"));
    float other = 0.f;
    // Has another id and no target, so neither the id calls nor the target call may reach it.
    Tween bystander = TweenManager::To([&] { return other; }, [&](float v) { other = v; }, 1.f, 1.f).SetId("b");
    Run(0.25f);
    c.act(t);
    EXPECT_FLOAT_EQ(value, c.value) << c.name;
    EXPECT_EQ(log, c.callbacks) << c.name;
    EXPECT_FALSE(t.IsActive()) << c.name;
    EXPECT_TRUE(bystander.IsPlaying()) << c.name;
    Run(1.f);
    EXPECT_FLOAT_EQ(value, c.value) << c.name;  // nothing writes after the end
  }
}

TEST_F(TweenTest, HandlesOfKilledTweensStayInactiveWhenTheSlotIsReused) {
  Tween first = FloatTween(1.f, 1.f);
  first.Kill();
  Run(STEP);  // frees the slot
  Tween second = FloatTween(2.f, 1.f);
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(second.IsActive());
  // These calls go through the old handle. If it were matched by slot alone, they would complete
  // the second tween or give it a delay of 5.
  first.Complete();
  first.SetDelay(5.f);
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_FLOAT_EQ(second.Delay(), 0.f);
  EXPECT_FALSE(Tween().IsActive());
  Tween().Kill();  // an empty handle ignores everything
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
  float other = 0.f;
  Tween victim = TweenManager::To([&] { return other; }, [&](float v) { other = v; }, 1.f, 1.f).SetEase(Ease::Linear);
  Tween spawned;
  // Declared before it is assigned, because the callback captures the handle by reference and
  // needs it filled in when it runs.
  Tween self;
  self = FloatTween(1.f, 0.25f).OnComplete([&] {
    victim.Kill();
    self.Kill();  // already finishing: harmless
    spawned = FloatTween(5.f, 0.5f).SetEase(Ease::Linear);
  });
  Run(0.25f);
  EXPECT_FALSE(victim.IsActive());
  EXPECT_TRUE(spawned.IsActive());
  EXPECT_FALSE(self.IsActive());
  EXPECT_FLOAT_EQ(value, 1.f);  // made during the update: starts with the next one
  Run(0.25f);
  // The spawned tween starts from the 1 that self left and is half done after 0.25 of its 0.5
  // seconds: 1 + 4 * 0.5 = 3.
  EXPECT_FLOAT_EQ(value, 3.f);
  float before = other;
  Run(1.f);
  EXPECT_FLOAT_EQ(other, before);
}

TEST_F(TweenTest, RestartFromOnCompleteKeepsTheTweenAlive) {
  int completes = 0;
  Tween t;
  t = FloatTween(1.f, 0.5f).OnComplete([&] {
    if (++completes < 3) t.Restart();
  });
  // Two restarts make three plays of half a second, 1.5 seconds in all, so two seconds are enough
  // for the tween to finish for good.
  Run(2.f);
  EXPECT_EQ(completes, 3);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, TimeScalesAndRealTime) {
  float scaled = 0.f, unscaled = 0.f, fast = 0.f;
  TweenManager::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 1.f).SetEase(Ease::Linear);
  // SetUpdate(true) puts this tween on the second argument of Update, the real time, so it moves
  // while game time stands still.
  TweenManager::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 1.f).SetEase(Ease::Linear).SetUpdate(true);
  Tween f = TweenManager::To([&] { return fast; }, [&](float v) { fast = v; }, 4.f, 4.f).SetEase(Ease::Linear).SetTimeScale(2.f);
  Run(0.25f, 0.f);  // game time stopped
  EXPECT_FLOAT_EQ(scaled, 0.f);
  EXPECT_FLOAT_EQ(unscaled, 0.25f);
  EXPECT_FLOAT_EQ(fast, 0.f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(scaled, 0.25f);
  // The tween covers 1 unit per second and its time scale of 2 doubles that: 0.25 * 2 = 0.5.
  EXPECT_FLOAT_EQ(fast, 0.5f);

  // A tween of the tween's time scale: from 2 down to 0 over a second.
  TweenManager::TimeScaleTo(f, 0.f, 1.f).SetEase(Ease::Linear);
  Run(1.f);
  EXPECT_FLOAT_EQ(f.timeScale(), 0.f);
  // The scale falls by 0.5 per update, and f uses 2, 1.5, 1 and 0.5 in turn: 0.5 + 0.25 * 5 =
  // 1.75. If the scale changed first, the sum would be 1.5 + 1 + 0.5 + 0 and the result 1.25.
  EXPECT_FLOAT_EQ(fast, 0.5f + 0.25f * (2.f + 1.5f + 1.f + 0.5f));  // f steps before its scale changes
  Run(0.5f);
  EXPECT_FLOAT_EQ(fast, 1.75f);
  EXPECT_EQ(TweenManager::KillByTarget(f.Core()), 0);  // the time-scale tween is done
}

TEST_F(TweenTest, DelayedCallsOnGameTimeAndRealTime) {
  int game = 0, real = 0, now = 0;
  // The last argument chooses real time. Without it a delayed call runs on real time, as the next
  // two do.
  TweenManager::DelayedCall(0.5f, [&] { ++game; }, false);
  TweenManager::DelayedCall(0.5f, [&] { ++real; });
  TweenManager::DelayedCall(0.f, [&] { ++now; });
  // A second of real time with no game time at all.
  Run(1.f, 0.f);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(now, 1);  // at the next update
  Run(0.5f);
  EXPECT_EQ(game, 1);
  EXPECT_EQ(real, 1);
}

TEST_F(TweenTest, PauseRestartGotoAndProgress) {
  Tween t = FloatTween(8.f, 2.f).SetEase(Ease::Linear).SetLoops(2);
  Run(0.5f);
  t.Pause();
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 2.f);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  // Half a second was played before the pause and the paused half second does not count, so 2.5
  // seconds have been played: one loop of 2 and 0.5 of the second.
  Run(2.f);
  EXPECT_FLOAT_EQ(t.Elapsed(), 2.5f);
  EXPECT_FLOAT_EQ(t.Elapsed(false), 0.5f);
  EXPECT_EQ(t.CompletedLoops(), 1);
  EXPECT_FLOAT_EQ(t.Duration(), 4.f);
  EXPECT_FLOAT_EQ(t.Duration(false), 2.f);

  int completes = 0;
  // Added in the middle of play. The first run never reaches its end, so only the run after
  // Restart can count.
  t.OnComplete([&] { ++completes; });
  // Goto leaves the tween paused unless its second argument is true.
  t.Goto(1.f);
  EXPECT_FLOAT_EQ(value, 4.f);
  EXPECT_FALSE(t.IsPlaying());
  // Three seconds in is one second into the second loop, which gives the same value as one second
  // into the first.
  t.Goto(3.f, true);
  EXPECT_FLOAT_EQ(value, 4.f);
  EXPECT_TRUE(t.IsPlaying());
  t.Restart();
  EXPECT_FLOAT_EQ(value, 0.f);  // the start read when it first played
  Run(4.f);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, CapacityGrowsWithAWarning) {
  LogCapture capture;
  // Room for two tweens and one sequence. The third tween and the second sequence each go over,
  // which makes two warnings.
  TweenManager::SetCapacity(2, 1);
  for (int i = 0; i < 3; ++i) FloatTween(1.f, 1.f);
  TweenManager::CreateSequence();
  TweenManager::CreateSequence();
  EXPECT_EQ(capture.Count("capacity raised"), 2);
  EXPECT_EQ(TweenManager::ActiveTweens(), 3);
  EXPECT_EQ(TweenManager::ActiveSequences(), 2);
  EXPECT_GE(TweenManager::tweenCapacity(), 3);
  Run(1.f);
  EXPECT_FLOAT_EQ(value, 1.f);
  EXPECT_EQ(TweenManager::ActiveTweens(), 0);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndOthersGoOn) {
  LogCapture capture;
  // Only keeps the expected error out of the test output; the capture still receives it.
  Log::SetTerminalEnabled(false);
  // Made before the counting call, so the test shows that the update goes on after the exception.
  TweenManager::DelayedCall(0.f, [] { throw std::runtime_error("boom"); });
  int ran = 0;
  TweenManager::DelayedCall(0.f, [&] { ++ran; });
  Run(STEP);
  Log::SetTerminalEnabled(true);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
  EXPECT_EQ(ran, 1);

  // A throwing setter kills its own tween only.
  Log::SetTerminalEnabled(false);
  Tween bad = TweenManager::To([] { return 0.f; }, [](float) { throw std::runtime_error("bad setter"); }, 1.f, 1.f);
  Tween good = FloatTween(1.f, 1.f);
  Run(STEP);
  Log::SetTerminalEnabled(true);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad setter"));
  EXPECT_FALSE(bad.IsActive());
  EXPECT_TRUE(good.IsPlaying());
  Run(1.f);
  EXPECT_FLOAT_EQ(value, 1.f);
}

TEST_F(TweenTest, AnIdIsTweeningUntilItsLastTweenCompletes) {
  // A delayed call counts as a tween with an id too. It is gone at 0.5 seconds, the float tween at
  // 1.
  TweenManager::DelayedCall(0.5f, [] {}).SetId("Gameplay");
  FloatTween(1.f, 1.f).SetId("Gameplay");
  EXPECT_TRUE(TweenManager::IsTweeningId("Gameplay"));
  EXPECT_FALSE(TweenManager::IsTweeningId("Other"));
  Run(0.75f);
  EXPECT_TRUE(TweenManager::IsTweeningId("Gameplay"));  // the longer one still runs
  Run(0.5f);
  EXPECT_FALSE(TweenManager::IsTweeningId("Gameplay"));
}

// Killing by target skips the walk when no tween slot holds the target: the count must follow a
// target set twice, tweens killed and their slots taken again, and targets that share a count.
TEST_F(TweenTest, KillByTargetFollowsRetargetsAndReusedSlots) {
  // Only the addresses serve as targets; the bytes are never read. The extra 16 bytes keep the
  // third address inside the array.
  alignas(16) char targets[2 * 4096 + 16] = {};
  const void* a = &targets[0];
  const void* b = &targets[4096];  // counted together with a
  const void* c = &targets[2 * 4096];

  // The second SetTarget must take the tween off the first target, or killing by a would still
  // find it.
  FloatTween(1.f, 1.f).SetTarget(a).SetTarget(c);
  EXPECT_EQ(TweenManager::KillByTarget(a), 0);
  EXPECT_EQ(TweenManager::KillByTarget(b), 0);
  EXPECT_EQ(TweenManager::KillByTarget(c), 1);

  FloatTween(1.f, 1.f).SetTarget(b);
  // Made last and left alive while b's tween dies, so a shared count has to drop by one and not to
  // zero.
  FloatTween(1.f, 1.f).SetTarget(a);
  EXPECT_EQ(TweenManager::KillByTarget(b), 1);
  Run(STEP);  // the killed slots are freed
  for (int i = 0; i < 4; ++i) FloatTween(1.f, 1.f);  // and taken again, without a target
  EXPECT_EQ(TweenManager::KillByTarget(b), 0);
  // Only 0.25 of its one second has passed, so the tween on a is still there to be found after the
  // slots around it changed hands.
  EXPECT_EQ(TweenManager::KillByTarget(a), 1);
  Run(STEP);
  EXPECT_EQ(TweenManager::KillByTarget(a), 0);
  FloatTween(1.f, 1.f).SetTarget(a);
  EXPECT_EQ(TweenManager::KillByTarget(a), 1);
}
