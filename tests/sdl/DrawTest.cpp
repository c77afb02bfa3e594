/*
 * Draws small scenes through the offscreen display and judges them by single pixels, so a check
 * covers the whole way from component fields to the finished picture. Tests start from the
 * fixture's fresh scene and camera, add objects and mostly read through PixelAt, which steps the
 * application and draws a new frame on each call; a field changed between two reads therefore
 * shows in the second. Pixels count from the bottom left of a 540 x 960 picture, with the world
 * origin at (270, 480) and 96 pixels to a unit.
 */
#include <SDL2/SDL_image.h>

#include <filesystem>

#include "engine/Scene.h"
#include "engine/draw/FullScreenBlur.h"
#include "engine/draw/ImageCodec.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/MaterialPropertyBlock.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/MeshFilter.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SortingGroup.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/sdl/FrameDrawer.h"
#include "tests/sdl/DrawTestSupport.h"

using namespace engine;
using drawtest::OffscreenTest;
using drawtest::SolidSprite;

namespace {

const Color32 RED(255, 0, 0, 255);
const Color32 BLUE(0, 0, 255, 255);

// The tolerance holds for each channel by itself and alpha is not compared: with the default of 8,
// a full channel passes from 247 to 255.
bool IsColor(SDL_Color c, int r, int g, int b, int tolerance = 8) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

TEST_F(OffscreenTest, SpriteAtAWorldPointLandsOnItsScreenPixels) {
  // 96 pixels per unit; (1, 2) is 96 right and 192 up of the centre (270, 480).
  AddSprite("piece", SolidSprite(RED), Vector3(1.f, 2.f, 0.f));
  EXPECT_TRUE(IsColor(PixelAt(366, 672), 255, 0, 0));
  // One unit is 96 pixels, so the sprite reaches 48 pixels from its centre: 44 is inside, 52
  // outside.
  EXPECT_TRUE(IsColor(PixelAt(366 + 44, 672 + 44), 255, 0, 0));  // just inside the half-unit edge
  EXPECT_TRUE(IsColor(PixelAt(366 + 52, 672), 0, 0, 0));          // just outside
  EXPECT_TRUE(IsColor(PixelAt(270, 480), 0, 0, 0));
}

TEST_F(OffscreenTest, PivotScaleAndFlipMoveTheQuad) {
  Sprite* s = SolidSprite(RED);
  s->pivot = Vector2(0.f, 0.f);  // the object's position is the lower-left corner
  SpriteRenderer* r = AddSprite("piece", s, Vector3(0.f, 0.f, 0.f));
  // With the pivot in the corner the quad covers 270 to 366 across and 480 to 576 up, so this is
  // its middle.
  EXPECT_TRUE(IsColor(PixelAt(270 + 48, 480 + 48), 255, 0, 0));
  EXPECT_TRUE(IsColor(PixelAt(270 - 48, 480 - 48), 0, 0, 0));
  r->flipX = true;
  r->flipY = true;
  // The flips mirror the quad about its pivot, not about its own centre, so it moves to the lower
  // left of the position.
  EXPECT_TRUE(IsColor(PixelAt(270 - 48, 480 - 48), 255, 0, 0));
  r->transform()->SetLocalScale(Vector3(-2.f, -2.f, 1.f));  // scale undoes the flip and doubles it
  // At double size the quad reaches 192 pixels; 150 would lie outside the unscaled 96.
  EXPECT_TRUE(IsColor(PixelAt(270 + 150, 480 + 150), 255, 0, 0));
}

TEST_F(OffscreenTest, LaterSortingLayerOrOrderCoversEarlierWhateverTheCreationOrder) {
  struct Case {
    const char* frontLayer;
    int frontOrder;
    const char* backLayer;
    int backOrder;
  } cases[] = {
      {"FrontItems", -500, "Default", 500},  // the layer wins over any order
      {"Default", 2, "Default", 1},
      {"FrontFXs", 0, "FrontFlying", 0},
      {"Pipes", 0, "Default", 203},
  };
  // Both sprites share one position, so depth cannot decide, and the front one is created first,
  // so drawing in creation order would leave blue on top.
  for (const Case& c : cases) {
    SpriteRenderer* front = AddSprite("front", SolidSprite(RED), Vector3());
    SpriteRenderer* back = AddSprite("back", SolidSprite(BLUE), Vector3());
    front->sortingLayerName = c.frontLayer;
    front->sortingOrder = c.frontOrder;
    back->sortingLayerName = c.backLayer;
    back->sortingOrder = c.backOrder;
    EXPECT_TRUE(IsColor(PixelAt(270, 480), 255, 0, 0)) << c.frontLayer << " " << c.frontOrder;
    // Both go at once, or they would still cover the centre pixel in the next case.
    DestroyImmediate(front->gameObject());
    DestroyImmediate(back->gameObject());
  }
}

TEST_F(OffscreenTest, EqualLayerAndOrderDrawsTheNearerOneOnTop) {
  // The camera looks down +z, so z = -1 is the nearer one. It is also created first, which rules
  // out creation order as the reason it wins.
  AddSprite("near", SolidSprite(RED), Vector3(0.f, 0.f, -1.f));
  AddSprite("far", SolidSprite(BLUE), Vector3(0.f, 0.f, 1.f));
  EXPECT_TRUE(IsColor(PixelAt(270, 480), 255, 0, 0));
}

TEST_F(OffscreenTest, SortingGroupDrawsItsChildrenAsOneUnit) {
  GameObject* board = GameObject::Create("board");
  SortingGroup* group = board->AddComponent<SortingGroup>();
  SpriteRenderer* inside = AddSprite("inside", SolidSprite(RED), Vector3());
  inside->transform()->SetParent(board->transform());
  inside->sortingLayerName = "FrontFXs";  // counts only within the group
  SpriteRenderer* outside = AddSprite("outside", SolidSprite(BLUE), Vector3());
  outside->sortingLayerName = "Pipes";
  // The child's own layer does not lift it over the outside sprite, because the group is sorted as
  // a whole by its own layer.
  EXPECT_TRUE(IsColor(PixelAt(270, 480), 0, 0, 255));
  group->sortingLayerName = "UnderFrontItems";
  EXPECT_TRUE(IsColor(PixelAt(270, 480), 255, 0, 0));
}

TEST_F(OffscreenTest, PropertyBlockEffectsTintFlashAndClip) {
  SpriteRenderer* r = AddSprite("piece", SolidSprite(RED), Vector3());
  r->color = Color(1.f, 1.f, 1.f, 0.5f);
  SDL_Color half = PixelAt(270, 480);
  // Half of 255 over black is about 128.
  EXPECT_NEAR(half.r, 128, 3);

  r->color = Color::white;
  MaterialPropertyBlock block;
  block.SetColor("_AddColor", Color(1.f, 1.f, 1.f, 0.f));  // alpha 0 still flashes
  r->SetPropertyBlock(block);
  EXPECT_TRUE(IsColor(PixelAt(270, 480), 255, 255, 255));

  // Keep what lies above y = 0 in the world: the sprite's lower half disappears.
  block.Clear();
  // With (0, 1, 0, w) a point at height y stays while y + w is above zero. For w = 0 that is the
  // upper half; for w = 10000 it holds for the whole sprite.
  block.SetVector("_ClipLine", Vector4(0.f, 1.f, 0.f, 0.f));
  // The block is handed over again after each change, so the test does not depend on whether the
  // renderer keeps a copy.
  r->SetPropertyBlock(block);
  EXPECT_TRUE(IsColor(PixelAt(270, 480 + 20), 255, 0, 0));
  EXPECT_TRUE(IsColor(PixelAt(270, 480 - 20), 0, 0, 0));
  // The plane that clips nothing.
  block.SetVector("_ClipLine", Vector4(0.f, 1.f, 0.f, 10000.f));
  r->SetPropertyBlock(block);
  EXPECT_TRUE(IsColor(PixelAt(270, 480 - 20), 255, 0, 0));
  // The shared material stays untouched by the block.
  EXPECT_FALSE(r->sharedMaterial() && r->sharedMaterial()->HasProperty("_ClipLine"));
}

TEST_F(OffscreenTest, TextureOffsetPicksACellOfAnAtlas) {
  // Left half red, right half blue; scale 0.5 and offset 0.5 shows only the blue half.
  Texture* t = Texture::Create("two", 2, 1);
  t->pixels = {RED, BLUE};
  // Point filtering keeps the two texels from mixing: the later read falls at u = 0.625, between
  // the texel centres 0.25 and 0.75.
  t->filterMode = FilterMode::Point;
  SpriteRenderer* r = AddSprite("face", Sprite::Create("two", t, Rect(0.f, 0.f, 2.f, 1.f), Vector2(0.5f, 0.5f), 1.f),
                                Vector3());
  // At one pixel per unit the sprite is 192 screen pixels wide, so 48 left of the centre is u =
  // 0.25, in the red half.
  EXPECT_TRUE(IsColor(PixelAt(270 - 48, 480), 255, 0, 0));
  MaterialPropertyBlock block;
  // The first two parts scale and the last two shift: u = 0.25 becomes 0.25 * 0.5 + 0.5 = 0.625,
  // which is blue.
  block.SetVector("_MainTex_ST", Vector4(0.5f, 1.f, 0.5f, 0.f));
  r->SetPropertyBlock(block);
  EXPECT_TRUE(IsColor(PixelAt(270 - 48, 480), 0, 0, 255));
}

TEST_F(OffscreenTest, MeshAndLineRenderersDrawTheirTriangles) {
  GameObject* go = GameObject::Create("mesh");
  go->transform()->SetPosition(Vector3(-1.f, -1.f, 0.f));
  auto mesh = std::make_shared<Mesh>();
  // Moved to (-1, -1), this unit quad ends at the world origin, and the pixel read is its middle.
  mesh->vertices = {{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 1.f, 0.f}, {0.f, 1.f, 0.f}};
  mesh->colors.assign(4, Color(0.f, 1.f, 0.f, 1.f));
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  go->AddComponent<MeshFilter>()->sharedMesh = mesh;
  go->AddComponent<MeshRenderer>();
  EXPECT_TRUE(IsColor(PixelAt(270 - 48, 480 - 48), 0, 255, 0));

  // A bad index is reported, not drawn.
  mesh->triangles = {0, 1, 9};
  EXPECT_TRUE(IsColor(PixelAt(270 - 48, 480 - 48), 0, 0, 0));

  GameObject* lineObject = GameObject::Create("line");
  auto* line = lineObject->AddComponent<LineRenderer>();
  line->SetPositions({{1.f, 3.f, 0.f}, {2.f, 3.f, 0.f}});
  // A width of 0.5 is 48 pixels, 24 to each side of the line at y = 3, so 20 above it is covered
  // and 30 is not.
  line->startWidth = line->endWidth = 0.5f;
  line->startColor = line->endColor = Color(1.f, 1.f, 0.f, 1.f);
  EXPECT_TRUE(IsColor(PixelAt(270 + 144, 480 + 288 + 20), 255, 255, 0));
  EXPECT_TRUE(IsColor(PixelAt(270 + 144, 480 + 288 + 30), 0, 0, 0));
}

TEST_F(OffscreenTest, SvgSpritesAreRasterisedIntoTheirAtlas) {
  // The library is shared by the whole process, so it is emptied before loading and again at the
  // end.
  SpriteLibrary::Reset();
  SpriteLibrary::LoadFolder(std::filesystem::path(TOLLAMER_FIXTURES) / "sdl");
  Sprite* square = SpriteLibrary::Get("square");
  ASSERT_NE(square, nullptr);
  EXPECT_FLOAT_EQ(square->worldSize().x, 1.f);  // 64 px at 64 ppu
  AddSprite("square", square, Vector3(-2.f, 0.f, 0.f));
  EXPECT_TRUE(IsColor(PixelAt(270 - 192, 480), 0, 255, 0));
  SpriteLibrary::Reset();
}

TEST_F(OffscreenTest, BlurSoftensTheWorldButNotWhenSwitchedOff) {
  AddSprite("piece", SolidSprite(RED), Vector3());
  FullScreenBlur* blur = camera->gameObject()->AddComponent<FullScreenBlur>();
  blur->amount = 1.f;
  SDL_Color edge = PixelAt(270 + 48, 480);  // on the sprite's right edge
  // A sharp edge would read close to 0 or 255; these bounds accept only a mixture.
  EXPECT_GT(edge.r, 40);
  EXPECT_LT(edge.r, 215);
  blur->SetEnabled(false);
  // Eight pixels inside the edge, with a tolerance of 2, even slight softening would fail.
  EXPECT_TRUE(IsColor(PixelAt(270 + 40, 480), 255, 0, 0, 2));
}

TEST_F(OffscreenTest, ScreenshotWritesAPngOfTheFrame) {
  AddSprite("piece", SolidSprite(RED), Vector3());
  display->DrawFrame();
  std::filesystem::path path = std::filesystem::temp_directory_path() / "tollamer_draw_test_shot.png";
  // A file left by an earlier run would otherwise load and hide a failed write.
  std::filesystem::remove(path);
  ASSERT_TRUE(display->SaveScreenshot(path.string()));
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, 540);
  EXPECT_EQ(loaded->h, 960);
  SDL_FreeSurface(loaded);
  std::filesystem::remove(path);
  EXPECT_FALSE(display->SaveScreenshot("/nonexistent-folder/shot.png"));
}

}  // namespace

namespace {

TEST_F(OffscreenTest, CameraWithATargetTextureLeavesItsPicturePixelsThere) {
  AddSprite("piece", SolidSprite(RED), Vector3());
  GameObject* go = GameObject::Create("Shot Camera");
  go->transform()->SetPosition(Vector3(0.f, 0.f, -10.f));
  Camera* shot = go->AddComponent<Camera>();
  // The view is two units tall, so a unit is 32 pixels and the sprite covers 16 to 48: (32, 32) is
  // red and (2, 2) background.
  shot->orthographicSize = 1.f;  // the 1-unit sprite fills half of the 64 x 64 target's height
  shot->backgroundColor = Color(0.f, 0.f, 1.f, 1.f);
  RenderTexture target(64, 64);
  shot->targetTexture = &target;
  EXPECT_EQ(shot->pixelWidth(), 64);
  DrawNow();
  ASSERT_EQ(target.pixels.size(), 64u * 64u);
  EXPECT_EQ(target.GetPixel(32, 32), RED);
  EXPECT_EQ(target.GetPixel(2, 2), BLUE);
  // The screen still shows the main camera's view.
  EXPECT_TRUE(IsColor(PixelAt(270, 480), 255, 0, 0));
  // Sixty pixels is past the sprite's edge at 48, so the second camera's blue background would
  // show here if it reached the screen.
  EXPECT_TRUE(IsColor(PixelAt(270 + 60, 480), 0, 0, 0));

  // Encoding the picture and reading it back gives the same pixels.
  auto png = ImageCodec::Encode(target, ImageFormat::PNG);
  ASSERT_TRUE(png);
  Texture decoded("decoded", 0, 0);
  ASSERT_TRUE(ImageCodec::Decode(*png, decoded));
  EXPECT_EQ(decoded.width, 64);
  EXPECT_EQ(decoded.GetPixel(32, 32), RED);
  EXPECT_FALSE(ImageCodec::Decode("not an image", decoded));
  // The target is a local that dies before TearDown clears the scene, so the camera must let go of
  // it first.
  shot->targetTexture = nullptr;
}

}  // namespace
