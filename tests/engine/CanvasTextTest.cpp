/*
 * Checks canvas text at two levels. The CanvasTextTest cases call TextGenerator directly and
 * compare the glyph positions, colours and quads it returns with hand-computed numbers. The
 * TextLabelTest cases put a label on a canvas, force or step updates, and follow a change from
 * label property through rebuild and change event to the draw items. Label edits show up after an
 * update, and hand-edited vertices after an explicit push, so the order of those calls is part of
 * what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasDraw.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextGenerator.h"
#include "engine/canvas/TextLabel.h"
#include "tests/support/ProcessState.h"

using namespace engine;

namespace {

// Fixed-width stand-in: 0.5 x size per glyph (0.6 in bold), lines size apart.
TextInfo Layout(const std::string& text, float width = 1000.f, TextAlignment alignment = TextAlignment::TopLeft) {
  // At size 20 a regular glyph is 10 wide and a bold one 12, which is where the expected positions
  // in the tests below come from.
  TextSettings s;
  s.text = text;
  s.fontSize = 20.f;
  s.alignment = alignment;
  s.rect = Rect(0.f, -100.f, width, 100.f);
  TextInfo info;
  TextGenerator::Generate(s, info);
  return info;
}

// Flattens the laid-out characters to one string, with '#' for each sprite, so a test can see
// which tags were consumed and which stayed as text. The cast narrows each code point to a char,
// so the input has to be ASCII.
std::string Characters(const TextInfo& info) {
  std::string out;
  for (const auto& c : info.characterInfo) out += c.elementType == TextElementType::Sprite ? '#' : static_cast<char>(c.character);
  return out;
}

TEST(CanvasTextTest, ColourTagColoursOnlyItsCharacters) {
  TextInfo info = Layout("a<color=#FF0000>bc</color>d");
  ASSERT_EQ(Characters(info), "abcd");
  EXPECT_EQ(info.characterInfo[0].color, Color32(255, 255, 255, 255));
  EXPECT_EQ(info.characterInfo[1].color, Color32(255, 0, 0, 255));
  EXPECT_EQ(info.characterInfo[2].color, Color32(255, 0, 0, 255));
  EXPECT_EQ(info.characterInfo[3].color, Color32(255, 255, 255, 255));
  // The quads carry the same colours.
  const TextMeshInfo& mesh = info.meshInfo[0];
  // vertexIndex is the first of a quad's four vertices, so adding 3 reaches its last corner.
  EXPECT_EQ(mesh.colors32[static_cast<std::size_t>(info.characterInfo[1].vertexIndex)], Color32(255, 0, 0, 255));
  EXPECT_EQ(mesh.colors32[static_cast<std::size_t>(info.characterInfo[3].vertexIndex) + 3], Color32(255, 255, 255, 255));
}

TEST(CanvasTextTest, TagsSetSizeFontBoldAndSprites) {
  TextInfo info =
      Layout("<size=40>A</size><size=50%>B</size><b>C</b><font=\"Title SDF\">D</font><sprite name=\"coin\">");
  ASSERT_EQ(Characters(info), "ABCD#");
  EXPECT_FLOAT_EQ(info.characterInfo[0].pointSize, 40.f);
  // The percentage applies to the base size: 50% of 20 is 10, not half of the 40 used by the tag
  // before it.
  EXPECT_FLOAT_EQ(info.characterInfo[1].pointSize, 10.f);
  EXPECT_TRUE(info.characterInfo[2].bold);
  EXPECT_FLOAT_EQ(info.characterInfo[2].xAdvance - info.characterInfo[2].origin, 12.f);
  EXPECT_EQ(info.meshInfo[static_cast<std::size_t>(info.characterInfo[3].materialReferenceIndex)].material, "Title SDF");
  EXPECT_EQ(info.characterInfo[4].spriteName, "coin");
  EXPECT_EQ(info.spriteCount, 1);
  // A, B and C share the default font's material; the named font and the sprite add one each.
  EXPECT_EQ(info.materialCount(), 3);
}

// A tag that can't be parsed must come through character for character: an unsupported name, a bad
// colour, a missing '>' or a size that is not a number.
TEST(CanvasTextTest, UnknownOrBrokenTagsStayAsText) {
  for (const char* text : {"<i>x", "<color=nope>x", "a<b", "<size=big>x"}) {
    TextInfo info = Layout(text);
    EXPECT_EQ(Characters(info), text);
  }
}

TEST(CanvasTextTest, WrapsAtSpacesAndAligns) {
  // 10 px per glyph: "hello world" is 110 wide; 80 forces a break after the space.
  TextInfo info = Layout("hello world", 80.f, TextAlignment::TopRight);
  EXPECT_EQ(info.lineCount, 2);
  const auto& w = info.characterInfo[6];
  EXPECT_EQ(w.lineNumber, 1);
  // Both words are 50 wide, so right alignment in 80 starts each at 30. Counting the space left at
  // the end of the first line would shift "hello" to 20.
  EXPECT_FLOAT_EQ(w.origin, 80.f - 50.f);
  EXPECT_FLOAT_EQ(info.characterInfo[0].origin, 80.f - 50.f);
  EXPECT_FLOAT_EQ(info.characterInfo[0].baseLine - w.baseLine, 20.f);
  EXPECT_FALSE(info.characterInfo[5].isVisible);

  TextInfo centred = Layout("ab\nc", 100.f, TextAlignment::Center);
  EXPECT_FLOAT_EQ(centred.characterInfo[0].origin, 40.f);
  // The newline keeps index 2, so 'c' is at 3. It is centred on its own line, (100 - 10) / 2 = 45,
  // while "ab" starts at (100 - 20) / 2 = 40.
  EXPECT_FLOAT_EQ(centred.characterInfo[3].origin, 45.f);
  TextBounds b = TextGenerator::Bounds(centred);
  EXPECT_FLOAT_EQ(b.min.x, 40.f);
  EXPECT_FLOAT_EQ(b.size().x, 20.f);
}

TEST(CanvasTextTest, SortQuadsMovesWholeQuadsAndKeepsGlyphsWithTheirUVs) {
  TextInfo info = Layout("abc");
  // Sorting a copy leaves info in its original order for the comparison below.
  TextMeshInfo mesh = info.meshInfo[0];
  mesh.SortQuads({2, 0, 1});
  EXPECT_EQ(mesh.glyphs[static_cast<std::size_t>(mesh.GlyphSlotOfQuad(0))].codePoint, U'c');
  EXPECT_EQ(mesh.glyphs[static_cast<std::size_t>(mesh.GlyphSlotOfQuad(1))].codePoint, U'a');
  // Quad 2 begins at vertex 2 * 4 = 8, and the sort brings it to the front.
  EXPECT_FLOAT_EQ(mesh.vertices[0].x, info.meshInfo[0].vertices[8].x);
  EXPECT_THROW(mesh.SortQuads({0, 0, 1}), std::invalid_argument);
  // An order over more characters than this material draws keeps the ones it has.
  mesh.SortQuads({4, 1, 3, 2, 0});
  // The mesh holds c, a, b, as the rejected order changed nothing. Dropping 4 and 3 leaves 1, 2,
  // 0, and quad 1 is 'a'.
  EXPECT_EQ(mesh.glyphs[static_cast<std::size_t>(mesh.GlyphSlotOfQuad(0))].codePoint, U'a');
}

// Builds a fresh canvas with one label 200 wide and 40 high, enough for 20 glyphs a line at size
// 20. State is reset before and after each test because canvases, screen size and time step are
// process-wide.
class TextLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    Application::UseFixedStep(0.02f);
    Screen::SetSize(540, 960);
    GameObject* c = GameObject::CreateWith<RectTransform>("Canvas");
    c->AddComponent<Canvas>();
    GameObject* go = GameObject::CreateWith<RectTransform>("Label", c->transform());
    static_cast<RectTransform*>(go->transform())->SetSizeDelta({200.f, 40.f});
    label = go->AddComponent<TextLabel>();
    label->fontSize = 20.f;
  }
  void TearDown() override { ResetProcessStateForTests(); }
  TextLabel* label = nullptr;
};

TEST_F(TextLabelTest, RebuildsOnlyWhenSomethingChangedAndTellsEveryone) {
  std::vector<TextLabel*> changed;
  // The handler writes to a local vector, so it must be unsubscribed before the test returns.
  EventToken token = TextLabel::OnTextChanged().Subscribe([&](TextLabel* l) { changed.push_back(l); });
  label->text = "Hi";
  Canvas::ForceUpdateCanvases();
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(changed.size(), 1u);
  label->color = Color::red;
  Canvas::ForceUpdateCanvases();
  // Setting the flag alone, with no property altered, still counts as a change and gives the third
  // event.
  label->havePropertiesChanged = true;
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(changed.size(), 3u);
  EXPECT_EQ(changed.back(), label);
  TextLabel::OnTextChanged().Unsubscribe(token);
}

TEST_F(TextLabelTest, EditedVerticesReachTheScreenOnlyWhenPushed) {
  label->text = "<color=#00FF00>ok</color>";
  Canvas::ForceUpdateCanvases();
  // Taken by reference, so the edit lands in the label's own layout data; the first collection
  // still sees the old height.
  TextInfo& info = label->textInfo();
  info.meshInfo[0].vertices[0].y += 100.f;

  std::vector<UIDrawItem> items;
  canvas::CollectDrawItems(items);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, UIDrawItem::Kind::Glyph);
  EXPECT_EQ(items[0].glyph.codePoint, U'o');
  EXPECT_EQ(items[0].vertices[0].color, Color32(0, 255, 0, 255));
  float before = items[0].vertices[0].position.y;

  label->UpdateVertexData();
  items.clear();
  canvas::CollectDrawItems(items);
  EXPECT_FLOAT_EQ(items[0].vertices[0].position.y, before + 100.f);
  EXPECT_FLOAT_EQ(items[0].vertices[2].uv0.x, 1.f);
}

TEST_F(TextLabelTest, AnEffectReappliedAfterEveryRebuildNeverAccumulates) {
  label->text = "ab";
  Canvas::ForceUpdateCanvases();
  std::vector<UIDrawItem> plain;
  canvas::CollectDrawItems(plain);
  // Like a warp: on every rebuild, move the fresh quads and ask for another rebuild.
  EventToken token = TextLabel::OnTextChanged().Subscribe([](TextLabel* l) {
    for (Vector3& v : l->textInfo().meshInfo[0].vertices) v.y += 50.f;
    l->UpdateGeometry(0);
    // Raised during the rebuild's own event, this flag must survive until the next frame. Each
    // rebuild lays out from scratch, so the offset stays at 50 instead of reaching 150 by the
    // third frame.
    l->havePropertiesChanged = true;
  });
  label->havePropertiesChanged = true;
  for (int frame = 0; frame < 3; ++frame) {
    Application::Step();
    std::vector<UIDrawItem> items;
    canvas::CollectDrawItems(items);
    ASSERT_EQ(items.size(), plain.size());
    EXPECT_FLOAT_EQ(items[1].vertices[0].position.y, plain[1].vertices[0].position.y + 50.f);
  }
  TextLabel::OnTextChanged().Unsubscribe(token);
}

TEST_F(TextLabelTest, PreferredWidthIgnoresWrappingAndHeightFollowsIt) {
  label->text = "abcdefghij klmnopqrst uvwxyz";
  // 28 characters at 10 each. Within 200, the second word would end at 210, so it wraps and the
  // last word fits beside it: two lines of 20.
  EXPECT_FLOAT_EQ(label->preferredWidth(), 280.f);
  EXPECT_FLOAT_EQ(label->preferredHeight(), 40.f);
}

}  // namespace
