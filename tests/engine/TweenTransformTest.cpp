/*
 * Runs the Transform shortcuts of the tween system on real game objects and checks where the
 * transform is between frames and at the end. Tests create an object, start tweens on its
 * transform and move time with Frames; a one-second tween takes four frames here unless a test
 * sets another fixed step. PunchWave and TweenPath are also called directly, since their values
 * can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "tests/engine/TweenFrameTest.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPath.h"

using namespace engine;

namespace {

// Adds nothing to the shared fixture; it only gives these tests their own suite name.
class TweenTransformTest : public TweenFrameTest {};

}  // namespace

TEST_F(TweenTransformTest, TransformShortcutsReachTheirEnds) {
  GameObject* go = GameObject::Create("mover");
  Transform* t = go->transform();
  t->SetLocalScale(Vector3(2.f, 3.f, 4.f));
  // 350 to 30 degrees is a turn of 40 the short way, so the first of four frames adds 10 and lands
  // on 360, which reads as 0.
  t->SetLocalEulerAngles(Vector3(0.f, 0.f, 350.f));
  TransformTweens::Move(t, Vector3(4.f, -2.f, 0.f), 1.f).SetEase(Ease::Linear);
  TransformTweens::Scale(t, 0.5f, 1.f);
  TransformTweens::LocalRotate(t, Vector3(0.f, 0.f, 30.f), 1.f).SetEase(Ease::Linear);
  Frames(1);
  EXPECT_FLOAT_EQ(t->position().x, 1.f);
  // The shortest way from 350 degrees to 30 passes through 0, not through 180.
  EXPECT_NEAR(t->localEulerAngles().z, 0.f, 1e-3f);
  Frames(3);
  EXPECT_EQ(t->position(), Vector3(4.f, -2.f, 0.f));
  EXPECT_EQ(t->localScale(), Vector3(0.5f, 0.5f, 0.5f));  // one number: an absolute uniform scale
  EXPECT_NEAR(t->localEulerAngles().z, 30.f, 1e-3f);
  // Finished tweens no longer count for their target.
  EXPECT_EQ(TweenManager::KillByTarget(t), 0);

  // The single number given to From applies to all three axes. Halfway from 1 to 1.25 is 1.125.
  TransformTweens::Scale(t, 1.25f, 1.f).SetEase(Ease::Linear).From(1);
  EXPECT_EQ(t->localScale(), Vector3::one);
  Frames(2);
  EXPECT_EQ(t->localScale(), Vector3(1.125f, 1.125f, 1.125f));
  TweenManager::KillByTarget(t);

  TransformTweens::LocalMoveY(t, 10.f, 1.f).SetEase(Ease::Linear);
  TransformTweens::LocalMoveX(t, 0.f, 1.f).SetEase(Ease::Linear);
  Frames(2);
  // Continues from the position that Move reached: y goes from -2 to 10 and is 4 halfway, x goes
  // from 4 to 0 and is 2.
  EXPECT_FLOAT_EQ(t->localPosition().y, 4.f);  // each axis tweens on its own
  EXPECT_FLOAT_EQ(t->localPosition().x, 2.f);
  EXPECT_EQ(TweenManager::KillByTarget(t), 2);
}

TEST_F(TweenTransformTest, PunchAndShakeReturnToRest) {
  GameObject* go = GameObject::Create("bouncer");
  Transform* t = go->transform();
  t->SetLocalPosition(Vector3(1.f, 1.f, 0.f));
  // A quarter-second step would jump over the whole punch. With 0.01 the 60 frames below cover 0.6
  // seconds, longer than both the 0.25 punch and the 0.5 shake.
  Application::UseFixedStep(0.01f);
  TransformTweens::PunchScale(t, Vector3(0.2f, -0.2f, 0.f), 0.25f, 0, 1.5f).SetEase(Ease::Linear);
  TransformTweens::ShakePosition(t, 0.5f, 0.3f, 10, 90.f, true).SetEase(Ease::Linear);
  float widest = 0.f, furthest = 0.f;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    widest = std::fmax(widest, t->localScale().x);
    furthest = std::fmax(furthest, Vector3::Distance(t->localPosition(), Vector3(1.f, 1.f, 0.f)));
    // The punch on y is negative and has no vibrato to swing back, so y may never rise above rest.
    EXPECT_LE(t->localScale().y, 1.f + 1e-6f);
    EXPECT_FLOAT_EQ(t->localPosition().z, 0.f);
  }
  EXPECT_NEAR(widest, 1.2f, 1e-3f);  // no vibrato: one swing out to the full punch and back
  EXPECT_GT(furthest, 0.1f);
  // The shake moves x and y by at most 0.3 each, so the farthest point is on the diagonal, about
  // 0.424.
  EXPECT_LE(furthest, 0.3f * std::sqrt(2.f) + 1e-4f);
  EXPECT_EQ(t->localScale(), Vector3::one);
  EXPECT_EQ(t->localPosition(), Vector3(1.f, 1.f, 0.f));

  // A vibrating punch swings to the other side by elasticity and decays.
  EXPECT_NEAR(TransformTweens::PunchWave(0.025f, 10, 1.f), 0.975f, 1e-4f);
  // The size of the swing fades linearly, 1 - 0.075 = 0.925, and the swing to the other side is
  // multiplied by the elasticity: -0.4625.
  EXPECT_NEAR(TransformTweens::PunchWave(0.075f, 10, 0.5f), -0.5f * 0.925f, 1e-4f);
}

TEST_F(TweenTransformTest, PathsGoThroughTheirWaypointsAtConstantSpeed) {
  TweenPath line({Vector3(0.f, 0.f, 0.f), Vector3(1.f, 0.f, 0.f), Vector3(1.f, 3.f, 0.f)}, PathType::Linear);
  // The segments are 1 and 3 long. Evaluate takes a share of the length, so 0.25 is the corner and
  // 0.625 is 2.5 units along, 1.5 up the second segment.
  EXPECT_FLOAT_EQ(line.length(), 4.f);
  EXPECT_EQ(line.Evaluate(0.25f), Vector3(1.f, 0.f, 0.f));
  EXPECT_EQ(line.Evaluate(0.625f), Vector3(1.f, 1.5f, 0.f));

  TweenPath curve({Vector3(0.f, 0.f, 0.f), Vector3(2.f, 2.f, 0.f), Vector3(4.f, 0.f, 0.f)}, PathType::CatmullRom, 20);
  EXPECT_NEAR(Vector3::Distance(curve.Evaluate(0.5f), Vector3(2.f, 2.f, 0.f)), 0.f, 1e-3f);  // symmetric: the middle waypoint
  EXPECT_GT(curve.length(), std::sqrt(8.f) * 2.f);  // longer than the straight segments
  EXPECT_EQ(curve.Evaluate(1.f), Vector3(4.f, 0.f, 0.f));

  GameObject* go = GameObject::Create("flyer");
  Transform* t = go->transform();
  Vector3 seen;
  // The transform's own position is the first point of the path and is not listed, so this is the
  // same curve as above and passes its middle waypoint after two of the four frames.
  TransformTweens::Path(t, {Vector3(2.f, 2.f, 0.f), Vector3(4.f, 0.f, 0.f)}, 1.f, PathType::CatmullRom, 20)
      .SetEase(Ease::Linear)
      .OnUpdate([&] { seen = t->position(); });
  Frames(2);
  EXPECT_NEAR(Vector3::Distance(seen, Vector3(2.f, 2.f, 0.f)), 0.f, 1e-3f);
  Frames(2);
  EXPECT_EQ(t->position(), Vector3(4.f, 0.f, 0.f));
}

TEST_F(TweenTransformTest, ATweenWhoseTransformIsDestroyedStopsQuietly) {
  GameObject* go = GameObject::Create("gone");
  Tween t = TransformTweens::Move(go->transform(), Vector3(5.f, 0.f, 0.f), 1.f);
  Frames(1);
  // Destroyed with the tween a quarter done; the following frames must end the tween without
  // touching the transform.
  DestroyImmediate(go);
  Frames(2);
  EXPECT_FALSE(t.IsActive());
  EXPECT_THROW(TransformTweens::Move(nullptr, Vector3::zero, 1.f), std::invalid_argument);
}
