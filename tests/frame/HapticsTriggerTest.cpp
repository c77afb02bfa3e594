/*
 * Checks how a haptic request becomes a vibration, with a LocalVibrator standing in as the service
 * and recording what it is asked to play. A request goes through HapticsTrigger, reaches the
 * wrapper that an enabled AndroidTriggerHaptics component provides, and ends as an entry in the
 * recorder's list. Process-wide state is involved, so the fixture resets it around each of its
 * tests and a test must call Enable before it can expect vibrations from HapticsTrigger. The
 * remaining tests cover the argument checks of the effect factories and the vibration at the
 * manager's creation.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "frame/AndroidTriggerHaptics.h"
#include "frame/HapticsTrigger.h"
#include "frame/LocalVibrator.h"
#include "tests/support/ProcessState.h"

using engine::Application;

namespace {

class HapticsTriggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    // Time moves only 5 ms per frame, half the 10 ms cooldown that Trigger passes, so the tests
    // can land exactly inside or on the edge of it.
    Application::UseFixedStep(0.005f);
    vibrator = std::make_shared<LocalVibrator>();
    Vibrator::SetService(vibrator);
  }
  void TearDown() override {
    ResetProcessStateForTests();
    Vibrator::SetService(nullptr);
  }
  static void Enable() { engine::GameObject::Create("Haptics")->AddComponent<AndroidTriggerHaptics>(); }
  // Triggers with haptics on and the default cooldown.
  void Trigger(HapticKind kind) { HapticsTrigger::Trigger(kind, true, 0.01f, lastTime); }

  std::shared_ptr<LocalVibrator> vibrator;
  // Handed to each request as the time of the last accepted one; the cooldown is measured from
  // here, so it has to persist between calls within a test.
  float lastTime = 0.f;
};

TEST_F(HapticsTriggerTest, EachKindPlaysItsVibration) {
  Enable();
  struct Case {
    HapticKind kind;
    std::vector<int64_t> timings;
    std::vector<int> amplitudes;
  };
  // Timings are milliseconds paired with amplitudes by position, and amplitude 0 is a pause.
  // Success therefore plays 30 ms at 20, rests 10 ms, plays 30 ms at 50, rests 10 ms and ends with
  // 30 ms at 80; Failure is the same rhythm with the strengths falling.
  const std::vector<Case> cases{
      {HapticKind::SelectionChange, {30}, {25}},
      {HapticKind::ImpactLight, {35}, {30}},
      {HapticKind::ImpactMedium, {50}, {55}},
      {HapticKind::ImpactHeavy, {50}, {100}},
      {HapticKind::Warning, {50}, {150}},
      {HapticKind::Success, {30, 10, 30, 10, 30}, {20, 0, 50, 0, 80}},
      {HapticKind::Failure, {30, 10, 30, 10, 30}, {80, 0, 50, 0, 20}},
      // A number stored in a template that names no kind.
      {static_cast<HapticKind>(42), {50}, {Vibrator::DEFAULT_AMPLITUDE}},
  };
  for (const Case& c : cases) {
    vibrator->vibrations.clear();
    HapticsTrigger::PlayKind(c.kind);
    // Must be fatal: front() on an empty list would be undefined.
    ASSERT_EQ(vibrator->vibrations.size(), 1u) << static_cast<int>(c.kind);
    const LocalVibrator::Vibration& v = vibrator->vibrations.front();
    EXPECT_EQ(v.timings, c.timings) << static_cast<int>(c.kind);
    EXPECT_EQ(v.amplitudes, c.amplitudes) << static_cast<int>(c.kind);
    EXPECT_EQ(v.repeat, -1);
    EXPECT_FALSE(v.legacy);
  }
  vibrator->vibrations.clear();
  HapticsTrigger::PlayKind(HapticKind::None);
  EXPECT_TRUE(vibrator->vibrations.empty());
}

TEST_F(HapticsTriggerTest, BelowTheEffectsLevelTheLegacyCallsDropTheAmplitudes) {
  // The level has to be lowered before Enable, because the default amplitude and amplitude control
  // checked below reflect the level the component found.
  vibrator->apiLevel = 25;
  Enable();
  EXPECT_EQ(AndroidTriggerHaptics::defaultAmplitude, 0);
  EXPECT_FALSE(AndroidTriggerHaptics::HasAmplituideControl());
  HapticsTrigger::PlayKind(HapticKind::Success);
  HapticsTrigger::PlayKind(HapticKind::ImpactLight);
  ASSERT_EQ(vibrator->vibrations.size(), 2u);
  EXPECT_TRUE(vibrator->vibrations[0].legacy);
  EXPECT_EQ(vibrator->vibrations[0].timings, (std::vector<int64_t>{30, 10, 30, 10, 30}));
  EXPECT_TRUE(vibrator->vibrations[0].amplitudes.empty());
  EXPECT_EQ(vibrator->vibrations[0].repeat, -1);
  EXPECT_TRUE(vibrator->vibrations[1].legacy);
  EXPECT_EQ(vibrator->vibrations[1].timings, (std::vector<int64_t>{35}));
}

TEST_F(HapticsTriggerTest, TheCooldownCountsFromTheLastAcceptedRequestAlsoForNone) {
  Enable();
  Application::RunFrames(4);  // 20 ms in
  Trigger(HapticKind::ImpactLight);
  Application::Step();
  // Rejected at 25 ms, and it must not move lastTime: otherwise the request at 30 ms would be only
  // 5 ms after it and be dropped too. That one is accepted, so a gap equal to the cooldown is
  // enough.
  Trigger(HapticKind::ImpactLight);
  EXPECT_EQ(vibrator->vibrations.size(), 1u) << "5 ms after the first";
  Application::Step();
  Trigger(HapticKind::ImpactLight);
  EXPECT_EQ(vibrator->vibrations.size(), 2u) << "10 ms after the first";

  Application::RunFrames(4);
  Trigger(HapticKind::None);
  Application::Step();
  Trigger(HapticKind::ImpactLight);
  EXPECT_EQ(vibrator->vibrations.size(), 2u) << "None started a new cooldown";
}

TEST_F(HapticsTriggerTest, NothingReachesTheVibratorWhenSwitchedOffOrNotYetTaken) {
  // Lets 20 ms pass first, so the cooldown cannot be what keeps the request from vibrating.
  Application::RunFrames(4);
  Trigger(HapticKind::ImpactHeavy);
  EXPECT_TRUE(vibrator->vibrations.empty()) << "no wrapper enabled yet";
  EXPECT_FALSE(AndroidTriggerHaptics::HasVibrator());

  Enable();
  // Puts another 20 ms behind any earlier request, which leaves the false flag as the sole reason
  // for silence.
  Application::RunFrames(4);
  const float before = lastTime;
  HapticsTrigger::Trigger(HapticKind::ImpactHeavy, false, 0.01f, lastTime);
  EXPECT_TRUE(vibrator->vibrations.empty());
  EXPECT_FLOAT_EQ(lastTime, before) << "a request while off starts no cooldown";
  EXPECT_TRUE(AndroidTriggerHaptics::HasVibrator());
  EXPECT_TRUE(AndroidTriggerHaptics::HasAmplituideControl());
}

TEST(VibratorEffectTest, BadPatternsThrow) {
  // In order, the rejected cases are: two timings with one amplitude, an amplitude above 255, a
  // repeat index equal to the length, a negative timing and an amplitude of -2. The last line
  // shows the highest valid repeat index, 1 for two entries.
  EXPECT_THROW(Vibrator::Effect::Waveform({30, 10}, {20}, -1), std::invalid_argument);
  EXPECT_THROW(Vibrator::Effect::Waveform({30, 10}, {20, 300}, -1), std::invalid_argument);
  EXPECT_THROW(Vibrator::Effect::Waveform({30, 10}, {20, 0}, 2), std::invalid_argument);
  EXPECT_THROW(Vibrator::Effect::Waveform({-1}, -1), std::invalid_argument);
  EXPECT_THROW(Vibrator::Effect::OneShot(50, -2), std::invalid_argument);
  EXPECT_EQ(Vibrator::Effect::Waveform({30, 10}, {20, 0}, 1).repeat, 1);
}

}  // namespace

namespace {

TEST_F(HapticsTriggerTest, TheDebugFlagVibratesOnceWhenTheManagerIsCreated) {
  for (bool zib : {false, true}) {
    vibrator->vibrations.clear();
    engine::GameObject* go = engine::GameObject::Create("GameManager");
    // The object is switched off before the component is added, so the manager does not wake until
    // the flag has been set; waking is what vibrates.
    go->SetActive(false);
    GameManagerTestAccess::SetZib(*go->AddComponent<GameManager>(), zib);
    go->SetActive(true);
    ASSERT_EQ(vibrator->vibrations.size(), zib ? 1u : 0u) << zib;
    if (zib) {
      EXPECT_TRUE(vibrator->vibrations.front().legacy);
    }
    engine::DestroyImmediate(go);
    // Clears the manager's static state so that the second round can create a new one.
    GameManager::ResetStaticsForTests();
  }
}

}  // namespace
