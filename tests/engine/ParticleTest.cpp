/*
 * Steps a particle system through fixed 0.1 s frames and checks its particle count, play state and
 * collected quads. The fixture resets process state around each test, and most tests build their
 * system with one shared helper that adds a single burst. Settings go in before the first frame,
 * and elapsed time is then counted in frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/ProcessState.h"

using namespace engine;

namespace {

class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    Application::UseFixedStep(0.1f);
  }
  void TearDown() override { ResetProcessStateForTests(); }

  // One burst of `count` at time 0, lifetime 1 s, no rate, not looping.
  static ParticleSystem* Burst(GameObject* go, int count) {
    auto* ps = go->AddComponent<ParticleSystem>();
    // Off, so a test can change more settings after this helper returns and choose itself when to
    // call Play().
    ps->main.playOnAwake = false;
    ps->main.loop = false;
    ps->main.duration = 0.5f;
    ps->main.startLifetime = 1.f;
    ps->main.startSpeed = 0.f;
    ps->emission.rateOverTime = 0.f;
    ps->emission.bursts = {{0.f, count, 1, 0.01f, 1.f}};
    ps->randomSeed = 7;
    return ps;
  }
};

TEST_F(ParticleTest, BurstEmitsThenParticlesDieAndTheSystemStops) {
  GameObject* go = GameObject::Create("fx");
  ParticleSystem* ps = Burst(go, 12);
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  Application::Step();
  EXPECT_EQ(ps->particleCount(), 12);
  // Six frames make 0.6 s: past the 0.5 s duration, but short of the 1 s lifetime.
  Application::RunFrames(5);
  EXPECT_FALSE(ps->isEmitting()) << "past its duration";
  EXPECT_TRUE(ps->isPlaying()) << "particles still alive";
  Application::RunFrames(6);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, StopActionDestroyRemovesTheObjectOnceEmpty) {
  GameObject* go = GameObject::Create("fx");
  ParticleSystem* ps = Burst(go, 3);
  ps->main.stopAction = ParticleSystemStopAction::Destroy;
  ps->Play();
  // The handle turns false once the object is destroyed, so the check at the end need not touch
  // the raw pointer.
  Ref<GameObject> handle(go);
  Application::RunFrames(5);
  // Stopped at 0.5 s with the burst still alive; seven more frames reach 1.2 s, past the 1 s
  // lifetime.
  ps->Stop();
  EXPECT_TRUE(handle) << "waits for its particles";
  Application::RunFrames(7);
  EXPECT_FALSE(handle);
}

TEST_F(ParticleTest, LoopingRateAndRepeatedBurstsEmitOnSchedule) {
  GameObject* go = GameObject::Create("fx");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.duration = 1.f;
  // Longer than the two seconds simulated, so no particle dies and the counts simply add up.
  ps->main.startLifetime = 10.f;
  ps->emission.rateOverTime = 10.f;
  ps->emission.bursts = {{0.25f, 5, 2, 0.5f, 1.f}};
  ps->randomSeed = 3;
  Application::Step();  // Awake plays it; the first frame covers 0 .. 0.1
  EXPECT_EQ(ps->particleCount(), 1);
  // The bursts fall at 0.25 s and 0.75 s.
  Application::RunFrames(9);  // one second: 10 by rate, 2 bursts of 5
  EXPECT_EQ(ps->particleCount(), 20);
  Application::RunFrames(10);  // the loop starts over, bursts included
  EXPECT_EQ(ps->particleCount(), 40);
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_TRUE(ps->isPlaying()) << "plays on awake again when re-enabled";
}

TEST_F(ParticleTest, QuadsFollowGravityColourAndSizeOverLife) {
  GameObject* go = GameObject::Create("fx");
  go->transform()->SetPosition({100.f, 200.f, 0.f});
  ParticleSystem* ps = Burst(go, 1);
  ps->main.gravityModifier = 1.f;
  ps->main.startSize = 10.f;
  ps->main.startColor = Color(1.f, 0.f, 0.f, 1.f);
  // With no shape and zero start speed, gravity alone moves the particle, so x must stay at 100.
  ps->shape.enabled = false;
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = Gradient::FromTo(Color(1.f, 1.f, 1.f, 1.f), Color(1.f, 1.f, 1.f, 0.f));
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.size = Curve::Linear(0.f, 1.f, 1.f, 0.f);
  ps->Play();
  Application::RunFrames(6);  // emitted in the first frame, 0.5 s old now
  std::vector<ParticleQuad> quads;
  ps->CollectQuads(quads);
  ASSERT_EQ(quads.size(), 1u);
  // Halfway through a 1 s life, alpha has faded from 1 to 0.5 and size is 10 * 0.5 = 5. The white
  // gradient multiplies the red start colour and leaves it red.
  EXPECT_NEAR(quads[0].color.a, 0.5f, 1e-4f);
  EXPECT_NEAR(quads[0].color.r, 1.f, 1e-4f);
  EXPECT_NEAR(quads[0].color.g, 0.f, 1e-4f);
  EXPECT_NEAR(quads[0].size, 5.f, 1e-3f);
  EXPECT_NEAR(quads[0].position.x, 100.f, 1e-3f);
  EXPECT_LT(quads[0].position.y, 200.f);
}

TEST_F(ParticleTest, CopiesTakeSettingsNotParticles) {
  GameObject* go = GameObject::Create("fx");
  ParticleSystem* ps = Burst(go, 4);
  ps->Play();
  Application::Step();
  GameObject* copy = Instantiate(go);
  auto* other = copy->GetComponent<ParticleSystem>();
  EXPECT_EQ(other->particleCount(), 0);
  // The copied playOnAwake is false, so the copy does not start by itself either.
  EXPECT_FALSE(other->isPlaying());
  EXPECT_EQ(other->emission.bursts.size(), 1u);
}

}  // namespace
