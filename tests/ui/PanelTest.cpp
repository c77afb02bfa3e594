/*
 * Checks the life cycle shared by panels (start hidden, pop in, hide, disable, close button) and
 * the click blocker's counting of requests. The panel tests use a subclass that counts the calls
 * to its hooks, on a body whose scale shows how far an animation has come. Two states are kept
 * apart throughout: the displayed flag, which changes within Show and Hide, and the object's
 * active state, which after Hide lasts until the scale-out ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/draw/Material.h"
#include "ui/Panel.h"
#include "ui/UIBlocker.h"

using namespace uitest;

namespace {

// Counts how often the base class calls its two hooks, and opens up the protected canvas group so
// that a test can read the fade.
class CountingPanel : public UI::Panel {
  ENGINE_COMPONENT(CountingPanel)

 public:
  int inits = 0, finished = 0;
  void Init() override {
    ++inits;
    // The override stands in for the base version, so the panel's own set-up runs only because it
    // is passed on here.
    Panel::Init();
  }
  void OnShowAnimationFinished() override { ++finished; }
  engine::CanvasGroup* Group() const { return _canvasGroup.Get(); }
};

class PanelTest : public UITestBase {
 protected:
  void SetUp() override {
    UITestBase::SetUp();
    engine::SceneManager::RegisterScene("PanelTest", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("PanelTest");
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Panel");
    // Inactive until the body is assigned, so that the panel's start-up does not run half wired.
    go->SetActive(false);
    panel = go->AddComponent<CountingPanel>();
    body = engine::GameObject::CreateWith<engine::RectTransform>("Body", go->transform());
    panel->panel = body;
    go->SetActive(true);  // created: hides itself until shown
  }
  float BodyScale() const { return body->transform()->localScale().x; }

  CountingPanel* panel = nullptr;
  engine::GameObject* body = nullptr;
};

TEST_F(PanelTest, APanelStartsHiddenAndPopsInOnItsFirstShow) {
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  panel->Show();
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_TRUE(panel->IsDisplayed());
  EXPECT_EQ(panel->inits, 1);
  // Show itself puts the body at 0.7 and the opacity at 0; no frame has run yet.
  EXPECT_NEAR(BodyScale(), 0.7f, 1e-4f);
  EXPECT_EQ(panel->Group()->alpha, 0.f);
  RunSeconds(0.32f);
  EXPECT_NEAR(BodyScale(), 1.f, 1e-4f);
  EXPECT_NEAR(panel->Group()->alpha, 1.f, 1e-4f);
  EXPECT_EQ(panel->finished, 1);

  panel->Hide();
  EXPECT_FALSE(panel->IsDisplayed());
  // The flag has already dropped, but the object may go only after the scale-out, which this wait
  // covers.
  RunSeconds(0.52f);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  panel->Show();
  EXPECT_EQ(panel->inits, 1);  // initialised once
}

TEST_F(PanelTest, TheDisplayedCallbackComesOnceFromTheBlur) {
  engine::Material* blur = engine::Material::Create("Blur");
  panel->blurMaterial = blur;
  int displayed = 0;
  panel->Show([&displayed] { ++displayed; });
  panel->Show([&displayed] { ++displayed; });  // already displayed: ignored
  RunSeconds(0.2f);
  // The callback belongs to the blur, not to Show: nothing after 0.2 s, then one call by 0.3 s,
  // when the blur has reached size 2. The count of 1 also shows that the ignored Show dropped its
  // callback.
  EXPECT_EQ(displayed, 0);
  RunSeconds(0.1f);
  EXPECT_EQ(displayed, 1);
  EXPECT_FLOAT_EQ(blur->GetFloat("_Size"), 2.f);
  RunSeconds(0.5f);
  EXPECT_EQ(displayed, 1);
  panel->Hide();
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(blur->GetFloat("_Size"), 0.f);

  // Without a blur material the callback never comes.
  panel->blurMaterial = nullptr;
  panel->Show([&displayed] { ++displayed; });
  RunSeconds(0.5f);
  EXPECT_EQ(displayed, 1);
}

TEST_F(PanelTest, HidingDuringThePopInScalesOutFromWhereItWas) {
  panel->Show();
  RunSeconds(0.1f);
  const float midway = BodyScale();
  EXPECT_GT(midway, 0.7f);
  panel->Hide();
  panel->Hide();  // already hidden: ignored
  engine::Application::Step();
  // One frame after Hide the body is already smaller than midway. A scale-out starting from full
  // size would have made it jump up first.
  EXPECT_LT(BodyScale(), midway);
  RunSeconds(0.6f);
  // The pop-in was cut short, so its finished hook must not be called, not even later.
  EXPECT_EQ(panel->finished, 0);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_NEAR(BodyScale(), 0.f, 1e-4f);
}

TEST_F(PanelTest, DisableKeepsTheDisplayedFlagAndTheCloseButtonHides) {
  engine::GameObject* closeObject = engine::GameObject::CreateWith<engine::RectTransform>("Close", panel->transform());
  panel->closeBackButton = closeObject->AddComponent<engine::Button>();
  panel->Show();
  // Disable only switches the object off. The flag stays set, so the next Show takes the panel for
  // displayed and does nothing.
  panel->Disable();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_TRUE(panel->IsDisplayed());
  panel->Show();  // still counts as displayed
  EXPECT_FALSE(panel->gameObject()->activeSelf());

  // Switched on by hand, as Show would not do it; with the flag still set, the button's press has
  // something to hide.
  panel->gameObject()->SetActive(true);
  panel->closeBackButton->Press();
  EXPECT_FALSE(panel->IsDisplayed());
}

TEST_F(PanelTest, ClickBlockerCountsRequestsAndRunsItsPressActionsInOrder) {
  engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  canvas->AddComponent<engine::Canvas>();
  UI::UIBlocker* blocker = UI::UITemplates::BuildClickBlocker(canvas->transform());
  // Brings the blocker to zero requests, so that the first Show in the table leads to a count of
  // 1.
  blocker->Hide();
  // `show` picks the call; the other two are the state expected right after it.
  struct Step {
    bool show;
    bool active;
    int count;
  };
  // Show, Show, Hide keeps it; one more Hide hides it; a further Hide stays at 0.
  const Step steps[] = {{true, true, 1}, {true, true, 2}, {false, true, 1}, {false, false, 0}, {false, false, 0}};
  for (const Step& s : steps) {
    if (s.show) {
      blocker->Show();
    } else {
      blocker->Hide();
    }
    EXPECT_EQ(blocker->IsActive(), s.active);
    EXPECT_EQ(blocker->requestCount, s.count);
  }

  std::vector<std::string> pressed;
  blocker->Show([&pressed] { pressed.push_back("a"); });
  blocker->Show([&pressed] { pressed.push_back("b"); });
  blocker->Show();
  // Three requests are open but only two brought an action; the plain Show adds to the count and
  // nothing to the list.
  blocker->OnClick();
  EXPECT_EQ(pressed, (std::vector<std::string>{"a", "b"}));
  // Shown again from hidden: the earlier actions are replaced.
  for (int i = 0; i < 3; ++i) blocker->Hide();
  // The three Hides took the count from 3 to 0, so this Show begins a new list: a press gives "c"
  // alone, not "a", "b", "c".
  blocker->Show([&pressed] { pressed.push_back("c"); });
  pressed.clear();
  blocker->OnClick();
  EXPECT_EQ(pressed, (std::vector<std::string>{"c"}));
}

}  // namespace
