/*
 * Checks how tweens behave when the frame loop drives them and when they are linked to a
 * GameObject. The base fixture fixes the step at a quarter second, so a linear tween of one second
 * moves a quarter of its way per frame. The tests then reset the engine, scale time to zero, and
 * destroy or disable the linked object, watching the tweened value and the callback counts.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/TweenFrameTest.h"
#include "tests/support/ProcessState.h"


using namespace engine;

namespace {

class TweenLinkTest : public TweenFrameTest {
 protected:
  // The tween reads and writes the fixture through this, so it must be gone before the fixture is.
  // The base TearDown sees to that by resetting the manager.
  Tween FloatTween(float end, float duration) {
    return TweenManager::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }

  float value = 0.f;
};

}  // namespace

TEST_F(TweenLinkTest, UpdatesOnceAFrameFromTheLoop) {
  FloatTween(1.f, 1.f);
  Frames(2);
  EXPECT_FLOAT_EQ(value, 0.5f);
  // After the loop's reset the tweens of the earlier run are gone and new ones run again.
  ResetProcessStateForTests();
  Application::UseFixedStep(0.25f);
  value = 0.f;
  Tween fresh = FloatTween(2.f, 1.f);
  // The first tween was only halfway. Had it survived the reset it would be counted here and would
  // also write to value.
  EXPECT_EQ(TweenManager::ActiveTweens(), 1);
  Frames(1);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_TRUE(fresh.IsPlaying());
}

TEST_F(TweenLinkTest, DelayedCallsUnderTimeScaleZero) {
  int game = 0, real = 0;
  TweenManager::DelayedCall(0.5f, [&] { ++game; }, false);
  TweenManager::DelayedCall(0.5f, [&] { ++real; }, true);
  Time::SetTimeScale(0.f);
  // Four frames are one second of unscaled time, enough for the 0.5 second call that ignores the
  // time scale. The other call has gained nothing and needs two more frames once the scale is back
  // to 1.
  Frames(4);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  Time::SetTimeScale(1.f);
  Frames(2);
  EXPECT_EQ(game, 1);
}

TEST_F(TweenLinkTest, DestroyingTheLinkedObjectKillsTheTween) {
  GameObject* go = GameObject::Create("piece");
  int kills = 0, completes = 0;
  Tween t = FloatTween(1.f, 1.f).SetLink(go).OnKill([&] { ++kills; }).OnComplete([&] { ++completes; });
  Frames(1);
  Destroy(go);
  Frames(1);  // destroyed at the end of this frame
  // Sampled after the destroying frame, since the tween may still take a step before the object
  // goes at the frame's end.
  float frozen = value;
  Frames(4);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(completes, 0);
  EXPECT_FLOAT_EQ(value, frozen);
  EXPECT_LT(value, 1.f);

  // Completing by id before the next update must not run callbacks on the destroyed object.
  GameObject* other = GameObject::Create("other");
  FloatTween(1.f, 1.f).SetId("Gameplay").SetLink(other).OnComplete([&] { ++completes; });
  DestroyImmediate(other);
  // The tween is still found and counted by its id, but its link is already dead, so it ends
  // without OnComplete.
  EXPECT_EQ(TweenManager::CompleteById("Gameplay"), 1);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(TweenManager::ActiveTweens(), 0);
}

TEST_F(TweenLinkTest, DisablingTheLinkedObjectFollowsTheLinkBehaviour) {
  struct Case {
    LinkBehaviour behaviour;
    bool active;
    bool playing;         // while off
    float valueWhileOff;  // after two frames off
    float valueAfterOn;   // after two more frames back on
  };
  // The value is 0.25 when the object goes off. A tween that keeps running reaches 0.75 after two
  // frames and 1 after two more. PauseOnDisable stays at 0.25 because enabling does not resume it,
  // while the last case resumes and ends at 0.25 + 0.5 = 0.75.
  const Case cases[] = {
      {LinkBehaviour::KillOnDestroy, true, true, 0.75f, 1.f},
      {LinkBehaviour::KillOnDisable, false, false, 0.25f, 0.25f},
      {LinkBehaviour::CompleteOnDisable, false, false, 1.f, 1.f},
      {LinkBehaviour::PauseOnDisable, true, false, 0.25f, 0.25f},
      {LinkBehaviour::PauseOnDisablePlayOnEnable, true, false, 0.25f, 0.75f},
  };
  for (const auto& c : cases) {
    TweenManager::Reset();
    value = 0.f;
    GameObject* go = GameObject::Create("owner");
    int completes = 0;
    Tween t = FloatTween(1.f, 1.f).SetLink(go, c.behaviour).OnComplete([&] { ++completes; });
    Frames(1);
    go->SetActive(false);
    Frames(2);
    EXPECT_EQ(t.IsActive(), c.active) << static_cast<int>(c.behaviour);
    EXPECT_EQ(t.IsPlaying(), c.playing) << static_cast<int>(c.behaviour);
    EXPECT_FLOAT_EQ(value, c.valueWhileOff) << static_cast<int>(c.behaviour);
    EXPECT_EQ(completes, c.behaviour == LinkBehaviour::CompleteOnDisable ? 1 : 0);
    go->SetActive(true);
    Frames(2);
    EXPECT_FLOAT_EQ(value, c.valueAfterOn) << static_cast<int>(c.behaviour);
    DestroyImmediate(go);
  }
}

