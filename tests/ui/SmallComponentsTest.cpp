/*
 * Checks four small UI parts, each on objects built by the test or on the game's own UI: the click
 * feedback of a button, the fading unselect panel, the spawned particle effects and the screen
 * blocker. Time moves only when a test steps the application, so a test acts, steps and then reads
 * the result. Sounds are counted from a recording output, and the counts add up over a whole test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/Input.h"
#include "engine/ScriptedInput.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/SoundManager.h"
#include "ui/ButtonFX.h"
#include "ui/UIBlocker.h"
#include "ui/UIEffects.h"
#include "ui/UnselectPanel.h"

namespace {

using engine::Application;
using Kind = engine::RecordingAudioOutput::Kind;

class SmallComponentsTest : public uitest::UITestBase {
 protected:
  // A sound manager that knows only the click sound.
  static void MakeSoundManager() {
    // The child with its source and clip is complete before the SoundManager is added to the root.
    // The clip is 0.1 s of silence, which is enough because the tests count starts.
    engine::GameObject* root = engine::GameObject::Create("SoundManager");
    auto* source = engine::GameObject::Create("WetClick", root->transform())->AddComponent<engine::AudioSource>();
    source->clip = engine::AudioSynth::MakeClip("WetClick", engine::AudioSynth::Silence(0.1f));
    root->AddComponent<SoundManager>();
  }
  // Without a parent the button becomes a top-level object.
  static engine::Button* MakeButton(engine::GameObject* parent = nullptr) {
    engine::GameObject* go =
        engine::GameObject::CreateWith<engine::RectTransform>("Button", parent ? parent->transform() : nullptr);
    go->AddComponent<engine::Image>();
    return go->AddComponent<engine::Button>();
  }
  // A member of the fixture, so it exists before the test body makes any sound and starts empty
  // for each test.
  engine::RecordingAudioOutput output;
};

TEST_F(SmallComponentsTest, ButtonFeedbackSoundsOnEveryClickWhileEnabledAndOnlyOnce) {
  MakeSoundManager();
  engine::Button* button = MakeButton();
  auto* fx = button->gameObject()->AddComponent<UI::ButtonFX>();
  Application::Step();

  button->Press();
  Application::Step();
  EXPECT_EQ(output.Count(Kind::Start, "WetClick"), 1);
  // Guards the next line, since back() on an empty list is undefined.
  ASSERT_FALSE(output.records.empty());
  EXPECT_NEAR(output.records.back().settings.gain, 0.25f, 1e-5f);

  // A second click one fixed step later gives its own feedback: there is no cool-down.
  button->Press();
  Application::Step();
  EXPECT_EQ(output.Count(Kind::Start, "WetClick"), 2);

  // Disabled: no feedback. Enabled again: one feedback per click, not two.
  fx->SetEnabled(false);
  button->Press();
  Application::Step();
  EXPECT_EQ(output.Count(Kind::Start, "WetClick"), 2);
  fx->SetEnabled(true);
  button->Press();
  Application::Step();
  // A feedback that subscribed a second time on being enabled would bring the count from 2 to 4
  // here.
  EXPECT_EQ(output.Count(Kind::Start, "WetClick"), 3);

  // A copy listens to its own button only.
  engine::GameObject* copy = engine::Instantiate(button->gameObject());
  Application::Step();
  copy->GetComponent<engine::Button>()->Press();
  Application::Step();
  // Only the copy was pressed, so one more start is expected. If the original reacted to it too,
  // the count would be 5.
  EXPECT_EQ(output.Count(Kind::Start, "WetClick"), 4);
}

TEST_F(SmallComponentsTest, UnselectPanelFadesInAndOutOnTheFixedStepAndReportsPressesOnlyWhileActive) {
  engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Unselect");
  auto* image = go->AddComponent<engine::Image>();
  // The alpha of 0.6 set before the first showing is the value that each fade-in has to end on.
  image->color = engine::Color{0.f, 0.f, 0.f, 0.6f};
  auto* panel = go->AddComponent<UI::UnselectPanel>();
  panel->image = image;
  go->SetActive(false);
  int unselects = 0;
  engine::PointerEventData press;

  // A press with nobody listening, or while not active, raises nothing.
  panel->OnPointerDown(press);
  panel->OnUnselect.Subscribe([&unselects] { ++unselects; });
  panel->OnPointerDown(press);
  EXPECT_EQ(unselects, 0);

  panel->Show();
  EXPECT_TRUE(panel->IsActive());
  EXPECT_TRUE(go->activeSelf());
  // Show makes the image fully transparent at once, before any step has run.
  EXPECT_FLOAT_EQ(image->color.a, 0.f);
  uitest::UITestBase::RunSeconds(0.1f);  // half way, in-quad: a quarter of the alpha
  // Half of the 0.2 s fade squared is 0.25, and 0.25 x 0.6 gives 0.15. The alpha climbs by about 3
  // per second at this point, so the tolerance allows for roughly 7 ms.
  EXPECT_NEAR(image->color.a, 0.15f, 0.02f);
  // Adds up to 0.22 s, just past the end of the fade, so the exact final alpha can be expected.
  uitest::UITestBase::RunSeconds(0.12f);
  EXPECT_FLOAT_EQ(image->color.a, 0.6f);
  panel->OnPointerDown(press);
  EXPECT_EQ(unselects, 1);

  // Hidden: no longer active at once, the object stays for the 0.1 s fade.
  panel->Hide();
  // IsActive and the object's own active flag part ways here: presses stop counting at once, while
  // the object stays on until the fade is over.
  EXPECT_FALSE(panel->IsActive());
  panel->OnPointerDown(press);
  EXPECT_EQ(unselects, 1);
  uitest::UITestBase::RunSeconds(0.06f);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_GT(image->color.a, 0.f);
  // Now 0.12 s after the hide, past the 0.1 s fade.
  uitest::UITestBase::RunSeconds(0.06f);
  EXPECT_FALSE(go->activeSelf());

  // Shown again it fades up to the colour of its first showing, not to the faded one.
  panel->Show();
  uitest::UITestBase::RunSeconds(0.22f);
  EXPECT_FLOAT_EQ(image->color.a, 0.6f);
}

TEST_F(SmallComponentsTest, EffectsPlayUnderTheirParentOrTheRootAndGoAfterTheirDuration) {
  engine::GameObject* holder = engine::GameObject::Create("Effects");
  auto* effects = holder->AddComponent<UI::UIEffects>();
  engine::GameObject* root = engine::GameObject::Create("Root");
  effects->Root = root->transform();
  engine::GameObject* fxTemplate = engine::GameObject::Create("Pop");
  // The template stays inactive, so the spawned copies have to be switched on, which is checked on
  // the first one below.
  fxTemplate->SetActive(false);
  effects->PopOutFX = fxTemplate->AddComponent<engine::ParticleSystem>();
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  engine::GameObject* gone = engine::GameObject::Create("Gone");

  effects->SpawnFX(effects->PopOutFX.Get(), {10.f, 20.f, 0.f}, nullptr, 5.f);
  effects->SpawnFX(effects->PopOutFX.Get(), {30.f, 40.f, 0.f}, parent->transform(), 1.f);
  engine::DestroyImmediate(gone);
  effects->SpawnFX(effects->PopOutFX.Get(), {50.f, 60.f, 0.f}, gone->transform(), 5.f);

  // Two effects land under Root: the one spawned with a null parent and the one whose parent was
  // destroyed. The third went to the living parent it was given.
  ASSERT_EQ(root->transform()->childCount(), 2);
  ASSERT_EQ(parent->transform()->childCount(), 1);
  engine::Transform* first = root->transform()->GetChild(0);
  EXPECT_EQ(first->position(), engine::Vector3(10.f, 20.f, 0.f));
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_TRUE(first->GetComponent<engine::ParticleSystem>()->isPlaying());
  EXPECT_EQ(parent->transform()->GetChild(0)->position(), engine::Vector3(30.f, 40.f, 0.f));

  // Handles are taken while both effects live, because the raw pointers cannot be asked after the
  // objects are gone.
  engine::Ref<engine::GameObject> shortOne(parent->transform()->GetChild(0)->gameObject());
  engine::Ref<engine::GameObject> longOne(first->gameObject());
  // At 1.1 s the effect of 1 s is over and those of 5 s are not. The 4 s further down bring the
  // total to 5.1 s, which ends them as well.
  uitest::UITestBase::RunSeconds(1.1f);
  EXPECT_FALSE(shortOne);
  EXPECT_TRUE(longOne);
  uitest::UITestBase::RunSeconds(4.f);
  EXPECT_FALSE(longOne);
  EXPECT_EQ(root->transform()->childCount(), 0);
}

// Adds nothing to the scene fixture but a suite name of its own, as googletest wants one fixture
// class per suite.
class BlockerTapTest : public uitest::UISceneTest {};

TEST_F(BlockerTapTest, ATapOnTheShownBlockerRunsItsPressActionsAndNothingOnceHidden) {
  ui->Init();
  UI::UIBlocker* blocker = ui->BlockClickOnScreen();
  ASSERT_NE(blocker, nullptr);
  std::vector<std::string> pressed;
  blocker->Show([&pressed] { pressed.push_back("a"); });
  blocker->Show([&pressed] { pressed.push_back("b"); });
  Application::Step();
  // Lays out the canvases before the first tap, so that the blocker has its place on screen when
  // the tap is tested against it.
  engine::Canvas::ForceUpdateCanvases();
  engine::ScriptedInput input;
  input.Tap({540.f, 960.f});
  Application::RunFrames(2);
  // The second Show adds its action to the first one's instead of replacing it, and one tap runs
  // both in the order they were given.
  EXPECT_EQ(pressed, (std::vector<std::string>{"a", "b"}));

  blocker->Hide();
  blocker->Hide();
  EXPECT_FALSE(ui->BlockClick());
  // Emptied so that the actions of the first tap are not taken for those of the next. The same
  // point is tapped each time, which leaves the blocker's state as the only difference.
  pressed.clear();
  input.Tap({540.f, 960.f});
  Application::RunFrames(2);
  EXPECT_TRUE(pressed.empty());
  // Shown again without an action: the earlier ones are dropped.
  blocker->Show();
  input.Tap({540.f, 960.f});
  Application::RunFrames(2);
  EXPECT_TRUE(pressed.empty());
  // Shows that the blocker was really up during the last tap, so the empty list comes from the
  // dropped actions and not from a hidden blocker.
  EXPECT_TRUE(ui->BlockClick());
}

}  // namespace
