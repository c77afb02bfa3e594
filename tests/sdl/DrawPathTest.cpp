// The drawer's shortcuts (pictures of unchanged triangles, blits for sprites) must give the
// pixels the plain paths give: each scene is drawn in a first frame, where nothing is cached
// yet, and compared with the frames after it.

#include <memory>
#include <vector>

#include "DrawTestSupport.h"
#include "engine/draw/Material.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/MeshFilter.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Texture.h"

using namespace engine;

namespace {

class DrawPathTest : public drawtest::OffscreenTest {
 protected:
  std::vector<Uint8> Frame() {
    DrawNow();
    SDL_Surface* frame = display->ReadFrame();
    EXPECT_NE(frame, nullptr);
    if (!frame) return {};
    std::vector<Uint8> pixels;
    for (int y = 0; y < frame->h; ++y) {
      const auto* row = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch;
      pixels.insert(pixels.end(), row, row + frame->w * 4);
    }
    SDL_FreeSurface(frame);
    return pixels;
  }

  // Counts pixels that differ between two frames.
  static int Differences(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2] || a[i + 3] != b[i + 3]) ++n;
    }
    return n;
  }

  // A grid of quads at an off-pixel position and size, so edges fall between pixel centres.
  MeshRenderer* AddGrid(const Vector3& at, int cells, const std::vector<Color>& corners, Material* material = nullptr) {
    GameObject* go = GameObject::Create("grid");
    go->transform()->SetPosition(at);
    auto mesh = std::make_shared<Mesh>();
    float step = 1.13f / static_cast<float>(cells);
    for (int v = 0; v <= cells; ++v) {
      for (int u = 0; u <= cells; ++u) {
        mesh->vertices.emplace_back(u * step, v * step, 0.f);
        mesh->colors.push_back(corners[static_cast<std::size_t>((u + v) % corners.size())]);
      }
    }
    for (int v = 0; v < cells; ++v) {
      for (int u = 0; u < cells; ++u) {
        int a = v * (cells + 1) + u;
        for (int k : {a, a + 1, a + cells + 2, a, a + cells + 2, a + cells + 1}) mesh->triangles.push_back(k);
      }
    }
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    auto* r = go->AddComponent<MeshRenderer>();
    if (material) r->SetSharedMaterial(material);
    return r;
  }
};

TEST_F(DrawPathTest, UnchangedMeshesDrawTheSamePixelsInLaterFrames) {
  // Over a sprite, so blending shows.
  AddSprite("under", drawtest::SolidSprite(Color32(200, 40, 10, 255)), Vector3(0.5f, 0.5f, 1.f))
      ->transform()
      ->SetLocalScale(Vector3(3.f, 3.f, 1.f));
  AddGrid(Vector3(-1.37f, -0.91f, 0.f), 8, {Color(0.2f, 0.4f, 0.8f, 0.5f)});
  AddGrid(Vector3(0.21f, 0.33f, 0.f), 5, {Color(1.f, 0.f, 0.f, 0.3f), Color(0.f, 1.f, 0.5f, 0.9f)});
  Material* additive = Material::Create("additive");
  additive->blendMode = BlendMode::Additive;
  AddGrid(Vector3(-0.52f, 0.77f, 0.f), 3, {Color(0.1f, 0.3f, 0.2f, 0.7f)}, additive);
  // Partly off the target.
  AddGrid(Vector3(2.3f, 4.6f, 0.f), 4, {Color(0.9f, 0.9f, 0.1f, 0.6f)});

  std::vector<Uint8> first = Frame();
  EXPECT_EQ(Differences(first, Frame()), 0);
  EXPECT_EQ(Differences(first, Frame()), 0);
}

TEST_F(DrawPathTest, OverlappingTrianglesStillBlendOncePerTriangle) {
  GameObject* go = GameObject::Create("twice");
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 1.f, 0.f}, {0.f, 1.f, 0.f}};
  mesh->colors.assign(4, Color(1.f, 1.f, 1.f, 0.5f));
  mesh->triangles = {0, 1, 2, 0, 2, 3, 0, 1, 2};
  go->AddComponent<MeshFilter>()->sharedMesh = mesh;
  go->AddComponent<MeshRenderer>();

  std::vector<Uint8> first = Frame();
  EXPECT_EQ(Differences(first, Frame()), 0);
  // Right of the diagonal is covered twice: lighter than left of it.
  SDL_Color once = PixelAt(270 + 20, 480 + 70), twice = PixelAt(270 + 70, 480 + 20);
  EXPECT_NEAR(once.r, 128, 2);
  EXPECT_NEAR(twice.r, 191, 2);
}

TEST_F(DrawPathTest, AMovedMeshIsDrawnWhereItIsNow) {
  MeshRenderer* grid = AddGrid(Vector3(-1.f, -1.f, 0.f), 4, {Color(0.f, 1.f, 0.f, 1.f)});
  Frame();
  Frame();
  EXPECT_EQ(PixelAt(270 - 48, 480 - 48).g, 255);
  grid->transform()->SetPosition(Vector3(1.f, 1.f, 0.f));
  EXPECT_EQ(PixelAt(270 - 48, 480 - 48).g, 0);
  EXPECT_EQ(PixelAt(270 + 144, 480 + 144).g, 255);
}

// A sprite with a transparent margin around an opaque middle, over a blue background: the margin
// must show the background and the middle the sprite with its tint, fade or blend applied.
TEST_F(DrawPathTest, SpritesWithTransparentMarginsAndOpaqueMiddles) {
  struct Case {
    const char* name;
    bool sliced;
    Color color;
    BlendMode blend;
    int r, g, b;  // expected in the middle
  };
  const Case cases[] = {
      {"plain", false, Color::white, BlendMode::Alpha, 200, 100, 50},
      {"tinted", false, Color(1.f, 0.5f, 0.f, 1.f), BlendMode::Alpha, 200, 50, 0},
      {"faded", false, Color(1.f, 1.f, 1.f, 0.5f), BlendMode::Alpha, 100, 50, 153},
      {"additive", false, Color::white, BlendMode::Additive, 200, 100, 255},
      {"sliced", true, Color::white, BlendMode::Alpha, 200, 100, 50},
      {"sliced and tinted", true, Color(1.f, 0.5f, 0.f, 1.f), BlendMode::Alpha, 200, 50, 0},
      {"sliced and faded", true, Color(1.f, 1.f, 1.f, 0.5f), BlendMode::Alpha, 100, 50, 153},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    AddSprite("back", drawtest::SolidSprite(Color32(0, 0, 255, 255)), Vector3(0.f, 0.f, 1.f))
        ->transform()
        ->SetLocalScale(Vector3(4.f, 4.f, 1.f));
    Texture* t = Texture::Create("framed", 100, 100);
    t->pixels.assign(100 * 100, Color32(0, 0, 0, 0));
    for (int y = 10; y < 90; ++y) {
      for (int x = 10; x < 90; ++x) t->pixels[static_cast<std::size_t>(y * 100 + x)] = Color32(200, 100, 50, 255);
    }
    Sprite* sprite = Sprite::Create("framed", t, Rect(0.f, 0.f, 100.f, 100.f));
    sprite->border = Vector4(30.f, 30.f, 30.f, 30.f);
    SpriteRenderer* r = AddSprite("framed", sprite, Vector3());
    r->color = c.color;
    r->sortingOrder = 1;
    if (c.sliced) {
      r->drawMode = SpriteDrawMode::Sliced;
      r->SetSize(Vector2(2.f, 1.f));
    }
    if (c.blend != BlendMode::Alpha) {
      Material* m = Material::Create("blend");
      m->blendMode = c.blend;
      r->SetSharedMaterial(m);
    }
    for (int frame = 0; frame < 2; ++frame) {
      SDL_Color middle = PixelAt(270, 480);
      EXPECT_NEAR(middle.r, c.r, 2);
      EXPECT_NEAR(middle.g, c.g, 2);
      EXPECT_NEAR(middle.b, c.b, 2);
      SDL_Color margin = PixelAt(c.sliced ? 270 - 96 + 3 : 270 - 48 + 3, 480);
      EXPECT_TRUE(margin.r == 0 && margin.g == 0 && margin.b == 255);
    }
  }
}

// A large translucent rectangle of one colour over a varied picture (the dim behind a popup) is
// drawn from tables learnt from the renderer's own first draws: later frames, and frames after
// the picture under it moved, must match frames where the renderer drew it.
TEST_F(DrawPathTest, LargeTranslucentFillsMatchTheRenderersOwn) {
  // Every value of every channel somewhere under the fill.
  auto Ramp = [] {
    Texture* t = Texture::Create("ramp", 256, 64);
    std::vector<Color32> pixels;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 256; ++x) {
        pixels.emplace_back(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(255 - x),
                            static_cast<std::uint8_t>((x * 7 + y * 13) & 255), 255);
      }
    }
    t->pixels = pixels;
    return t;
  };
  Texture* ramp = Ramp();
  auto build = [&](float shift) {
    SpriteRenderer* under = AddSprite("under", Sprite::Create("ramp", ramp, Rect(0.f, 0.f, 256.f, 64.f)),
                                      Vector3(shift, 0.f, 1.f));
    under->transform()->SetLocalScale(Vector3(2.f, 8.f, 1.f));
    SpriteRenderer* dim = AddSprite("dim", drawtest::SolidSprite(Color32(20, 30, 90, 255)), Vector3());
    dim->transform()->SetLocalScale(Vector3(4.3f, 6.1f, 1.f));
    dim->color = Color(1.f, 1.f, 1.f, 0.55f);
    dim->sortingOrder = 1;
    return under;
  };
  // Copies of the picture under it settle in the second frame; the fill itself is learnt in the
  // first three and drawn from its tables after them.
  SpriteRenderer* under = build(0.f);
  Frame();
  Frame();
  std::vector<Uint8> third = Frame();
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Differences(third, Frame()), 0) << frame;
  under->transform()->SetPosition(Vector3(0.37f, 0.f, 1.f));
  std::vector<Uint8> moved;
  for (int frame = 0; frame < 3; ++frame) moved = Frame();

  TearDown();
  SetUp();
  ramp = Ramp();
  build(0.37f);
  Frame();
  Frame();
  EXPECT_EQ(Differences(Frame(), moved), 0);
}

}  // namespace
