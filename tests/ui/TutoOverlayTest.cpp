/*
 * Checks how tutorial overlays are placed, faded, tapped and closed, and how the grid display dims
 * with them. The fixture builds the interface scene, then adds its own canvas with a setter, whose
 * focus and text rectangles tell the overlay where to put its window and caption. The tests ask
 * the shared manager to show an overlay, run frames or seconds, and then read the overlay, the
 * manager's open state and the close counters. A second fixture adds a grid display with materials
 * it can fade. Placement, fades and clickability depend on elapsed time, so the order of steps and
 * waits in a test matters. The last test reaches the caption formatter through the script registry
 * and needs no scene.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "board/CameraRig.h"
#include "engine/Input.h"
#include "engine/ScriptedInput.h"
#include "engine/Time.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Material.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SortingGroup.h"
#include "frame/GameManager.h"
#include "gameplay/TutoGPEData.h"
#include "gameplay/TutoStep.h"
#include "script/interpreter/Registry.h"
#include "tests/support/ScriptReach.h"
#include "ui/GridDisplay.h"
#include "ui/IngameScreen.h"
#include "ui/RuzizAdodedIvoriva.h"
#include "ui/TutoOverlayTemplates.h"
#include "ui/UIBlocker.h"
#include "ui/UIMarieLouise.h"
#include "ui/UITutoSetter.h"

namespace {

using engine::Vector2;
using uitest::ScreenCenter;
using UI::RuzizAdodedIvoriva;
using UI::UIMarieLouise;
using UI::UITutoSetter;
using TileItem = Grid::Level::Cell::TileItem;

const std::string OPEN = RuzizAdodedIvoriva::HIGHLIGHT_OPEN_TAG;
const std::string CLOSE = RuzizAdodedIvoriva::HIGHLIGHT_CLOSE_TAG;

// The interface as the game builds it, plus a canvas of the test's own (drawn and hit above the
// others) holding a setter whose window sits off-centre: 300 x 200 centred at (740, 660).
class TutoOverlayTest : public uitest::UISceneTest {
 protected:
  // The base SetUp has to come first, since it builds the interface that the manager and the
  // in-game screen are taken from.
  void SetUp() override {
    uitest::UISceneTest::SetUp();
    manager = RuzizAdodedIvoriva::Instance();
    ASSERT_NE(manager, nullptr);
    ui->InGameScreen()->gameObject()->SetActive(true);  // where the game's setters are
    canvas = engine::GameObject::CreateWith<engine::RectTransform>("TestCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 200;
    setter = UI::TutoOverlayTemplates::BuildSetter("Setter", canvas->transform());
    // Offsets count from the middle of the 1080 x 1920 screen: 540 + 200 = 740 across and 960 -
    // 300 = 660 up. With the 300 x 200 size, the window spans 590 to 890 and 560 to 760, the
    // numbers the placement test expects.
    setter->FocusRT()->SetAnchoredPosition({200.f, -300.f});
    setter->FocusRT()->SetSizeDelta({300.f, 200.f});
    setter->TextRT()->SetAnchoredPosition({0.f, 600.f});
  }

  // A button drawn under the overlay, counting its clicks.
  engine::Button* ButtonAt(Vector2 center, int& clicks) {
    auto* rt = static_cast<engine::RectTransform*>(
        engine::GameObject::CreateWith<engine::RectTransform>("Under", canvas->transform())->transform());
    // First among its siblings means drawn first, so whatever the setter shows lies on top and has
    // the first chance to catch a tap.
    rt->SetSiblingIndex(0);
    // With both anchors in the bottom-left corner, the position given is measured from that
    // corner, like screen coordinates, and not from the centre.
    rt->SetAnchorMin({0.f, 0.f});
    rt->SetAnchorMax({0.f, 0.f});
    rt->SetSizeDelta({80.f, 80.f});
    rt->SetAnchoredPosition(center);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    button->onClick.Subscribe([&clicks] { ++clicks; });
    return button;
  }

  // Shows an overlay on the test's setter with a fixed caption. The close callback holds a copy of
  // the pointer, so a null `closes` just means nobody counts. The result is null when the manager
  // refuses to show, as in editor mode.
  UIMarieLouise* Show(float delay, float fade, float alpha, bool clickable, int* closes = nullptr) {
    return manager->ShowUIMarieLouise(setter, "Tap [here]", delay, fade, alpha, clickable,
                                      [closes](UIMarieLouise*) {
                                        if (closes) ++*closes;
                                      });
  }

  // The canvases are updated first, because corners read before a layout pass could still describe
  // the old rectangles. Index 0 is the bottom-left corner and index 2 the top-right.
  static std::array<engine::Vector3, 4> Corners(engine::RectTransform* rt) {
    std::array<engine::Vector3, 4> corners;
    engine::Canvas::ForceUpdateCanvases();
    rt->GetWorldCorners(corners);
    return corners;
  }

  RuzizAdodedIvoriva* manager = nullptr;
  engine::GameObject* canvas = nullptr;
  UITutoSetter* setter = nullptr;
};

TEST_F(TutoOverlayTest, CaptionMarksBecomeNewlinesAndHighlightTags) {
  EXPECT_EQ(OPEN.size(), 44u);
  struct Case {
    std::string caption, expected;
  };
  // In these literals `\\n` is a backslash followed by the letter n, the two characters a caption
  // holds, while `\n` is a real newline that passes through unchanged. Brackets are replaced one
  // by one without pairing, so "]odd[" starts with a closing tag and ends with an opening one.
  const std::vector<Case> cases = {
      {"Swipe\\nto [match] three", "Swipe\nto " + OPEN + "match" + CLOSE + " three"},
      {"No marks at all", "No marks at all"},
      {"]odd[ [a][b]", CLOSE + "odd" + OPEN + " " + OPEN + "a" + CLOSE + OPEN + "b" + CLOSE},
      {"a real\nnewline, \\n\\n two", "a real\nnewline, \n\n two"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RuzizAdodedIvoriva::PrettyPrintCaption(c.caption), c.expected) << c.caption;
  }
}

TEST_F(TutoOverlayTest, TheWindowTakesTheFocusRectangleAndTheMatDimsTheRest) {
  UIMarieLouise* overlay = Show(0.f, 0.5f, 0.6f, true);
  ASSERT_NE(overlay, nullptr);
  engine::Application::Step();  // placed at the end of the frame

  EXPECT_EQ(overlay->transform()->parent(), setter->transform());
  const auto window = Corners(overlay->MaskRT());
  EXPECT_NEAR(window[0].x, 590.f, 0.5f);
  EXPECT_NEAR(window[0].y, 560.f, 0.5f);
  EXPECT_NEAR(window[2].x, 890.f, 0.5f);
  EXPECT_NEAR(window[2].y, 760.f, 0.5f);
  const auto box = Corners(overlay->TextContainerRT());
  const auto textRect = Corners(setter->TextRT());
  EXPECT_NEAR(box[0].x, textRect[0].x, 0.5f);
  EXPECT_NEAR(box[2].y, textRect[2].y, 0.5f);
  EXPECT_EQ(overlay->CaptionText()->text, "Tap " + OPEN + "here" + CLOSE);

  // Every point of the screen outside the window is under the black mat; none inside.
  ASSERT_NE(overlay->bgImage.Get(), nullptr);
  EXPECT_EQ(overlay->bgImage->color, engine::Color(0.f, 0.f, 0.f, 0.6f));
  // The mat is looked for among all images under the overlay, so the check does not depend on how
  // many pieces surround the window.
  const std::vector<engine::Image*> mat = overlay->GetComponentsInChildren<engine::Image>();
  // The last two points lie one pixel beyond the left edge at 590 and the right edge at 890. The
  // inside points come within two pixels of the corners, so a misplaced edge shows up.
  const std::vector<engine::Vector3> outside = {{10, 10, 0}, {1070, 1910, 0}, {740, 900, 0}, {740, 300, 0},
                                                {400, 660, 0}, {1000, 660, 0}, {589, 561, 0}, {891, 759, 0}};
  const std::vector<engine::Vector3> inside = {{740, 660, 0}, {592, 562, 0}, {888, 758, 0}};
  // Counts the images that would catch a tap at the point, and checks that each has the mat's
  // opacity.
  auto covered = [&mat](const engine::Vector3& p) {
    int hits = 0;
    for (engine::Image* image : mat) {
      if (image->raycastTarget && image->Raycast(p)) {
        EXPECT_FLOAT_EQ(image->color.a, 0.6f);
        ++hits;
      }
    }
    return hits;
  };
  // Exactly one hit matters, not just some: where two pieces at 0.6 overlapped, only 0.4 x 0.4 =
  // 0.16 of the picture would show through, a visibly darker seam.
  for (const auto& p : outside) EXPECT_EQ(covered(p), 1) << p.x << "," << p.y;
  for (const auto& p : inside) EXPECT_EQ(covered(p), 0) << p.x << "," << p.y;
}

TEST_F(TutoOverlayTest, TapsInsideTheWindowGoThroughAndTapsOutsideAreCaught) {
  int insideClicks = 0, outsideClicks = 0, closes = 0;
  engine::Button* inside = ButtonAt({740.f, 660.f}, insideClicks);
  engine::Button* outside = ButtonAt({200.f, 1500.f}, outsideClicks);
  // The reference turns false once the overlay is destroyed, which lets the test ask about it
  // after the close. A plain pointer would dangle.
  engine::Ref<UIMarieLouise> overlay(Show(0.f, 0.f, 0.5f, true, &closes));
  engine::Application::Step();
  engine::ScriptedInput input;

  input.Tap(ScreenCenter(inside->rectTransform()));
  engine::Application::Step();
  EXPECT_EQ(insideClicks, 1);

  // Too early to close: caught, nothing else happens.
  input.Tap(ScreenCenter(outside->rectTransform()));
  engine::Application::Step();
  EXPECT_EQ(outsideClicks, 0);
  EXPECT_TRUE(overlay);

  // Clickability comes half a second after the overlay appears, even with no delay and no fade, so
  // this wait is what makes the next tap close it. The button below still gets no click.
  RunSeconds(0.5f);
  input.Tap(ScreenCenter(outside->rectTransform()));
  engine::Application::Step();
  engine::Application::Step();
  EXPECT_EQ(outsideClicks, 0);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(overlay);
  EXPECT_FALSE(manager->HasTutoUI());
}

TEST_F(TutoOverlayTest, ShowFadesInAfterItsDelayAndTurnsClickableHalfASecondLater) {
  int closes = 0;
  UIMarieLouise* overlay = Show(1.f, 0.5f, 0.8f, true, &closes);
  // The mat colour is set at once; the rest waits for the delay.
  EXPECT_EQ(overlay->bgImage->color, engine::Color(0.f, 0.f, 0.f, 0.8f));
  EXPECT_TRUE(manager->HasTutoUI());
  // Delays and fades follow unscaled time.
  engine::Time::SetTimeScale(0.f);
  RunSeconds(0.9f);
  EXPECT_NE(overlay->transform()->parent(), setter->transform());
  EXPECT_EQ(overlay->CaptionText()->text, "");

  // Now about 1.1 s in: 0.1 s past the delay, a fifth of the way through the 0.5 s fade. The
  // overlay is placed and captioned but only partly opaque, and a direct click is ignored.
  RunSeconds(0.2f);
  EXPECT_EQ(overlay->transform()->parent(), setter->transform());
  EXPECT_EQ(overlay->CaptionText()->text, "Tap " + OPEN + "here" + CLOSE);
  const float early = overlay->UICanvasGroup()->alpha;
  EXPECT_GT(early, 0.f);
  EXPECT_LT(early, 1.f);
  EXPECT_FALSE(overlay->IsClickable());
  overlay->OnClick();
  EXPECT_EQ(closes, 0);

  // At about 1.6 s both the fade and the clickable wait, each due at 1.5 s, are over.
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(overlay->UICanvasGroup()->alpha, 1.f);
  EXPECT_TRUE(overlay->IsClickable());
  overlay->OnClick();
  EXPECT_EQ(closes, 1);
  engine::Time::SetTimeScale(1.f);
}

TEST_F(TutoOverlayTest, AnOverlayClosedBeforeItsVisualStepCallsNothing) {
  int closes = 0;
  engine::Ref<UIMarieLouise> overlay(Show(1.f, 0.5f, 0.f, true, &closes));
  overlay->Close();
  // Runs past the 1 s delay, so a visual step still pending after the close would have had its
  // chance to fire.
  RunSeconds(1.2f);
  EXPECT_EQ(closes, 0);
  EXPECT_FALSE(overlay);
}

TEST_F(TutoOverlayTest, ClosingEitherOfTwoOverlaysClearsTheOpenFlag) {
  int closes = 0;
  UIMarieLouise* first = Show(0.f, 0.f, 0.f, true, &closes);
  engine::Ref<UIMarieLouise> second(Show(0.f, 0.f, 0.f, true, &closes));
  // With no delay the visual step has already happened inside the show call, so this close does
  // call back, unlike a close during the delay. The open state is one flag and not a count: it
  // clears while the second overlay is still alive.
  first->Close();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(manager->HasTutoUI());
  EXPECT_TRUE(second);
}

TEST_F(TutoOverlayTest, EditorModeShowsNothing) {
  GameManager::SetEditorMode(true);
  EXPECT_EQ(Show(0.f, 0.f, 0.f, true), nullptr);
  manager->ShowGamePlayTutoMarieLouise(TutoStep{});
  // Editor mode is static state shared by all tests, so it is switched off before the checks.
  GameManager::SetEditorMode(false);
  EXPECT_FALSE(manager->HasTutoUI());
  EXPECT_FALSE(manager->InGameplayTuto());
}

TEST_F(TutoOverlayTest, GameplayStepsReplaceEachOtherWithFadesOnlyAfterAGap) {
  EXPECT_EQ(manager->TutoMinClusterSize(), -1);
  TutoStep first;
  first.MoveIndex = 0;
  first.MinClusterSize = 4;
  first.Caption = "First";
  manager->ShowGamePlayTutoMarieLouise(first);
  ASSERT_TRUE(manager->InGameplayTuto());
  engine::Application::Step();
  // The overlay is found by searching under the manager's own setter, after a frame has run.
  engine::Ref<UIMarieLouise> firstOverlay(manager->GPETutoSetter()->GetComponentInChildren<UIMarieLouise>());
  ASSERT_TRUE(firstOverlay);
  EXPECT_LT(firstOverlay->UICanvasGroup()->alpha, 1.f);  // fading in
  RunSeconds(1.f);
  // A full second is well past the half second after which a clickable overlay would accept taps.
  EXPECT_FALSE(firstOverlay->IsClickable());  // a gameplay step cannot be tapped away
  EXPECT_EQ(manager->TutoMinClusterSize(), 4);

  // The same step again: nothing new.
  manager->ShowGamePlayTutoMarieLouise(first);
  EXPECT_TRUE(firstOverlay);

  // Index 1 comes straight after index 0, so the old overlay is replaced by one that is fully
  // opaque at once.
  TutoStep next = first;
  next.MoveIndex = 1;
  next.MinClusterSize = 3;
  manager->ShowGamePlayTutoMarieLouise(next);
  engine::Application::Step();
  EXPECT_FALSE(firstOverlay);
  engine::Ref<UIMarieLouise> nextOverlay(manager->GPETutoSetter()->GetComponentInChildren<UIMarieLouise>());
  ASSERT_TRUE(nextOverlay);
  EXPECT_FLOAT_EQ(nextOverlay->UICanvasGroup()->alpha, 1.f);  // follows directly: no fade
  EXPECT_EQ(manager->CurrentTutoStepIndex(), 1);

  // Going from index 1 to 3 leaves a gap, so this step fades in again, as the very first one did.
  TutoStep later = first;
  later.MoveIndex = 3;
  manager->ShowGamePlayTutoMarieLouise(later);
  engine::Application::Step();
  engine::Ref<UIMarieLouise> laterOverlay(manager->GPETutoSetter()->GetComponentInChildren<UIMarieLouise>());
  ASSERT_TRUE(laterOverlay);
  EXPECT_LT(laterOverlay->UICanvasGroup()->alpha, 1.f);

  manager->HideGameplayTutorialMarieLouise(false);
  engine::Application::Step();
  EXPECT_FALSE(laterOverlay);
  EXPECT_FALSE(manager->InGameplayTuto());
  EXPECT_FALSE(manager->HasTutoUI());
  EXPECT_EQ(manager->CurrentTutoStepIndex(), -1);
  EXPECT_EQ(manager->TutoMinClusterSize(), 4);  // the last step's minimum stays
  manager->HideGameplayTutorialMarieLouise(false);  // none shown: nothing
}

// A grid display with its materials, as the board scene would hold it.
class GridDisplayTest : public TutoOverlayTest {
 protected:
  void SetUp() override {
    TutoOverlayTest::SetUp();
    engine::GameObject* board = engine::GameObject::Create("Board");
    group = board->AddComponent<engine::SortingGroup>();
    engine::GameObject* quad = engine::GameObject::Create("FadeBackground", board->transform());
    auto* renderer = quad->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create("Fade"));
    // Kept so the tests can watch the colour that the display fades through the same renderer. It
    // starts fully transparent, which is its resting state.
    background = renderer->material();
    background->SetColor(engine::Color(0.f, 0.f, 0.f, 0.f));
    display = engine::GameObject::Create("GridDisplay")->AddComponent<UI::GridDisplay>();
    display->SortingGroup = group;
    display->FadeBackground = renderer;
    display->DimmableUIMaterial = engine::Material::Create("DimmableUI");
    textMaterial = engine::Material::Create("DimmableText");
    textMaterial->SetColor("_DimmColor", engine::Color::white);
    display->DimmableTextMaterials = {textMaterial};
    display->DimmValue = 0.5f;
  }
  // At rest means default layer, clear background and both dimmable materials white. The
  // comparisons are exact, so a fade has to land on its end value and not just near it.
  bool AtRest() const {
    return group->sortingLayerName == "Default" && background->color().a == 0.f &&
           display->DimmableUIMaterial->color() == engine::Color::white &&
           textMaterial->GetColor("_DimmColor") == engine::Color::white;
  }

  engine::SortingGroup* group = nullptr;
  engine::Material* background = nullptr;
  engine::Material* textMaterial = nullptr;
  UI::GridDisplay* display = nullptr;
};

TEST_F(GridDisplayTest, ForegroundAndDimmingGoBackOnReset) {
  const engine::Color dimmed(0.5f, 0.5f, 0.5f, 1.f);
  // The second argument is the background quad's local depth, not a duration. The layer and depth
  // change at once, while the colours take time, hence the wait before they are read.
  display->SetForeground("UnderFrontItems", 0.3f);
  display->DimUI();
  EXPECT_EQ(group->sortingLayerName, "UnderFrontItems");
  EXPECT_FLOAT_EQ(display->FadeBackground->transform()->localPosition().z, 0.3f);
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(background->color().a, 0.75f);
  EXPECT_EQ(display->DimmableUIMaterial->color(), dimmed);
  EXPECT_EQ(textMaterial->GetColor("_DimmColor"), dimmed);

  // The layer returns immediately and the colours over 0.2 s, so 0.3 s is enough for everything to
  // be at rest.
  display->Reset(0.2f);
  EXPECT_EQ(group->sortingLayerName, "Default");
  RunSeconds(0.3f);
  EXPECT_TRUE(AtRest());
}

TEST_F(GridDisplayTest, ElementIntroductionsDimByModeAndResetOnClose) {
  struct Case {
    Mode mode;
    TileItem item;
    std::string layer;  // empty: the grid display is left alone
  };
  const std::vector<Case> cases = {
      {Mode::UnderGPE, TileItem::Empty, "UnderAboveSurface"},
      {Mode::UnderAboveSurface, TileItem::Empty, "UnderAboveSurface"},
      {Mode::TileMask, TileItem::Empty, ""},
  };
  // Each case has to leave the display at rest, because the next one starts from the state it
  // leaves behind.
  for (const Case& c : cases) {
    TutoGPEData data;
    data.Mode = c.mode;
    data.Item = c.item;
    data.Caption = "New [thing]";
    int completed = 0;
    manager->ShowGPEMarieLouise(data, [&completed](UIMarieLouise*) { ++completed; });
    EXPECT_TRUE(manager->HasTutoUI());
    // Long enough for both the dimming to finish and the overlay to become clickable. Without it
    // the click below would be ignored and nothing would complete.
    RunSeconds(0.6f);
    if (c.layer.empty()) {
      EXPECT_TRUE(AtRest()) << static_cast<int>(c.mode);
    } else {
      EXPECT_EQ(group->sortingLayerName, c.layer) << static_cast<int>(c.mode);
      EXPECT_FLOAT_EQ(background->color().a, 0.75f);
    }
    UIMarieLouise* overlay = manager->GPETutoSetter()->GetComponentInChildren<UIMarieLouise>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->bgImage->color.a, 0.f);  // the dimming is the grid display's
    EXPECT_EQ(overlay->CaptionText()->text, "New " + OPEN + "thing" + CLOSE);
    overlay->OnClick();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(manager->HasTutoUI());
    RunSeconds(0.3f);
    EXPECT_TRUE(AtRest()) << static_cast<int>(c.mode);
  }
  // Default data with a null callback is refused with an exception, not silently skipped.
  EXPECT_THROW(manager->ShowGPEMarieLouise(TutoGPEData{}, nullptr), std::invalid_argument);
}

TEST_F(GridDisplayTest, ABoostIntroductionDimsTheInterfaceAndReleasesOneClickBlock) {
  UI::UIBlocker* blocker = ui->BlockClickOnScreen();
  blocker->Show();
  // Requests are counted, so the test compares with the number just after its own request. The
  // introduction must give back exactly one and leave others in place.
  const int requests = blocker->requestCount;
  int completed = 0;
  manager->ShowBoostMarieLouise(BoostName::Hammer, [&completed](UIMarieLouise*) { ++completed; });
  EXPECT_EQ(blocker->requestCount, requests - 1);
  RunSeconds(0.6f);
  EXPECT_EQ(display->DimmableUIMaterial->color(), engine::Color(0.5f, 0.5f, 0.5f, 1.f));
  UIMarieLouise* overlay = manager->BoostTutoSetter()->GetComponentInChildren<UIMarieLouise>();
  ASSERT_NE(overlay, nullptr);
  // Here the overlay's own mat darkens the screen as well, whereas element introductions keep it
  // transparent and leave the dimming to the grid display.
  EXPECT_FLOAT_EQ(overlay->bgImage->color.a, 0.8f);
  overlay->OnClick();
  EXPECT_EQ(completed, 1);
}

}  // namespace

namespace {

TEST_F(TutoOverlayTest, AGameplayCaptionSitsOnTheBoardsTopLineCentredInItsParent) {
  engine::GameObject* rigObject = engine::GameObject::Create("CameraRig");
  auto* camera = engine::GameObject::Create("Camera", rigObject->transform())->AddComponent<engine::Camera>();
  camera->transform()->SetPosition({0.5f, -1.f, -10.f});
  auto* rig = rigObject->AddComponent<CameraRig>();
  rig->Camera = camera;
  ASSERT_EQ(CameraRig::Instance(), rig);
  // World height 1.8 is 2.8 above the camera at -1. With 5 units to half the screen's 960 pixels,
  // that gives 960 + 537.6 = 1497.6.
  const float expectedY = camera->WorldToScreenPoint({0.f, 1.8f, 0.f}).y;
  EXPECT_NEAR(expectedY, 960.f + 2.8f / 5.f * 960.f, 1.f);

  engine::Application::Step();  // the screens laid out, as long before any tutorial
  TutoStep step;
  step.Caption = "Match [three]";
  manager->ShowGamePlayTutoMarieLouise(step);
  engine::RectTransform* text = manager->GPETutoSetter()->TextRT();
  // The height is already right before a frame has run, and is checked again after one to show
  // that layout does not move it. Only the height follows the camera: x stays centred in the
  // parent although the camera stands at 0.5.
  EXPECT_NEAR(text->position().y, expectedY, 0.5f);
  EXPECT_FLOAT_EQ(text->localPosition().x, 0.f);

  engine::Application::Step();
  UIMarieLouise* overlay = manager->GPETutoSetter()->GetComponentInChildren<UIMarieLouise>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_NEAR(text->position().y, expectedY, 0.5f);
  EXPECT_NEAR(overlay->TextContainerRT()->position().y, expectedY, 0.5f);
  EXPECT_NEAR(overlay->TextContainerRT()->position().x, text->position().x, 0.5f);
}

}  // namespace

namespace {

TEST(TutoOverlayScriptingTest, ScriptsFindTheOverlayTypesAndFormatCaptions) {
  for (const char* name : {"UI.RuzizAdodedIvoriva", "UI.UIMarieLouise", "UI.UITutoSetter", "UI.GridDisplay"}) {
    const ZibScript::Type* type = ZibScript::Registry::Instance().FindType(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_TRUE(type->IsRegistered()) << name;
  }
  // The empty value fills the instance argument, as the formatter is static. The script result
  // must match what a direct call gives for the same marks.
  const ZibScript::Value result = scriptreach::Call(scriptreach::Find("UI.RuzizAdodedIvoriva"), "PrettyPrintCaption",
                                                    ZibScript::Value(), {ZibScript::Value::String("a\\n[b]")});
  ASSERT_TRUE(result.IsString());
  EXPECT_EQ(result.AsString(), "a\n" + OPEN + "b" + CLOSE);
}

}  // namespace
