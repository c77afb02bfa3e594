/*
 * Draws canvas content into an offscreen frame and checks the pixels that come out: draw order,
 * group fading, colour adding, text placement and a canvas standing in the world. The fixture
 * makes a canvas with default settings, and its helper pins rectangles to it by their lower-left
 * corner, so positions in the tests are screen pixels counted from the bottom left. Most tests set
 * up components and then ask for single pixels, while the label test draws once and scans the
 * whole frame.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/CanvasBatcher.h"
#include "engine/draw/Material.h"
#include "tests/sdl/DrawTestSupport.h"

using namespace engine;
using drawtest::OffscreenTest;
using drawtest::SolidSprite;

namespace {

class CanvasDrawTest : public OffscreenTest {
 protected:
  void SetUp() override {
    // An override replaces the base version, so it has to be called by hand. It goes first, so the
    // canvas is made after everything it prepares.
    OffscreenTest::SetUp();
    GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
    canvas = root->AddComponent<Canvas>();
  }
  // A rectangle with its lower-left corner at a screen point.
  GameObject* Place(const std::string& name, Vector2 lowerLeft, Vector2 size) {
    // Created with a RectTransform from the start, which is what the cast below relies on.
    GameObject* go = GameObject::CreateWith<RectTransform>(name, canvas->transform());
    auto* rect = dynamic_cast<RectTransform*>(go->transform());
    // With both anchors and the pivot at zero, the size delta is the size itself and the anchored
    // position is the offset of the lower-left corner. "over" at (270, 480) with size 40 thus
    // covers x 270 to 310 and y 480 to 520.
    rect->SetAnchorMin(Vector2(0.f, 0.f));
    rect->SetAnchorMax(Vector2(0.f, 0.f));
    rect->SetPivot(Vector2(0.f, 0.f));
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(lowerLeft);
    return go;
  }
  Canvas* canvas = nullptr;
};

TEST_F(CanvasDrawTest, ImagesDrawInScreenPixelsOverTheWorldAndInHierarchyOrder) {
  AddSprite("piece", SolidSprite(Color32(255, 0, 0, 255)), Vector3());  // the world at the centre
  GameObject* under = Place("under", Vector2(250.f, 460.f), Vector2(40.f, 40.f));
  under->AddComponent<Image>()->color = Color(0.f, 1.f, 0.f, 1.f);
  GameObject* over = Place("over", Vector2(270.f, 480.f), Vector2(40.f, 40.f));
  over->AddComponent<Image>()->color = Color(0.f, 0.f, 1.f, 1.f);
  // Inside "under", but left of and below the corner where "over" begins.
  SDL_Color c = PixelAt(260, 470);
  EXPECT_EQ(c.g, 255);
  c = PixelAt(280, 490);  // both images cover it; the later sibling wins
  EXPECT_EQ(c.b, 255);
  EXPECT_EQ(c.g, 0);
  // x 230 is left of both images, which start at 250 and 270.
  c = PixelAt(270 - 40, 480);  // world only
  EXPECT_EQ(c.r, 255);
}

TEST_F(CanvasDrawTest, CanvasGroupAlphaFadesItsImages) {
  GameObject* panel = Place("panel", Vector2(0.f, 0.f), Vector2(100.f, 100.f));
  panel->AddComponent<Image>()->color = Color(1.f, 1.f, 1.f, 1.f);
  panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
  SDL_Color c = PixelAt(50, 50);
  // White at half alpha over the black background: 255 * 0.5 is about 128.
  EXPECT_NEAR(c.r, 128, 3);
}

TEST_F(CanvasDrawTest, AnAddColourMaterialAddsTheImagesColourToItsPicture) {
  Material* adds = Material::Create("AddsColour", CanvasBatcher::ADD_COLOR_SHADER);
  GameObject* go = Place("icon", Vector2(0.f, 0.f), Vector2(100.f, 100.f));
  auto* image = go->AddComponent<Image>();
  image->sprite = SolidSprite(Color32(200, 0, 0, 255));
  image->material = adds;
  // Black shows the plain picture, a colour lights it.
  image->color = Color(0.f, 0.f, 0.f, 1.f);
  SDL_Color c = PixelAt(50, 50);
  EXPECT_NEAR(c.r, 200, 3);
  EXPECT_NEAR(c.g, 0, 3);
  image->color = Color(0.2f, 0.8f, 0.3f, 1.f);
  // The colour changed after a frame was already drawn, so the vertices are marked for rebuilding
  // before the next one.
  image->SetVerticesDirty();
  c = PixelAt(50, 50);
  // Red is 200 + 0.2 * 255 = 251, green 0.8 * 255 = 204 and blue 0.3 * 255, about 77. Multiplying,
  // as a tint does, would leave green and blue at 0.
  EXPECT_NEAR(c.r, 251, 3);
  EXPECT_NEAR(c.g, 204, 3);
  EXPECT_NEAR(c.b, 77, 3);
}

TEST_F(CanvasDrawTest, TextLabelGlyphsAreDrawnInsideTheirRectangle) {
  GameObject* go = Place("label", Vector2(100.f, 100.f), Vector2(300.f, 80.f));
  auto* label = go->AddComponent<TextLabel>();
  label->text = "HELLO";
  label->fontSize = 48.f;
  DrawNow();
  SDL_Surface* frame = display->ReadFrame();
  ASSERT_NE(frame, nullptr);
  int inside = 0, outside = 0;
  for (int y = 0; y < frame->h; ++y) {
    for (int x = 0; x < frame->w; ++x) {
      // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes.
      const auto* p = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch + x * 4;
      if (p[0] < 128) continue;
      // Surface rows run from the top and screen y from the bottom: in a frame 960 high, row 859
      // is y 100, the lowest row of the label.
      int sy = frame->h - 1 - y;
      bool in = x >= 100 && x < 400 && sy >= 100 && sy < 180;
      (in ? inside : outside)++;
    }
  }
  // The caller owns the surface that was read and has to free it.
  SDL_FreeSurface(frame);
  // The lower bound is loose so the glyph shapes may vary, but a single bright pixel outside fails
  // the test.
  EXPECT_GT(inside, 200);
  EXPECT_EQ(outside, 0);
}

}  // namespace

namespace {

TEST_F(OffscreenTest, WorldSpaceCanvasIsSeenThroughTheMainCamera) {
  GameObject* root = GameObject::CreateWith<RectTransform>("World Canvas");
  root->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  auto* rect = dynamic_cast<RectTransform*>(root->transform());
  rect->SetSizeDelta(Vector2(100.f, 100.f));
  root->transform()->SetPosition(Vector3(1.f, 2.f, 0.f));
  root->transform()->SetLocalScale(Vector3(0.01f, 0.01f, 1.f));  // 100 canvas units make one world unit
  GameObject* go = GameObject::CreateWith<RectTransform>("image", root->transform());
  auto* image = dynamic_cast<RectTransform*>(go->transform());
  // Anchors at opposite corners with no size delta stretch the image over the whole canvas.
  image->SetAnchorMin(Vector2(0.f, 0.f));
  image->SetAnchorMax(Vector2(1.f, 1.f));
  image->SetSizeDelta(Vector2(0.f, 0.f));
  go->AddComponent<Image>()->color = Color(0.f, 1.f, 0.f, 1.f);
  // At 96 pixels per unit, 270 + 96 = 366 and 480 + 2 * 96 = 672. The image reaches 48 pixels to
  // each side, so 60 pixels further right is clear of it.
  EXPECT_EQ(PixelAt(366, 672).g, 255);  // (1, 2) in the world, as a sprite there would be
  EXPECT_EQ(PixelAt(366 + 60, 672).g, 0);
}

}  // namespace
