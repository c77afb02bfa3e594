/*
 * Drives the state machine of Animator and the clip playback of Animation frame by frame, and
 * reads the results from the properties they animate, the state info, the log and a recording
 * component. Time moves by a fixed 0.1 s per step, so clip positions after a number of frames can
 * be worked out by hand. Clip events reach components by name through the static
 * AnimationEventTable, which the fixture fills before each test and clears afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEventTable.h"
#include "engine/anim/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "tests/support/ProcessState.h"

using namespace engine;

namespace {

// Records the calls that clip events make, in order. Hit takes no argument, while Say receives the
// event's string, so both forms of registered method are covered.
struct Listener : Component {
  ENGINE_COMPONENT(Listener)
 public:
  std::vector<std::string> calls;
  void Hit() { calls.push_back("Hit"); }
  void Say(const std::string& what) { calls.push_back("Say:" + what); }
};

std::shared_ptr<AnimationClip> Clip(const std::string& name, const std::string& property, float from, float to,
                                    float seconds, WrapMode wrap = WrapMode::Once) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->wrapMode = wrap;
  // A single straight line from `from` at time 0 to `to` at `seconds`, so the expected value at a
  // given time is plain proportion.
  clip->tracks.push_back({"", property, Curve::Linear(0.f, from, seconds, to)});
  return clip;
}

class AnimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    Application::UseFixedStep(0.1f);
    AnimationEventTable::Register("Hit", &Listener::Hit);
    AnimationEventTable::Register("Say", &Listener::Say);
  }
  void TearDown() override {
    AnimationEventTable::Unregister("Hit");
    AnimationEventTable::Unregister("Say");
    ResetProcessStateForTests();
  }

  // Idle -> Open on trigger "Open"; Open -> Idle when "Closed" is true; Any -> Hurt when hp < 1.
  static AnimatorControllerPtr Controller() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Open", AnimatorControllerParameterType::Trigger},
                     {"Closed", AnimatorControllerParameterType::Bool},
                     {"hp", AnimatorControllerParameterType::Float, 3.f}};
    AnimatorControllerLayer base;
    base.name = "Base";
    // Idle holds x at 0, so movement seen in the tests comes from the Open clip.
    base.states = {{"Idle", Clip("idle", "localPosition.x", 0.f, 0.f, 1.f, WrapMode::Loop)},
                   {"Open", Clip("open", "localPosition.x", 0.f, 10.f, 1.f)},
                   {"Hurt", nullptr}};
    base.transitions = {
        {"Idle", "Open", {{AnimatorConditionMode::If, "Open"}}},
        {"Open", "Idle", {{AnimatorConditionMode::If, "Closed"}}, true, 1.f},
        {"", "Hurt", {{AnimatorConditionMode::Less, "hp", 1.f}}},
    };
    c->layers = {base};
    return c;
  }
};

TEST_F(AnimTest, TriggersAndParametersMoveTheStateMachine) {
  GameObject* go = GameObject::Create("door");
  auto* animator = go->AddComponent<Animator>();
  animator->runtimeAnimatorController = Controller();
  Application::Step();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  animator->SetTrigger("Open");
  Application::Step();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  Application::Step();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open")) << "the trigger was used up";
  // The first step entered Open at time 0 and the second advanced it by 0.1 s, so x is 10 * 0.1 =
  // 1.
  EXPECT_NEAR(go->transform()->localPosition().x, 1.f, 1e-4f);

  // Closed only counts once the opening has played to its end.
  animator->SetBool("Closed", true);
  // Open stands at 0.1 s here. Five steps bring it to 0.6 s, short of the end, and the next five
  // carry it past 1 s, where the exit time lets Closed act.
  Application::RunFrames(5);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  Application::RunFrames(5);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  animator->SetFloat("hp", 0.5f);
  Application::Step();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hurt"));
  Application::Step();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hurt")) << "any-state does not re-enter itself";

  go->SetActive(false);
  go->SetActive(true);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "re-enabled: back to the defaults";
  // Were hp still 0.5, the any-state transition would lead straight back to Hurt on the next step.
  EXPECT_FLOAT_EQ(animator->GetFloat("hp"), 3.f);
}

TEST_F(AnimTest, PlayJumpsToAStateAtANormalisedTime) {
  GameObject* go = GameObject::Create("door");
  auto* animator = go->AddComponent<Animator>();
  animator->runtimeAnimatorController = Controller();
  animator->Play("Open", 0, 0.5f);
  // Play applies the pose at once, without a Step: half of the way from 0 to 10 is 5.
  EXPECT_NEAR(go->transform()->localPosition().x, 5.f, 1e-4f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
  LogCapture log;
  animator->Play("Missing");
  animator->SetTrigger("Nope");
  EXPECT_TRUE(log.Contains("'Missing'"));
  EXPECT_TRUE(log.Contains("'Nope'"));
}

TEST_F(AnimTest, ClipEventsCallRegisteredMethodsOncePerPass) {
  GameObject* go = GameObject::Create("hand");
  auto* listener = go->AddComponent<Listener>();
  auto clip = Clip("tap", "localScale.x", 1.f, 2.f, 1.f, WrapMode::Loop);
  clip->events = {{0.f, "Hit", 0.f, 0, ""}, {0.55f, "Say", 0.f, 0, "hello"}};
  auto* animation = go->AddComponent<Animation>();
  animation->AddClip(clip);
  ASSERT_TRUE(animation->Play("tap"));
  // Nine steps of 0.1 s pass 0.55 s but stay short of the end at 1 s, so both events are due once.
  Application::RunFrames(9);
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"Hit", "Say:hello"}));
  Application::RunFrames(2);
  EXPECT_EQ(listener->calls.back(), "Hit") << "the loop's next pass starts with its time-0 event";

  LogCapture log;
  clip->events = {{0.2f, "Unknown", 0.f, 0, ""}};
  // Stop comes first because Play on a clip that is already playing does not rewind it.
  animation->Stop();
  animation->Play("tap");
  Application::RunFrames(3);
  EXPECT_TRUE(log.Contains("'Unknown'"));
}

TEST_F(AnimTest, OnceClipStopsOnItsLastFrame) {
  GameObject* go = GameObject::Create("panel");
  auto* group = go->AddComponent<CanvasGroup>();
  auto* animation = go->AddComponent<Animation>();
  animation->AddClip(Clip("fade", "alpha", 1.f, 0.f, 0.5f));
  EXPECT_FALSE(animation->Play("missing"));
  animation->Play("fade");
  Application::RunFrames(2);
  animation->Play("fade");
  // After 0.2 s of a 0.5 s fade alpha is 1 - 0.2 / 0.5 = 0.6; a rewind would have shown 1.
  EXPECT_NEAR(group->alpha, 0.6f, 1e-4f) << "playing it again does not rewind";
  EXPECT_TRUE(animation->IsPlaying("fade"));
  // Six steps make 0.6 s, past the clip's 0.5 s, so it has stopped and alpha keeps the final
  // value.
  Application::RunFrames(4);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_FLOAT_EQ(group->alpha, 0.f);
}

}  // namespace
