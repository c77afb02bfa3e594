#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/canvas/SafeAreaSimulation.h"
#include "ui/DynamicSafeAreaContainer.h"

namespace UI {

struct SafeAreaTestAccess {
  static void Set(ASafeAreaContainer& c, engine::RectOffset minimum, bool conformX, bool conformY) {
    c._mininumOffset = minimum;
    c._conformX = conformX;
    c._conformY = conformY;
  }
  static void SetConformY(ASafeAreaContainer& c, bool conform) { c._conformY = conform; }
};

}  // namespace UI

namespace {

using engine::RectOffset;
using engine::SafeAreaInsets;
using engine::SafeAreaSimulation;
using engine::Vector2;
using UI::DynamicSafeAreaContainer;
using UI::SafeAreaTestAccess;

// A phone screen with a canvas; containers are made inactive, set up, then activated.
class SafeAreaTest : public uitest::UITestBase {
 protected:
  void SetUp() override {
    UITestBase::SetUp();
    engine::Screen::SetSize(1080, 2400);
    canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    SafeAreaSimulation::Clear();
    UITestBase::TearDown();
  }
  static void Simulate(const SafeAreaInsets& insets) {
    SafeAreaSimulation::SetInsets(insets);
    SafeAreaSimulation::Apply();
  }
  DynamicSafeAreaContainer* MakeContainer(RectOffset minimum, bool conformX, bool conformY,
                                          engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Area");
    go->SetActive(false);
    go->transform()->SetParent(parent ? parent : canvas->transform(), false);
    auto* container = go->AddComponent<DynamicSafeAreaContainer>();
    SafeAreaTestAccess::Set(*container, minimum, conformX, conformY);
    go->SetActive(true);
    return container;
  }
  static engine::RectTransform* Target(DynamicSafeAreaContainer* c) { return c->rectTransformTarget.Get(); }
  static void ExpectAnchors(DynamicSafeAreaContainer* c, Vector2 min, Vector2 max) {
    engine::RectTransform* rt = Target(c);
    ASSERT_NE(rt, nullptr);
    EXPECT_NEAR(rt->anchorMin().x, min.x, 1e-5f);
    EXPECT_NEAR(rt->anchorMin().y, min.y, 1e-5f);
    EXPECT_NEAR(rt->anchorMax().x, max.x, 1e-5f);
    EXPECT_NEAR(rt->anchorMax().y, max.y, 1e-5f);
  }

  engine::GameObject* canvas = nullptr;
};

TEST_F(SafeAreaTest, AnchorsFollowTheSafeAreaWithMinimumMarginsAndConformFlags) {
  struct Case {
    const char* name;
    SafeAreaInsets insets;
    RectOffset minimum;
    bool conformX, conformY;
    Vector2 min, max;
    RectOffset offset;  // margins of the applied area
  };
  const Case cases[] = {
      // A notch of 100 at the top and room for a banner of 150 at the bottom.
      {"notch and banner", {0, 0, 100, 0}, {0, 0, 0, 150}, true, true, {0.f, 0.0625f}, {1.f, 0.9583333f},
       {0, 0, 100, 150}},
      // Not following vertically ignores the vertical margins too.
      {"vertical full screen", {0, 0, 100, 0}, {0, 0, 0, 150}, true, false, {0.f, 0.f}, {1.f, 1.f}, {0, 0, 0, 0}},
      // A second device: rounded corners on both sides, a bar at the bottom.
      {"corners and bar", {40, 60, 120, 80}, {0, 0, 0, 0}, true, true, {40.f / 1080.f, 80.f / 2400.f},
       {1020.f / 1080.f, 2280.f / 2400.f}, {40, 60, 120, 80}},
      // The safe area's own margin wins where it is larger than the minimum, and back.
      {"larger of both", {40, 60, 120, 80}, {100, 0, 0, 50}, true, true, {100.f / 1080.f, 80.f / 2400.f},
       {1020.f / 1080.f, 2280.f / 2400.f}, {100, 60, 120, 80}},
      {"horizontal full screen", {40, 60, 120, 80}, {100, 0, 0, 0}, false, true, {0.f, 80.f / 2400.f},
       {1.f, 2280.f / 2400.f}, {0, 0, 120, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Simulate(c.insets);
    DynamicSafeAreaContainer* container = MakeContainer(c.minimum, c.conformX, c.conformY);
    // Applied when the container is made, before any frame.
    ExpectAnchors(container, c.min, c.max);
    const RectOffset offset = container->GetSafeAreaOffset();
    EXPECT_EQ(offset.left, c.offset.left);
    EXPECT_EQ(offset.right, c.offset.right);
    EXPECT_EQ(offset.top, c.offset.top);
    EXPECT_EQ(offset.bottom, c.offset.bottom);
    engine::Destroy(container->gameObject());
    engine::Application::Step();
  }
}

TEST_F(SafeAreaTest, AnchorsAreWrittenOnlyInFramesWhereAnInputChanged) {
  Simulate({0, 0, 100, 0});
  DynamicSafeAreaContainer* container = MakeContainer({0, 0, 0, 150}, true, true);
  engine::RectTransform* rt = Target(container);
  // The first canvas update fits the canvas to the screen, an input that the container sees
  // in the next frame.
  engine::Application::RunFrames(2);

  // Nothing changed: anchors set by other code stay.
  rt->SetAnchorMin({0.2f, 0.2f});
  rt->SetAnchorMax({0.8f, 0.8f});
  engine::Application::RunFrames(3);
  ExpectAnchors(container, {0.2f, 0.2f}, {0.8f, 0.8f});

  // A larger bottom margin reaches the anchors in the next frame.
  container->ChangeOffset({0, 0, 0, 300});
  ExpectAnchors(container, {0.2f, 0.2f}, {0.8f, 0.8f});
  engine::Application::Step();
  ExpectAnchors(container, {0.f, 0.125f}, {1.f, 0.9583333f});

  // So do a new simulated safe area, a conform flag and a new screen size.
  Simulate({0, 0, 200, 0});
  engine::Application::Step();
  ExpectAnchors(container, {0.f, 0.125f}, {1.f, 2200.f / 2400.f});
  SafeAreaTestAccess::SetConformY(*container, false);
  engine::Application::Step();
  ExpectAnchors(container, {0.f, 0.f}, {1.f, 1.f});
  // The simulated safe area follows the new size at the canvas update, the anchors one frame on.
  engine::Screen::SetSize(1200, 2400);
  engine::Application::RunFrames(2);
  ExpectAnchors(container, {0.f, 0.f}, {1.f, 1.f});
  EXPECT_EQ(container->GetSafeAreaOffset().right, 0);
  // Only the anchors are driven for real; offsets and size keep what the scene gave them.
  EXPECT_EQ(rt->sizeDelta(), Vector2(100.f, 100.f));
}

TEST_F(SafeAreaTest, ADisabledContainerNeitherDrivesNorAppliesAndOneWithoutCanvasStaysIdle) {
  Simulate({0, 0, 100, 0});
  DynamicSafeAreaContainer* container = MakeContainer({0, 0, 0, 0}, true, true);
  engine::RectTransform* rt = Target(container);
  using engine::DrivenTransformProperties;
  EXPECT_TRUE(container->drivenRectTransformTracker.Drives(
      rt, DrivenTransformProperties::Anchors | DrivenTransformProperties::SizeDelta | DrivenTransformProperties::Pivot));
  EXPECT_EQ(container->GetContainerName(), "SimpleSafeAreaContainer");

  container->SetEnabled(false);
  EXPECT_EQ(container->drivenRectTransformTracker.count(), 0);
  Simulate({0, 0, 300, 0});
  engine::Application::Step();
  ExpectAnchors(container, {0.f, 0.f}, {1.f, 2300.f / 2400.f});
  container->SetEnabled(true);
  engine::Application::Step();
  ExpectAnchors(container, {0.f, 0.f}, {1.f, 2100.f / 2400.f});

  // Outside any canvas there is nothing to measure against: the anchors keep their values.
  engine::GameObject* loose = engine::GameObject::CreateWith<engine::RectTransform>("Loose");
  DynamicSafeAreaContainer* idle = MakeContainer({0, 0, 0, 0}, true, true, loose->transform());
  EXPECT_FALSE(idle->GetTargetAndRootCanvas());
  engine::Application::Step();
  ExpectAnchors(idle, {0.5f, 0.5f}, {0.5f, 0.5f});
}

}  // namespace
