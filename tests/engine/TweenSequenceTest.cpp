/*
 * Checks sequences, which place tweens, gaps and callbacks on one timeline. The manager is stepped
 * directly with fixed quarter-second updates, without a frame loop. Tweens write to the fixture's
 * two floats and callbacks append to its log, so a test can check both the values at a given time
 * and the exact order of events. Looping, nesting, killing, completing and time scaling are
 * covered in turn.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

constexpr float STEP = 0.25f;

class TweenSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override { TweenManager::Reset(); }
  void TearDown() override { TweenManager::Reset(); }

  // Rounds up to whole steps, so 0.5 seconds makes two updates and 0.3 would too. The small margin
  // guards against an extra step when the sum lands on the limit.
  static void Run(float seconds) {
    for (float t = 0.f; t < seconds - 1e-6f; t += STEP) TweenManager::Update(STEP, STEP);
  }
  // Keeps a reference to target, which therefore has to outlive the tween. The fixture's floats
  // do, because TearDown resets the manager first.
  Tween Linear(float& target, float end, float duration) {
    return TweenManager::To([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  std::function<void()> Note(std::string text) {
    return [this, text] { log.push_back(text); };
  }

  float a = 0.f;
  float b = 0.f;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(TweenSequenceTest, CallbacksAndNestedTweensRunInTimelineOrder) {
  // Join starts b together with a at 0, so b ends at 0.5 and a at 1. The interval then runs from 1
  // to 1.5, where "end" fires. InsertCallback uses an absolute time and does not move what is
  // appended after it.
  Sequence s = TweenManager::CreateSequence();
  s.AppendCallback(Note("begin"))
      .Append(Linear(a, 1.f, 1.f).OnStart(Note("a start")).OnComplete(Note("a done")))
      .Join(Linear(b, 1.f, 0.5f).OnStart(Note("b start")).OnComplete(Note("b done")))
      .InsertCallback(0.25f, Note("quarter"))
      .AppendInterval(0.5f)
      .AppendCallback(Note("end"))
      .OnStart(Note("seq start"))
      .OnComplete(Note("seq done"));
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 1.f);
  Run(1.f);
  EXPECT_EQ(log, (std::vector<std::string>{"seq start", "begin", "a start", "b start", "quarter", "b done", "a done",
                                           "end", "seq done"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, AppendedTweensChainOnOneValueAndPrependShiftsAll) {
  Sequence s = TweenManager::CreateSequence();
  // The gap goes in front and shifts both tweens, so they run from 0.5 to 1.5 and from 1.5 to 2.5.
  s.Append(Linear(a, 1.f, 1.f)).Append(Linear(a, 3.f, 1.f)).PrependInterval(0.5f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(a, 0.f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  Run(1.f);
  // At time 2 the second tween is halfway from 1 to 3. Had it taken its start value when it was
  // built, it would run from 0 and read 1.5.
  EXPECT_FLOAT_EQ(a, 2.f);  // the second starts where the first ended
  Run(0.5f);
  EXPECT_FLOAT_EQ(a, 3.f);

  // A nested tween's own delay moves it along the timeline.
  TweenManager::Reset();
  a = 0.f;
  Sequence d = TweenManager::CreateSequence().Append(Linear(a, 1.f, 1.f).SetDelay(0.5f));
  EXPECT_FLOAT_EQ(d.Duration(), 1.5f);
}

TEST_F(TweenSequenceTest, YoyoAndRestartLoops) {
  int calls = 0;
  Sequence yoyo = TweenManager::CreateSequence()
                      .Append(Linear(a, 1.f, 1.f))
                      .Append(Linear(b, 2.f, 1.f))
                      .InsertCallback(0.5f, [&] { ++calls; })
                      .SetLoops(2, LoopType::Yoyo);
  // One pass lasts 2 seconds, so at 2.5 the way back has reached timeline position 1.5, where a is
  // still at its end and b is half done.
  Run(2.5f);
  EXPECT_FLOAT_EQ(a, 1.f);
  EXPECT_FLOAT_EQ(b, 1.f);  // halfway back
  Run(1.f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(a, 0.f);
  EXPECT_FLOAT_EQ(b, 0.f);
  EXPECT_EQ(calls, 2);  // crossed once each way
  EXPECT_FALSE(yoyo.IsActive());

  TweenManager::Reset();
  a = 0.f;
  log.clear();
  Sequence restart = TweenManager::CreateSequence()
                         .Append(Linear(a, 4.f, 1.f).OnComplete(Note("tween")))
                         .AppendCallback(Note("callback"))
                         .SetLoops(3)
                         .OnStepComplete(Note("loop"));
  // A quarter into the second pass, a has been put back to 0 and has climbed to 4 * 0.25 = 1.
  Run(1.25f);
  EXPECT_FLOAT_EQ(a, 1.f);  // rewound and replaying
  Run(1.75f);
  // Each of the three passes logs "tween", "callback" and "loop" in that order, so entries 3 and 5
  // belong to the second pass.
  EXPECT_EQ(log.size(), 9u);
  EXPECT_EQ(log[3], "tween");
  EXPECT_EQ(log[5], "loop");
  EXPECT_FALSE(restart.IsActive());
}

TEST_F(TweenSequenceTest, NestedSequencesPlayEveryLoop) {
  int inner = 0;
  Sequence child = TweenManager::CreateSequence()
                       .Append(Linear(a, 1.f, 0.5f))
                       .AppendCallback([&] { ++inner; })
                       .SetLoops(3);
  Sequence parent = TweenManager::CreateSequence().AppendCallback(Note("first")).Append(child).AppendCallback(Note("last"));
  // The child counts with all its loops: 3 * 0.5 seconds. The callbacks around it take no time.
  EXPECT_FLOAT_EQ(parent.Duration(), 1.5f);
  Run(0.75f);
  EXPECT_EQ(inner, 1);
  EXPECT_FLOAT_EQ(a, 0.5f);  // rewound into its second loop
  // Completing must still play the loops that are left, so the inner callback runs two more times
  // before "last".
  parent.Complete();
  EXPECT_EQ(inner, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "last"}));
}

TEST_F(TweenSequenceTest, KillAndCompleteReachTheChildren) {
  Tween child = Linear(a, 1.f, 1.f).OnKill(Note("child kill"));
  Sequence s = TweenManager::CreateSequence().Append(child).AppendCallback(Note("callback")).OnKill(Note("seq kill"));
  Run(0.25f);
  EXPECT_TRUE(child.IsActive());
  child.Kill();  // a nested tween answers to its sequence only
  EXPECT_TRUE(child.IsActive());
  s.Kill();
  EXPECT_FALSE(child.IsActive());
  // The sequence reports its kill before its child does, and "callback" is absent because its time
  // of 1 second was never reached.
  EXPECT_EQ(log, (std::vector<std::string>{"seq kill", "child kill"}));

  log.clear();
  a = 0.f;
  Sequence c = TweenManager::CreateSequence()
                   .Append(Linear(a, 1.f, 1.f).OnComplete(Note("child done")))
                   .AppendCallback(Note("callback"))
                   .OnComplete(Note("seq done"));
  Run(0.25f);
  // Complete runs what is left of the timeline in order, so the skipped callback fires between the
  // child's completion and the sequence's own.
  c.Complete();
  EXPECT_FLOAT_EQ(a, 1.f);
  EXPECT_EQ(log, (std::vector<std::string>{"child done", "callback", "seq done"}));
}

// A tween can belong to one sequence only, and a sequence cannot contain itself; both are logic
// errors. A tween that has already been killed is rejected as a bad argument.
TEST_F(TweenSequenceTest, BadInsertsThrow) {
  Tween t = Linear(a, 1.f, 1.f);
  Sequence s = TweenManager::CreateSequence().Append(t);
  EXPECT_THROW(TweenManager::CreateSequence().Append(t), std::logic_error);
  EXPECT_THROW(s.Append(s), std::logic_error);
  Tween dead = Linear(b, 1.f, 1.f);
  dead.Kill();
  EXPECT_THROW(s.Append(dead), std::invalid_argument);
}

TEST_F(TweenSequenceTest, SequenceTimeScaleCanBeTweened) {
  Sequence s = TweenManager::CreateSequence().Append(Linear(a, 10.f, 10.f));
  TweenManager::TimeScaleTo(s, 5.f, 1.f).SetEase(Ease::Linear);
  Run(1.f);  // the sequence steps first, at scales 1, 2, 3 and 4
  // The four steps advanced a by 0.25 * (1 + 2 + 3 + 4) = 2.5. Were the scale tween updated first,
  // the scales would be 2 to 5 and a would be 3.5.
  EXPECT_FLOAT_EQ(s.timeScale(), 5.f);
  float before = a;
  Run(1.f);
  // At the final scale one second adds 5, giving 7.5, still short of the tween's end at 10, so the
  // end does not cut the result.
  EXPECT_FLOAT_EQ(a, before + 5.f);
}
