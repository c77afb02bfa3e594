/*
 * Tests the canvas system from rectangles and scaling through layout groups, raycasts and controls
 * to the meshes and draw items that come out. The fixture sets up a 1080 x 1920 screen with one
 * scaled root canvas, and the tests hang objects under it, let ForceUpdateCanvases or a frame step
 * do the layout, and compare world corners in pixels. Pointer tests queue moves and taps on a
 * ScriptedInput and then step a frame, in which the EventSystem turns them into clicks, hovers and
 * drags. The last tests check that lists and links kept between frames still follow changes in the
 * hierarchy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ScriptedInput.h"
#include "engine/World.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasDraw.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/HorizontalLayoutGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/SafeAreaSimulation.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/VerticalLayoutGroup.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"
#include "tests/support/ProcessState.h"

using namespace engine;

namespace {

class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    Application::UseFixedStep(0.02f);
    Screen::SetSize(1080, 1920);
    // The object is created with a RectTransform from the start; the cast of its transform to
    // `root` below relies on that.
    GameObject* go = GameObject::CreateWith<RectTransform>("Canvas");
    canvas = go->AddComponent<Canvas>();
    scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // The reference equals the screen, so the scale factor starts at 1 and canvas units are
    // pixels. Many expected values below rest on this, with the screen centre at (540, 960).
    scaler->referenceResolution = {1080.f, 1920.f};
    root = static_cast<RectTransform*>(go->transform());
  }
  void TearDown() override { ResetProcessStateForTests(); }

  // A null parent means the root canvas. The new rectangle is anchored to its parent's centre
  // until a test changes that. Inside the fixture this name hides engine::Rect, which is why the
  // tests write that type with its namespace.
  RectTransform* Rect(const std::string& name, Transform* parent, Vector2 size = {100.f, 100.f}) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent ? parent : root);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    return rt;
  }
  Image* ImageAt(const std::string& name, Vector2 anchoredPosition, Vector2 size, Transform* parent = nullptr) {
    RectTransform* rt = Rect(name, parent, size);
    rt->SetAnchoredPosition(anchoredPosition);
    return rt->gameObject()->AddComponent<Image>();
  }
  // Corners count clockwise from the bottom left: 0 is bottom left, 1 top left, 2 top right. World
  // y grows upwards.
  static Vector3 Corner(RectTransform* rt, int i) {
    std::array<Vector3, 4> c;
    rt->GetWorldCorners(c);
    return c[static_cast<std::size_t>(i)];
  }
  static void ExpectNear(Vector3 actual, Vector2 expected, float eps = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
  }

  Canvas* canvas = nullptr;
  CanvasScaler* scaler = nullptr;
  RectTransform* root = nullptr;
};

TEST_F(CanvasTest, RootCanvasCoversTheScreenInPixels) {
  Canvas::ForceUpdateCanvases();
  ExpectNear(Corner(root, 0), {0.f, 0.f});
  ExpectNear(Corner(root, 2), {1080.f, 1920.f});
  Screen::SetSize(540, 960);
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  // At half the screen size the factor is 0.5, so the root stays 1080 units wide while its corners
  // span 540 pixels.
  EXPECT_NEAR(root->rect().width, 1080.f, 0.01f);
  ExpectNear(Corner(root, 2), {540.f, 960.f});
}

TEST_F(CanvasTest, SimulatedSafeAreaFollowsTheScreenSize) {
  // The last two insets are top and bottom: 80 off the top and 40 off the bottom leave 1920 - 120
  // = 1800, starting at y = 40.
  SafeAreaSimulation::SetInsets({0.f, 0.f, 80.f, 40.f});
  EXPECT_EQ(Screen::safeArea(), engine::Rect(0.f, 40.f, 1080.f, 1800.f));
  Screen::SetSize(540, 960);
  Canvas::ForceUpdateCanvases();
  // Insets are pixels and do not shrink with the screen: 960 - 120 = 840.
  EXPECT_EQ(Screen::safeArea(), engine::Rect(0.f, 40.f, 540.f, 840.f));
  SafeAreaSimulation::Clear();
  EXPECT_EQ(Screen::safeArea(), engine::Rect(0.f, 0.f, 540.f, 960.f));
}

TEST_F(CanvasTest, ScalerMatchesWidthHeightOrABlend) {
  struct Case {
    float match;
    int w, h;
    float factor;
  };
  // Match 0 takes the width ratio, 540 / 1080 = 0.5, and match 1 the height ratio, 1200 / 1920 =
  // 0.625. The blend is geometric: ratios of 1 and 2 at one half give sqrt(2), not 1.5.
  for (Case c : {Case{0.f, 540, 1200, 0.5f}, Case{1.f, 540, 1200, 0.625f}, Case{0.5f, 1080, 3840, 1.41421356f}}) {
    scaler->matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler->ComputeScaleFactor({static_cast<float>(c.w), static_cast<float>(c.h)}), c.factor, 1e-4f)
        << c.match << " " << c.w << "x" << c.h;
  }
}

TEST_F(CanvasTest, CornerAnchoredImageStaysInItsCornerWhenTheAspectChanges) {
  RectTransform* rt = Rect("badge", root, {100.f, 50.f});
  rt->SetAnchorMin({1.f, 1.f});
  rt->SetAnchorMax({1.f, 1.f});
  rt->SetPivot({1.f, 1.f});
  rt->SetAnchoredPosition({-20.f, -30.f});
  for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2400}, std::pair{1440, 1920}, std::pair{720, 1600}}) {
    Screen::SetSize(w, h);
    Canvas::ForceUpdateCanvases();
    float s = canvas->scaleFactor();
    // Anchor and pivot both lie at the top right, so the offset is measured from that screen
    // corner and scales with the canvas. On 1080 x 1920 the corners are (1060, 1890) and, 100 x 50
    // units further in, (960, 1840).
    ExpectNear(Corner(rt, 2), {w - 20.f * s, h - 30.f * s});
    ExpectNear(Corner(rt, 0), {w - 120.f * s, h - 80.f * s});
  }
}

TEST_F(CanvasTest, StretchedChildFollowsItsParentAndHearsTheSizeChange) {
  // Counts the size-change calls. It is added after the anchors and offsets are set, so the set-up
  // is not counted.
  struct Listener : UIBehaviour {
    ENGINE_COMPONENT(Listener)
   public:
    int changes = 0;
    void OnRectTransformDimensionsChange() override { ++changes; }
  };
  RectTransform* panel = Rect("panel", root, {400.f, 300.f});
  RectTransform* fill = Rect("fill", panel, {0.f, 0.f});
  fill->SetAnchorMin({0.f, 0.f});
  fill->SetAnchorMax({1.f, 1.f});
  fill->SetOffsetMin({10.f, 10.f});
  fill->SetOffsetMax({-10.f, -10.f});
  auto* listener = fill->gameObject()->AddComponent<Listener>();
  // The rectangle is current without a canvas update: 400 less 10 on either side.
  EXPECT_NEAR(fill->rect().width, 380.f, 0.01f);
  panel->SetSizeDelta({600.f, 300.f});
  EXPECT_NEAR(fill->rect().width, 580.f, 0.01f);
  EXPECT_NEAR(fill->rect().height, 280.f, 0.01f);
  // One resize of the parent must reach a stretched child as exactly one call.
  EXPECT_EQ(listener->changes, 1);
  Canvas::ForceUpdateCanvases();
  // The panel is centred, so its left edge is 540 - 300 and its bottom 960 - 150; the fill lies 10
  // further in on both axes.
  ExpectNear(Corner(fill, 0), {540.f - 300.f + 10.f, 960.f - 150.f + 10.f});
}

TEST_F(CanvasTest, CopiesOfAStretchedTemplateFitTheirNewParent) {
  Canvas::ForceUpdateCanvases();
  // The template has no parent to stretch against, so its size can only come out right once a copy
  // has one.
  GameObject* popup = GameObject::CreateWith<RectTransform>("PopupTemplate");
  auto* rt = static_cast<RectTransform*>(popup->transform());
  rt->SetAnchorMin({0.f, 0.f});
  rt->SetAnchorMax({1.f, 1.f});
  rt->SetSizeDelta({-40.f, -40.f});
  RectTransform* close = Rect("close", rt, {50.f, 50.f});
  close->SetAnchorMin({1.f, 1.f});
  close->SetAnchorMax({1.f, 1.f});
  close->SetPivot({1.f, 1.f});
  close->SetAnchoredPosition({-10.f, -10.f});
  popup->SetActive(false);

  GameObject* copy = Instantiate(popup, root);
  copy->SetActive(true);
  auto* copyRect = static_cast<RectTransform*>(copy->transform());
  // On a stretched axis the size delta is added to the parent's size: 1080 - 40 = 1040.
  EXPECT_NEAR(copyRect->rect().width, 1040.f, 0.01f);
  Canvas::ForceUpdateCanvases();
  auto* copiedClose = dynamic_cast<RectTransform*>(copyRect->Find("close"));
  ASSERT_NE(copiedClose, nullptr);
  // The centred popup ends 20 inside the screen and the button another 10 inside the popup, hence
  // 30.
  ExpectNear(Corner(copiedClose, 2),
             {1080.f - 30.f, 1920.f - 30.f});
  // Created straight under a parent, a corner-anchored object sits at its anchor.
  RectTransform* fresh = Rect("fresh", root);
  fresh->SetAnchorMin({0.f, 0.f});
  fresh->SetAnchorMax({0.f, 0.f});
  Canvas::ForceUpdateCanvases();
  ExpectNear(fresh->position(), {0.f, 0.f});
}

TEST_F(CanvasTest, MovingByPositionUpdatesTheAnchoredPosition) {
  Canvas::ForceUpdateCanvases();
  RectTransform* rt = Rect("item", root);
  rt->SetAnchorMin({0.f, 0.f});
  rt->SetAnchorMax({0.f, 0.f});
  rt->SetPosition({300.f, 200.f, 0.f});
  // With the anchor at the bottom left and a scale of 1, anchored and world positions are the same
  // numbers, so a move through either one can be checked in the other.
  EXPECT_NEAR(rt->anchoredPosition().x, 300.f, 0.01f);
  EXPECT_NEAR(rt->anchoredPosition().y, 200.f, 0.01f);
  rt->SetAnchoredPosition({50.f, 60.f});
  ExpectNear(rt->position(), {50.f, 60.f});
}

TEST_F(CanvasTest, HorizontalLayoutPlacesChildrenWithPaddingSpacingAndAlignment) {
  RectTransform* row = Rect("row", root, {500.f, 200.f});
  auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  // Padding runs left, right, top, bottom. The room is 500 - 10 - 20 = 470, and the content is 50
  // + 100 + 50 with two gaps of 15, together 230.
  layout->padding = {10, 20, 5, 5};
  layout->spacing = 15.f;
  layout->childAlignment = TextAnchor::MiddleCenter;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  std::vector<RectTransform*> kids{Rect("a", row, {50.f, 40.f}), Rect("b", row, {100.f, 80.f}),
                                   Rect("c", row, {50.f, 40.f})};
  Canvas::ForceUpdateCanvases();
  // Content 230 wide in 470 of room: starts 10 + 240 / 2 from the row's left edge.
  float left = 540.f - 250.f + 130.f;
  ExpectNear(Corner(kids[0], 0), {left, 960.f - 20.f});
  // Each child starts after the one before it plus the gap: 50 + 15 = 65, then 65 + 100 + 15 =
  // 180. Half the child's own height is taken off because the row is centred vertically.
  ExpectNear(Corner(kids[1], 0), {left + 65.f, 960.f - 40.f});
  ExpectNear(Corner(kids[2], 0), {left + 180.f, 960.f - 20.f});
}

TEST_F(CanvasTest, VerticalLayoutControllingSizeSplitsTheSpace) {
  RectTransform* column = Rect("column", root, {300.f, 620.f});
  auto* layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  layout->padding = {0, 0, 10, 10};
  layout->spacing = 20.f;
  layout->childControlWidth = true;
  layout->childControlHeight = true;
  std::vector<RectTransform*> kids{Rect("a", column), Rect("b", column), Rect("c", column)};
  // An inactive child takes neither space nor a gap, so c must follow directly after a.
  kids[1]->gameObject()->SetActive(false);
  Canvas::ForceUpdateCanvases();
  // Two active children share 600 - 20.
  EXPECT_NEAR(kids[0]->rect().height, 290.f, 0.01f);
  EXPECT_NEAR(kids[2]->rect().width, 300.f, 0.01f);
  float top = 960.f + 310.f;
  ExpectNear(Corner(kids[0], 1), {540.f - 150.f, top - 10.f});
  ExpectNear(Corner(kids[2], 1), {540.f - 150.f, top - 10.f - 290.f - 20.f});
}

TEST_F(CanvasTest, GridLayoutFillsRowsFromTheStartCorner) {
  RectTransform* grid = Rect("grid", root, {400.f, 400.f});
  auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
  layout->cellSize = {100.f, 50.f};
  layout->spacing = {10.f, 20.f};
  layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = 2;
  std::vector<RectTransform*> kids;
  for (int i = 0; i < 5; ++i) kids.push_back(Rect("cell" + std::to_string(i), grid));
  Canvas::ForceUpdateCanvases();
  Vector2 topLeft{540.f - 200.f, 960.f + 200.f};
  for (int i = 0; i < 5; ++i) {
    // A step is a cell plus its gap, 110 across and 70 down; rows go down, so y is subtracted.
    // Cell 3, for example, sits in column 1 of row 1.
    float x = topLeft.x + static_cast<float>(i % 2) * 110.f, y = topLeft.y - static_cast<float>(i / 2) * 70.f;
    ExpectNear(Corner(kids[static_cast<std::size_t>(i)], 1), {x, y});
    EXPECT_NEAR(kids[static_cast<std::size_t>(i)]->rect().width, 100.f, 0.01f);
  }
  layout->startCorner = GridLayoutGroup::Corner::UpperRight;
  Canvas::ForceUpdateCanvases();
  // Filling from the upper right puts the first cell in the second of the two columns, while the
  // block of cells stays at the grid's left edge.
  ExpectNear(Corner(kids[0], 1), {topLeft.x + 110.f, topLeft.y});
}

TEST_F(CanvasTest, RaycastFindsTheTopMostTargetAndHonoursCanvasGroups) {
  Image* back = ImageAt("back", {0.f, 0.f}, {400.f, 400.f});
  Image* front = ImageAt("front", {0.f, 0.f}, {200.f, 200.f});
  Image* decoration = ImageAt("decoration", {0.f, 0.f}, {100.f, 100.f});
  decoration->raycastTarget = false;
  Canvas::ForceUpdateCanvases();
  PointerEventData e;
  e.position = {540.f, 960.f};
  std::vector<RaycastResult> hits;
  EventSystem::RaycastAll(e, hits);
  // The decoration lies on top but is no raycast target, so it neither appears nor hides what is
  // below. Later siblings come first in the result.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject, front->gameObject());
  EXPECT_EQ(hits[1].gameObject, back->gameObject());

  auto* group = front->gameObject()->AddComponent<CanvasGroup>();
  // Lets the pointer through front to the image behind it, though front is still drawn.
  group->blocksRaycasts = false;
  EventSystem::RaycastAll(e, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject, back->gameObject());

  // 790 lies beyond the right edge of back at 740. The list still holds a hit from the call
  // before, so it must be emptied as well.
  e.position = {540.f + 250.f, 960.f};
  EventSystem::RaycastAll(e, hits);
  EXPECT_TRUE(hits.empty());
}

TEST_F(CanvasTest, NestedCanvasGroupsMultiplyAlphaAndAndTheirSwitches) {
  RectTransform* outer = Rect("outer", root);
  RectTransform* inner = Rect("inner", outer);
  auto* a = outer->gameObject()->AddComponent<CanvasGroup>();
  auto* b = inner->gameObject()->AddComponent<CanvasGroup>();
  a->alpha = 0.5f;
  b->alpha = 0.4f;
  a->interactable = false;
  // The alphas along the chain multiply, 0.5 * 0.4 = 0.2, and one switch turned off by a parent is
  // enough to forbid interaction.
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(inner->gameObject()), 0.2f);
  EXPECT_FALSE(CanvasGroup::GroupAllowsInteraction(inner->gameObject()));
  // Cuts the chain at this group: its own alpha remains, and the outer switch no longer counts.
  b->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(inner->gameObject()), 0.4f);
  EXPECT_TRUE(CanvasGroup::GroupAllowsInteraction(inner->gameObject()));
}

TEST_F(CanvasTest, ButtonClicksThroughTheEventSystemOnlyWhenInteractable) {
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  Image* image = ImageAt("button", {0.f, 0.f}, {200.f, 100.f});
  auto* button = image->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Subscribe([&] { ++clicks; });
  ScriptedInput input;
  // A whole tap, press and release, is queued before one step and must still give its click.
  input.Tap({540.f, 960.f});
  Application::Step();
  EXPECT_EQ(clicks, 1);

  // Released somewhere else: no click.
  input.Press({540.f, 960.f});
  // The press lands on the button but the release does not, and a click needs both on the same
  // target.
  input.MoveTo({10.f, 10.f});
  input.Release();
  Application::Step();
  EXPECT_EQ(clicks, 1);

  auto* group = image->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  input.Tap({540.f, 960.f});
  Application::Step();
  EXPECT_EQ(clicks, 1);
  // The group disables the button from outside; the button's own settings were not touched.
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
}

TEST_F(CanvasTest, AButtonMayDestroyItselfWhenClicked) {
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  Image* image = ImageAt("close", {0.f, 0.f}, {200.f, 100.f});
  auto* button = image->gameObject()->AddComponent<Button>();
  // A Ref turns false once its object is gone, so the test can ask about the button after its
  // destruction without a dangling pointer.
  Ref<GameObject> handle(image->gameObject());
  // Destroys the button while its own click event is still being raised, so the code behind the
  // event must not touch the button afterwards.
  button->onClick.Subscribe([&] { DestroyImmediate(handle.Get()); });
  ScriptedInput input;
  input.Tap({540.f, 960.f});
  Application::Step();
  EXPECT_FALSE(handle);
  // A second tap on the same spot checks that nothing kept from the first one still points to the
  // destroyed button.
  input.Tap({540.f, 960.f});
  Application::Step();
}

TEST_F(CanvasTest, ToggleAndSliderRaiseChangesOnlyWhenTheValueChanges) {
  auto* toggle = Rect("toggle", root)->gameObject()->AddComponent<Toggle>();
  std::vector<bool> toggled;
  toggle->onValueChanged.Subscribe([&](bool on) { toggled.push_back(on); });
  // A new toggle is already on, so this changes nothing and raises nothing. The next call is the
  // one recorded change, and the last one sets the value silently.
  toggle->SetIsOn(true);
  toggle->SetIsOn(false);
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(toggled, std::vector<bool>{false});
  EXPECT_TRUE(toggle->isOn());

  RectTransform* bar = Rect("slider", root, {200.f, 20.f});
  RectTransform* fill = Rect("fill", bar);
  auto* slider = bar->gameObject()->AddComponent<Slider>();
  slider->fillRect = fill;
  slider->SetMaxValue(10.f);
  slider->wholeNumbers = true;
  std::vector<float> values;
  slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });
  // With whole numbers 3.4 becomes 3 and is reported, 3.2 becomes 3 again and is not, and 42 is
  // limited to the maximum of 10.
  slider->SetValue(3.4f);
  slider->SetValue(3.2f);
  slider->SetValue(42.f);
  EXPECT_EQ(values, (std::vector<float>{3.f, 10.f}));
  slider->SetValue(2.5f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, slider->normalizedValue());
  // 2.5 lies halfway and goes to the even number 2, so the fill covers 2 / 10 of the bar; rounding
  // up would have given 0.3.
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.2f);
}

TEST_F(CanvasTest, DrawItemsComeInScreenPixelsWithGroupAlpha) {
  Screen::SetSize(540, 960);
  Image* image = ImageAt("panel", {0.f, 0.f}, {200.f, 100.f});
  image->color = Color(1.f, 0.f, 0.f, 1.f);
  image->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image* hidden = ImageAt("hidden", {0.f, 0.f}, {10.f, 10.f});
  hidden->gameObject()->SetActive(false);
  std::vector<UIDrawItem> items;
  canvas::CollectDrawItems(items);
  ASSERT_EQ(items.size(), 1u);
  const UIDrawItem& item = items[0];
  EXPECT_EQ(item.indices.size(), 6u);
  // At a scale of 0.5 the 200 x 100 panel is 100 x 50 pixels around the screen centre (270, 480).
  ExpectNear(item.vertices[0].position, {270.f - 50.f, 480.f - 25.f});
  ExpectNear(item.vertices[2].position, {270.f + 50.f, 480.f + 25.f});
  // The group's alpha goes into the vertex colour: 0.5 * 255 = 127.5, rounded to 128.
  EXPECT_EQ(item.vertices[0].color, Color32(255, 0, 0, 128));
  // An image without a sprite still carries a texture, so the drawing side needs no special case
  // for it.
  EXPECT_NE(item.texture, nullptr);
}

// A graphic with no fade leaves the frame loop; a fade started later still runs frame by frame.
TEST_F(CanvasTest, AFadeStartedOnAnIdleGraphicRuns) {
  Image* image = ImageAt("fading", {0.f, 0.f}, {100.f, 100.f});
  Application::RunFrames(2);
  // The fade lasts two steps of 0.02 s, so one step shows it half done. The frames run before it
  // give the graphic time to go idle.
  image->CrossFadeAlpha(0.f, 0.04f, false);
  Application::Step();
  EXPECT_NEAR(image->tint().a, 0.5f, 1e-5f);
  Application::Step();
  EXPECT_FLOAT_EQ(image->tint().a, 0.f);
  image->CrossFadeAlpha(1.f, 0.04f, false);
  Application::RunFrames(2);
  EXPECT_FLOAT_EQ(image->tint().a, 1.f);
}

TEST_F(CanvasTest, PointerHoverTintsAndDragSetsTheSlider) {
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  Image* image = ImageAt("button", {0.f, -300.f}, {200.f, 100.f});
  auto* button = image->gameObject()->AddComponent<Button>();
  // Without a fade the tint jumps to the state's colour in the same frame, so it can be compared
  // directly.
  button->colors.fadeDuration = 0.f;
  ScriptedInput input;
  // The button's centre lies 300 below the middle of the screen, at 960 - 300 = 660.
  input.MoveTo({540.f, 660.f});
  Application::Step();
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Highlighted);
  EXPECT_EQ(image->tint(), button->colors.highlightedColor);
  input.MoveTo({10.f, 10.f});
  Application::Step();
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);

  Image* track = ImageAt("slider", {0.f, 300.f}, {400.f, 40.f});
  auto* slider = track->gameObject()->AddComponent<Slider>();
  // The track runs from x = 340 to 740, so a press at 640 is 300 / 400 = 0.75 along.
  input.Press({540.f + 100.f, 1260.f});  // three quarters along
  Application::Step();
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  // The pointer is still held, so the move drags the value: (440 - 340) / 400 = 0.25.
  input.MoveTo({540.f - 100.f, 1260.f});
  Application::Step();
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  input.Release();
}

TEST_F(CanvasTest, AFrameLaysOutBeforeItsRaycastsAndBuildsAChangedTextOnce) {
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  RectTransform* row = Rect("row", root, {1000.f, 100.f});
  auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  layout->childAlignment = TextAnchor::MiddleLeft;
  // The row gives its children their preferred width and shares out no spare room, so the target
  // sits directly behind the label and moves by exactly what the label grows.
  layout->childControlWidth = true;
  layout->childForceExpandWidth = false;
  auto* label = Rect("label", row)->gameObject()->AddComponent<TextLabel>();
  label->text = "ab";
  Image* target = ImageAt("target", {0.f, 0.f}, {100.f, 100.f}, row);
  target->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 100.f;
  auto* button = target->gameObject()->AddComponent<Button>();
  button->colors.fadeDuration = 0.f;
  Application::Step();
  const float oldWidth = label->preferredWidth();
  label->text = "abababababababab";
  const float moved = label->preferredWidth() - oldWidth;
  // The target is 100 wide, so with this much growth the point 50 inside its new place lies
  // clearly outside the old one.
  ASSERT_GT(moved, 150.f);
  // Over where the target will be once the label has grown, not where it was.
  const Vector3 left = Corner(static_cast<RectTransform*>(target->transform()), 0);
  ScriptedInput input;
  input.MoveTo({left.x + moved + 50.f, left.y + 50.f});
  int layouts = 0;
  // Subscribed after the preferredWidth reading above, so the count covers what the frame itself
  // does. It is unsubscribed again because the handler refers to a local variable.
  EventToken counting = TextLabel::OnTextChanged().Subscribe([&](TextLabel*) { ++layouts; });
  Application::Step();
  TextLabel::OnTextChanged().Unsubscribe(counting);
  // Holds only if the layout ran before the raycast of the same frame; with the old positions the
  // pointer would miss the button.
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Highlighted);
  EXPECT_EQ(layouts, 1);

  // Raycasts follow a moved target, and graphics the canvas they were moved under.
  row->SetAnchoredPosition({0.f, 300.f});
  Application::Step();
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
  GameObject* other = GameObject::CreateWith<RectTransform>("Other");
  auto* otherCanvas = other->AddComponent<Canvas>();
  EXPECT_EQ(target->canvas(), canvas);
  target->transform()->SetParent(other->transform());
  // The graphic remembers its canvas, and the new parent must replace that memory without a frame
  // in between.
  EXPECT_EQ(target->canvas(), otherCanvas);
}

TEST_F(CanvasTest, ImageKeepsTheSpriteAspectAndSlicesByItsBorder) {
  Texture texture("atlas", 256, 256);
  Sprite wide("wide", &texture, engine::Rect(0.f, 0.f, 200.f, 100.f), {0.5f, 0.5f}, 100.f);
  Image* image = ImageAt("icon", {0.f, 0.f}, {100.f, 100.f});
  image->sprite = &wide;
  image->preserveAspect = true;
  const auto& v = image->mesh().vertices();
  // A 200 x 100 sprite in a 100 x 100 rectangle keeps its 2:1 shape: full width, 50 high, centred
  // from -25 to 25.
  EXPECT_FLOAT_EQ(v[0].position.y, -25.f);
  EXPECT_FLOAT_EQ(v[2].position.y, 25.f);
  EXPECT_FLOAT_EQ(v[2].position.x, 50.f);

  wide.border = {20.f, 10.f, 20.f, 10.f};
  image->preserveAspect = false;
  image->type = Image::Type::Sliced;
  image->rectTransform()->SetSizeDelta({300.f, 60.f});
  const VertexHelper& mesh = image->mesh();
  // The borders cut the image into three by three pieces of two triangles, six indices each.
  EXPECT_EQ(mesh.currentIndexCount(), 9 * 6);
  // The bottom-left corner piece keeps the border's size.
  EXPECT_FLOAT_EQ(mesh.vertices()[2].position.x - mesh.vertices()[0].position.x, 20.f);
  EXPECT_FLOAT_EQ(mesh.vertices()[2].position.y - mesh.vertices()[0].position.y, 10.f);
  image->fillCenter = false;
  // Leaving out the centre removes one of the nine pieces.
  EXPECT_EQ(image->mesh().currentIndexCount(), 8 * 6);
}

TEST_F(CanvasTest, FilledImageCutsItsQuad) {
  Image* image = ImageAt("bar", {0.f, 0.f}, {200.f, 100.f});
  image->type = Image::Type::Filled;
  image->fillMethod = Image::FillMethod::Horizontal;
  image->fillAmount = 0.25f;
  const VertexHelper& mesh = image->mesh();
  ASSERT_EQ(mesh.currentVertCount(), 4);
  EXPECT_FLOAT_EQ(mesh.vertices()[0].position.x, -100.f);
  // A quarter of 200 is 50, so the bar runs from -100 to -50; filled from the right it starts at
  // 100 - 50 = 50.
  EXPECT_FLOAT_EQ(mesh.vertices()[2].position.x, -50.f);
  image->fillOrigin = static_cast<int>(Image::OriginHorizontal::Right);
  EXPECT_FLOAT_EQ(image->mesh().vertices()[0].position.x, 50.f);
  image->fillMethod = Image::FillMethod::Radial360;
  image->fillOrigin = static_cast<int>(Image::Origin360::Bottom);
  image->fillAmount = 0.25f;
  // A quarter clockwise from the bottom is the lower-left quarter.
  ASSERT_GT(image->mesh().currentIndexCount(), 0);
  for (const UIVertex& v : image->mesh().vertices()) {
    EXPECT_LE(v.position.x, 0.001f);
    EXPECT_LE(v.position.y, 0.001f);
  }
  image->fillClockwise = false;
  // Turned the other way, the quarter from the bottom lies at the lower right, so x is no longer
  // negative.
  for (const UIVertex& v : image->mesh().vertices()) EXPECT_GE(v.position.x, -0.001f);
  image->fillAmount = 0.f;
  // An empty fill yields no triangles at all instead of a quad without area.
  EXPECT_EQ(image->mesh().currentIndexCount(), 0);
}

}  // namespace

namespace {

// Canvases keep what their walks found until something they can see changes: changes under a
// canvas or a rectangle, however plain the object changed, are seen; world objects are not.
TEST_F(CanvasTest, CanvasWalksSeeUIChangesAndSkipWorldObjectChanges) {
  // Collects the graphics afresh for each question, so an answer shows what the canvases would
  // report at that moment.
  auto graphics = [] {
    std::vector<Graphic*> out;
    Canvas::CollectGraphics(out);
    return out;
  };
  auto has = [&](Graphic* g) {
    auto all = graphics();
    return std::find(all.begin(), all.end(), g) != all.end();
  };
  GameObject* holder = GameObject::Create("holder", root);  // a plain object inside the canvas
  Image* image = ImageAt("image", {0.f, 0.f}, {10.f, 10.f}, holder->transform());
  GameObject* board = GameObject::Create("board");
  GameObject* piece = GameObject::Create("piece", board->transform());
  GameObject* pool = GameObject::Create("pool");
  ASSERT_TRUE(has(image));

  // The steps below move, switch, reorder and create world objects with no canvas or rectangle
  // near them. An unchanged version means the kept canvas lists are not thrown away for them.
  const std::uint64_t before = World::UIHierarchyVersion();
  piece->transform()->SetParent(pool->transform());
  piece->SetActive(false);
  piece->transform()->SetParent(board->transform(), false);
  piece->SetActive(true);
  piece->transform()->SetAsLastSibling();
  GameObject::Create("spark", piece->transform())->SetActive(false);
  EXPECT_EQ(World::UIHierarchyVersion(), before);
  EXPECT_TRUE(has(image));

  // The holder has no rectangle of its own, but it lies inside the canvas, so switching it must
  // drop the image from the list.
  holder->SetActive(false);
  EXPECT_FALSE(has(image));
  holder->SetActive(true);
  EXPECT_TRUE(has(image));
  image->SetEnabled(false);
  EXPECT_FALSE(has(image));
  image->SetEnabled(true);
  holder->transform()->SetParent(board->transform());
  EXPECT_FALSE(has(image));
  // Moved out into the world, the image has no canvas above it, and the link it kept must be
  // cleared.
  EXPECT_EQ(image->canvas(), nullptr);
  holder->transform()->SetParent(root);
  EXPECT_TRUE(has(image));
  EXPECT_EQ(image->canvas(), canvas);

  // A stretched rectangle takes the size of each parent it is moved under.
  RectTransform* small = Rect("small", root, {100.f, 100.f});
  RectTransform* large = Rect("large", root, {300.f, 200.f});
  RectTransform* stretched = Rect("stretched", small, {0.f, 0.f});
  stretched->SetAnchorMin({0.f, 0.f});
  stretched->SetAnchorMax({1.f, 1.f});
  EXPECT_FLOAT_EQ(stretched->rect().width, 100.f);
  // With false the local values are kept rather than the world position. The size delta of 0 then
  // means exactly the parent's width, 100 before and 300 now.
  stretched->SetParent(large, false);
  EXPECT_FLOAT_EQ(stretched->rect().width, 300.f);

  // A canvas inside a world branch comes and goes with the branch.
  GameObject* popupCanvas = GameObject::CreateWith<RectTransform>("popupCanvas", piece->transform());
  popupCanvas->AddComponent<Canvas>();
  Image* popupImage = ImageAt("popupImage", {0.f, 0.f}, {10.f, 10.f}, popupCanvas->transform());
  EXPECT_TRUE(has(popupImage));
  // The board is a plain world object like those skipped above, but now it has a canvas below it,
  // so its changes do count.
  board->SetActive(false);
  EXPECT_FALSE(has(popupImage));
  board->SetActive(true);
  EXPECT_TRUE(has(popupImage));

  // So does a canvas on an object without a rectangle, and what is moved out of it.
  GameObject* plain = GameObject::Create("plainCanvas");
  plain->AddComponent<Canvas>();
  GameObject* group = GameObject::Create("group", plain->transform());
  Image* plainImage = ImageAt("plainImage", {0.f, 0.f}, {10.f, 10.f}, group->transform());
  EXPECT_TRUE(has(plainImage));
  // The group is moved rather than switched off: the image stays active but no longer belongs to a
  // canvas.
  group->transform()->SetParent(pool->transform());
  EXPECT_FALSE(has(plainImage));
  EXPECT_EQ(plainImage->canvas(), nullptr);
}

// The kept list of roots follows sorting orders set after it was made, and canvases enabled,
// disabled or nested under another.
TEST_F(CanvasTest, RootCanvasesFollowSortingOrdersAndEnabling) {
  GameObject* other = GameObject::CreateWith<RectTransform>("Other");
  auto* front = other->AddComponent<Canvas>();
  front->sortingOrder = 5;
  EXPECT_EQ(Canvas::RootCanvases(), (std::vector<Canvas*>{canvas, front}));
  front->sortingOrder = -1;
  // Lower orders come first. The order is a plain value changed after the list was made, so the
  // list has to notice it on the next request.
  EXPECT_EQ(Canvas::RootCanvases(), (std::vector<Canvas*>{front, canvas}));
  front->SetEnabled(false);
  EXPECT_EQ(Canvas::RootCanvases(), (std::vector<Canvas*>{canvas}));
  front->SetEnabled(true);
  other->transform()->SetParent(root);
  // The canvas is enabled again, but nested under another one it is no longer a root.
  EXPECT_EQ(Canvas::RootCanvases(), (std::vector<Canvas*>{canvas}));
}

// Runs without the fixture and therefore resets the process state itself, before and after.
TEST(ComponentKindTest, QueriesByKindFindSubclassesButNotSiblingsAndSurviveCopies) {
  ResetProcessStateForTests();
  engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("ui");
  auto* label = go->AddComponent<engine::TextLabel>();
  EXPECT_EQ(go->GetComponent<engine::Graphic>(), label);  // a kind bit of a base class
  EXPECT_EQ(go->GetComponent<engine::TextLabel>(), label);
  EXPECT_EQ(go->GetComponent<engine::Image>(), nullptr);  // a sibling under the same bit
  EXPECT_NE(go->GetComponent<engine::RectTransform>(), nullptr);
  engine::GameObject* copy = engine::Instantiate(go);
  // The copy must answer queries by base class as the original does; the count of one shows that
  // the label was not entered twice.
  EXPECT_NE(copy->GetComponent<engine::Graphic>(), nullptr);
  EXPECT_NE(copy->GetComponent<engine::UIBehaviour>(), nullptr);
  EXPECT_EQ(copy->GetComponents<engine::Graphic>().size(), 1u);
  ResetProcessStateForTests();
}

}  // namespace
