#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/Log.h"
#include "engine/tween/Curve.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptError.h"
#include "ui/TextFx_Scale.h"
#include "ui/TextFx_TextScale.h"
#include "ui/TextFx_Warp.h"
#include "ui/TextFx_WarpExtensions.h"

namespace UI {

struct TextFxTestAccess {
  static void SetWarp(TextFx_Warp& w, const engine::Curve& vertexCurve, const engine::Curve& scaleCurve,
                      float curveScale = 1.f, float characterScale = 1.f, bool updatePos = true) {
    w._vertexCurve = vertexCurve;
    w._scaleCurve = scaleCurve;
    w._curveScale = curveScale;
    w._characterScale = characterScale;
    w._updatePos = updatePos;
  }
  static void SetScale(TextFx_Scale& s, const engine::Curve& curve, float scale, float scaleMult, float speed) {
    s._curveScale = curve;
    s._scale = scale;
    s._scaleMult = scaleMult;
    s._speedMultiplier = speed;
  }
  static void SetTextScale(TextFx_TextScale& t, const std::string& text, const engine::Curve& curve, float scale) {
    t._text = text;
    t._curve = curve;
    t._scale = scale;
  }
};

}  // namespace UI

namespace {

using engine::Curve;
using engine::TextLabel;
using engine::Vector3;
using UI::TextFx_Warp;
using UI::TextFxTestAccess;

// Labels on a canvas, laid out by the fixed-width stand-in font: at size 100 every glyph is
// 50 wide, 80 above its baseline and 20 below.
class TextFxTest : public uitest::UITestBase {
 protected:
  void SetUp() override {
    UITestBase::SetUp();
    canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  void TearDown() override { UITestBase::TearDown(); }

  // A label object, inactive until the caller has added its effect.
  TextLabel* MakeLabel(const std::string& text) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Title", canvas->transform());
    go->SetActive(false);
    static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({2000.f, 200.f});
    TextLabel* label = go->AddComponent<TextLabel>();
    label->text = text;
    label->fontSize = 100.f;
    label->enableWordWrapping = false;
    return label;
  }
  // The unwarped quad of a visible character: bottom-left, top-left, top-right, bottom-right.
  static const engine::TextCharacterInfo& Char(TextLabel* label, int i) {
    return label->textInfo().characterInfo.at(static_cast<std::size_t>(i));
  }
  static Vector3 Drawn(TextLabel* label, int vertex) {
    return label->drawnMeshes().at(0).vertices.at(static_cast<std::size_t>(vertex));
  }
  static float DrawnWidth(TextLabel* label, int i) {
    const int v = Char(label, i).vertexIndex;
    return Drawn(label, v + 3).x - Drawn(label, v).x;
  }

  engine::GameObject* canvas = nullptr;
};

// ---- the bending title ----

TEST_F(TextFxTest, WarpGrowInReadsTheScaleCurveFromItsLastKeyToItsFirstAndCountsInvisibleCharacters) {
  struct Case {
    float scaleNorm;
    float characterScale;
    std::vector<float> scales;  // of A, B, D ("AB D": the space counts in i / count)
  };
  // Scale curve from 0.5 at time 0 to 2 at time 1; character i reads it at i / 4 + 1 - 2 x norm.
  const Case cases[] = {
      {0.f, 1.f, {2.f, 2.f, 2.f}},
      {1.f, 1.f, {0.5f, 0.5f, 0.5f}},
      {0.5f, 1.f, {0.5f, 0.875f, 1.625f}},
      {0.5f, 2.f, {1.f, 1.75f, 3.25f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scaleNorm);
    TextLabel* label = MakeLabel("AB D");
    auto* warp = label->gameObject()->AddComponent<TextFx_Warp>();
    TextFxTestAccess::SetWarp(*warp, Curve::Constant(0.f, 1.f, 0.f), Curve::Linear(0.f, 0.5f, 1.f, 2.f), 1.f,
                              c.characterScale);
    label->gameObject()->SetActive(true);
    warp->SetTextScale(c.scaleNorm);

    const int visible[] = {0, 1, 3};
    for (int k = 0; k < 3; ++k) {
      const engine::TextCharacterInfo& ch = Char(label, visible[k]);
      const float s = c.scales[static_cast<std::size_t>(k)];
      EXPECT_NEAR(DrawnWidth(label, visible[k]), 50.f * s, 1e-3f);
      // Scaled about the bottom of the quad's middle on the baseline.
      const float midX = (ch.bottomLeft.x + ch.topRight.x) * 0.5f;
      EXPECT_NEAR(Drawn(label, ch.vertexIndex).x, midX - 25.f * s, 1e-3f);
      EXPECT_NEAR(Drawn(label, ch.vertexIndex).y, ch.baseLine - 20.f * s, 1e-3f);
      EXPECT_NEAR(Drawn(label, ch.vertexIndex + 1).y, ch.baseLine + 80.f * s, 1e-3f);
    }
    // The space has no quad: the mesh holds three.
    EXPECT_EQ(label->drawnMeshes().at(0).quadCount(), 3);
    engine::DestroyImmediate(label->gameObject());
  }
}

TEST_F(TextFxTest, AWiderTitleBendsHigherAndSitsLower) {
  struct Case {
    const char* text;
    float width;
  };
  const Case cases[] = {{"ABCD", 200.f}, {"ABCDABCD", 400.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextLabel* label = MakeLabel(c.text);
    auto* warp = label->gameObject()->AddComponent<TextFx_Warp>();
    // A flat bend of height 1, scaled by 8.5: lifted by width / 100.
    TextFxTestAccess::SetWarp(*warp, Curve::Constant(0.f, 1.f, 1.f), Curve::Constant(-2.f, 2.f, 1.f), 8.5f);
    label->gameObject()->SetActive(true);
    warp->SetTextScale(0.f);
    ASSERT_NEAR(label->textBounds().size().x, c.width, 1e-3f);
    const engine::TextCharacterInfo& last = Char(label, static_cast<int>(std::string(c.text).size()) - 1);
    EXPECT_NEAR(Drawn(label, last.vertexIndex).y, last.bottomLeft.y + c.width / 100.f, 1e-3f);
    EXPECT_NEAR(DrawnWidth(label, 0), 50.f, 1e-3f);  // no turn on a flat bend
    auto* rt = static_cast<engine::RectTransform*>(label->transform());
    EXPECT_NEAR(rt->anchoredPosition().y, 40.f - 7.f * c.width / 150.f, 1e-3f);
    engine::DestroyImmediate(label->gameObject());
  }
}

TEST_F(TextFxTest, CharactersTurnWithTheSlopeOfTheBend) {
  struct Case {
    const char* name;
    Curve bend;
    float sine;  // of the turn, counter-clockwise
  };
  // A ramp of 1 over the text, scaled to rise by the text's width: slope 1, 45 degrees.
  const float r = std::sqrt(0.5f);
  const Case cases[] = {
      {"rising", Curve::Linear(0.f, 0.f, 1.f, 1.f), r},
      {"falling", Curve::Linear(0.f, 1.f, 1.f, 0.f), -r},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextLabel* label = MakeLabel("ABCD");
    auto* warp = label->gameObject()->AddComponent<TextFx_Warp>();
    // k = width x curve scale / 850 = width: a ramp of 1 over the relative x rises by the width.
    TextFxTestAccess::SetWarp(*warp, c.bend, Curve::Constant(-2.f, 2.f, 1.f), 850.f);
    label->gameObject()->SetActive(true);
    warp->SetTextScale(0.f);
    const engine::TextCharacterInfo& b = Char(label, 1);
    // The left edge, 100 high, turns by the bend's angle.
    const Vector3 edge = Drawn(label, b.vertexIndex + 1) - Drawn(label, b.vertexIndex);
    // The tangent is a difference of nearby floats: the angle is good to a few hundredths.
    EXPECT_NEAR(edge.x, -100.f * c.sine, 0.1f);
    EXPECT_NEAR(edge.y, 100.f * r, 0.1f);
    // The quad's middle bottom point rides on the bend: relative x 0.375 rises by 0.375 x 200.
    const float midX = (b.bottomLeft.x + b.topRight.x) * 0.5f;
    const Vector3 p0 = Drawn(label, b.vertexIndex), p3 = Drawn(label, b.vertexIndex + 3);
    const float rise = c.sine > 0.f ? 75.f : 125.f;
    EXPECT_NEAR((p0.y + p3.y) * 0.5f, b.baseLine + rise - 20.f * r, 0.05f);
    EXPECT_NEAR((p0.x + p3.x) * 0.5f, midX + 20.f * c.sine, 0.05f);
    engine::DestroyImmediate(label->gameObject());
  }
}

TEST_F(TextFxTest, ASubscribedWarpFollowsEveryRebuildOfItsOwnLabelWithoutAccumulating) {
  TextLabel* label = MakeLabel("ABCD");
  auto* warp = label->gameObject()->AddComponent<TextFx_Warp>();
  TextFxTestAccess::SetWarp(*warp, Curve::Constant(0.f, 1.f, 0.f), Curve::Linear(0.f, 0.5f, 1.f, 2.f));
  label->gameObject()->SetActive(true);
  // Setting the scale before the label is known finds it, copies its mesh and warps.
  warp->SetTextScale(0.f);
  EXPECT_EQ(warp->Text(), label);
  EXPECT_EQ(warp->originalVertices.size(), 16u);
  EXPECT_NEAR(DrawnWidth(label, 0), 100.f, 1e-3f);

  // Titles call Active at every opening.
  warp->Active();
  warp->Active();
  engine::Application::RunFrames(3);
  EXPECT_NEAR(DrawnWidth(label, 0), 100.f, 1e-3f);
  // A still title keeps its warped mesh: its warp asks for no layout of its own.
  int layouts = 0;
  const engine::EventToken counting = TextLabel::OnTextChanged().Subscribe([&](TextLabel*) { ++layouts; });
  engine::Application::RunFrames(3);
  TextLabel::OnTextChanged().Unsubscribe(counting);
  EXPECT_EQ(0, layouts);
  EXPECT_NEAR(DrawnWidth(label, 0), 100.f, 1e-3f);

  // A new text is warped at the next rebuild, from its own unwarped mesh.
  label->text = "ABCDEF";
  engine::Application::Step();
  EXPECT_EQ(warp->originalVertices.size(), 24u);
  EXPECT_NEAR(DrawnWidth(label, 5), 100.f, 1e-3f);

  // Another label's rebuild leaves the copy alone.
  TextLabel* other = MakeLabel("XY");
  other->gameObject()->SetActive(true);
  engine::Application::Step();
  EXPECT_EQ(warp->originalVertices.size(), 24u);

  // The grow-in tween goes through the setter at every step.
  UI::TextFx_WarpExtensions::DOText(warp, 1.f, 0.2f);
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(warp->TextScale(), 1.f);
  EXPECT_NEAR(DrawnWidth(label, 0), 25.f, 1e-3f);

  // Disabled: rebuilds show the plain text.
  warp->SetEnabled(false);
  label->text = "ABC";
  engine::Application::Step();
  EXPECT_NEAR(DrawnWidth(label, 0), 50.f, 1e-3f);
}

TEST_F(TextFxTest, WarpWithoutTextOrLabelDoesNothing) {
  engine::LogCapture log;
  engine::GameObject* bare = engine::GameObject::CreateWith<engine::RectTransform>("Bare", canvas->transform());
  auto* lonely = bare->AddComponent<TextFx_Warp>();
  lonely->TestTween();
  EXPECT_TRUE(log.Contains("Only in play mode />w</"));
  lonely->SetTextScale(0.5f);
  EXPECT_TRUE(lonely->originalVertices.empty());

  TextLabel* empty = MakeLabel("");
  auto* warp = empty->gameObject()->AddComponent<TextFx_Warp>();
  empty->gameObject()->SetActive(true);
  warp->SetTextScale(0.f);
  EXPECT_TRUE(warp->originalVertices.empty());
}

TEST_F(TextFxTest, ScriptsReachTheWarpOfATitle) {
  TextLabel* label = MakeLabel("ABCD");
  auto* warp = label->gameObject()->AddComponent<TextFx_Warp>();
  TextFxTestAccess::SetWarp(*warp, Curve::Constant(0.f, 1.f, 0.f), Curve::Linear(0.f, 0.5f, 1.f, 2.f));
  label->gameObject()->SetActive(true);
  try {
    ZibScript::Script(
        "using engine.*; using UI.*; var w = GameObject.Find(\"Title\").TextFx_Warp; w.Active(); w.TextScale = 1;"
        "TextFx_WarpExtensions.DOText(w, 0, 0.1);")
        .Run();
  } catch (const ZibScript::ScriptError& e) {
    FAIL() << e.FullMessage();
  }
  EXPECT_NEAR(DrawnWidth(label, 0), 25.f, 1e-3f);
  RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(warp->TextScale(), 0.f);
  EXPECT_NEAR(DrawnWidth(label, 0), 100.f, 1e-3f);
}

// ---- the size pulse ----

TEST_F(TextFxTest, SizePulseScalesEachCharacterByItsCurveTimeAndDrawsTheLargestLast) {
  TextLabel* label = MakeLabel("AB D");
  auto* fx = label->gameObject()->AddComponent<UI::TextFx_Scale>();
  // Falling from 3 at time 0 to 0 at time 3: factors 4, 3, (space), 1 for A, B, D.
  TextFxTestAccess::SetScale(*fx, Curve::Linear(0.f, 3.f, 3.f, 0.f), 1.f, 1.f, 1.f);
  label->gameObject()->SetActive(true);
  engine::Application::Step();

  const engine::TextMeshInfo& drawn = label->drawnMeshes().at(0);
  ASSERT_EQ(drawn.quadCount(), 3);
  struct Expect {
    char32_t glyph;
    int character;
    float factor;
  };
  // Increasing factor: D first, A last (on top).
  const Expect order[] = {{U'D', 3, 1.f}, {U'B', 1, 3.f}, {U'A', 0, 4.f}};
  for (int q = 0; q < 3; ++q) {
    const Expect& e = order[q];
    SCOPED_TRACE(q);
    EXPECT_EQ(drawn.glyphs.at(static_cast<std::size_t>(drawn.GlyphSlotOfQuad(q))).codePoint, e.glyph);
    const engine::TextCharacterInfo& ch = Char(label, e.character);
    const Vector3 centre{(ch.bottomLeft.x + ch.topRight.x) * 0.5f, (ch.bottomLeft.y + ch.topRight.y) * 0.5f, 0.f};
    const Vector3 bl = drawn.vertices.at(static_cast<std::size_t>(q * 4));
    const Vector3 tr = drawn.vertices.at(static_cast<std::size_t>(q * 4 + 2));
    EXPECT_NEAR(tr.x - bl.x, 50.f * e.factor, 1e-3f);
    EXPECT_NEAR(tr.y - bl.y, 100.f * e.factor, 1e-3f);
    EXPECT_NEAR((bl.x + tr.x) * 0.5f, centre.x, 1e-3f);
    EXPECT_NEAR((bl.y + tr.y) * 0.5f, centre.y, 1e-3f);
  }

  // NormTime moves the pulse: one unit later every factor drops by one and the cached mesh
  // is reworked, not the last frame's.
  fx->NormTime = 1.f;
  engine::Application::Step();
  const engine::TextMeshInfo& later = label->drawnMeshes().at(0);
  EXPECT_EQ(later.glyphs.at(static_cast<std::size_t>(later.GlyphSlotOfQuad(2))).codePoint, U'A');
  EXPECT_NEAR(later.vertices.at(10).x - later.vertices.at(8).x, 150.f, 1e-3f);
  EXPECT_NEAR(later.vertices.at(2).x - later.vertices.at(0).x, 50.f, 1e-3f);  // D: the curve's last value, 0

  // A new text renews the cache.
  label->text = "XY";
  engine::Application::RunFrames(2);
  const engine::TextMeshInfo& renewed = label->drawnMeshes().at(0);
  ASSERT_EQ(renewed.quadCount(), 2);
  EXPECT_EQ(renewed.glyphs.at(static_cast<std::size_t>(renewed.GlyphSlotOfQuad(1))).codePoint, U'X');
}

// ---- the size tags ----

TEST_F(TextFxTest, SizeTagsReadTheCurveAlongTheTextEveryFrame) {
  TextLabel* label = MakeLabel("");
  auto* fx = label->gameObject()->AddComponent<UI::TextFx_TextScale>();
  TextFxTestAccess::SetTextScale(*fx, "abc\xC3\xA9", Curve::Linear(0.f, 0.f, 1.f, 1.f), 1.f);
  fx->NormTime = 0.5f;
  label->gameObject()->SetActive(true);
  engine::Application::Step();
  // With NormTime 0.5 and speed 1 character i reads the curve at i / n.
  EXPECT_EQ(label->text, "<size=0%>a<size=25%>b<size=50%>c<size=75%>\xC3\xA9");

  fx->NormTime = 0.75f;
  fx->speedMult = 2.f;
  engine::Application::Step();
  // 2 x (2 x 0.75 - 1) + 2 x i / 4: 1 and beyond, the curve's last key.
  EXPECT_EQ(label->text, "<size=100%>a<size=100%>b<size=100%>c<size=100%>\xC3\xA9");

  TextFxTestAccess::SetTextScale(*fx, "", Curve::Linear(0.f, 0.f, 1.f, 1.f), 1.f);
  engine::Application::Step();
  EXPECT_EQ(label->text, "");
}

}  // namespace
