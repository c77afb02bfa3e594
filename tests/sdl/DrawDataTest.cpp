/*
 * Checks the data that drawing is built from, without comparing pixels: sprite information and
 * atlas packing, clipped batches, material ownership, trails, text blocks, vertex waves and the
 * mapping of window input. Renderers are asked for their batches directly, and the vertices or
 * text in them are examined. There is no fixture here, so each test that creates game objects
 * resets the process state itself at both ends, and the folder test does the same with the sprite
 * library.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/draw/DrawBatch.h"
#include "engine/draw/Material.h"
#include "engine/draw/MeshFilter.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"
#include "engine/draw/Texture.h"
#include "engine/draw/TrailRenderer.h"
#include "engine/sdl/Display.h"
#include "engine/sdl/KeyMap.h"
#include "tests/support/ProcessState.h"

using namespace engine;

namespace {

// The size comes from width and height where they are usable, with an optional px suffix, and
// otherwise from the last two numbers of the viewBox, which may be split by spaces or commas. A
// leading XML declaration is skipped. A zero size or a root other than svg gives no result.
TEST(SpriteLibraryTest, ReadsSizesAndDataAttributesFromTheSvgRoot) {
  struct Case {
    const char* svg;
    bool ok;
    float w, h;
  } cases[] = {
      {R"(<svg width="64" height="32px">)", true, 64.f, 32.f},
      {R"(<?xml version="1.0"?><svg xmlns="x" viewBox="0 0 10,20">)", true, 10.f, 20.f},
      {R"(<svg width="50%" viewBox="0 0 8 9">)", true, 8.f, 9.f},  // a percentage falls back to the box
      {R"(<svg width="0" height="4">)", false, 0.f, 0.f},
      {R"(<html width="4" height="4">)", false, 0.f, 0.f},
  };
  for (const Case& c : cases) {
    auto info = SpriteLibrary::ReadSvgInfo(c.svg);
    // An assertion rather than an expectation, because the lines below read the result.
    ASSERT_EQ(info.has_value(), c.ok) << c.svg;
    // A rejected root has no size to compare.
    if (!info) continue;
    EXPECT_FLOAT_EQ(info->width, c.w) << c.svg;
    EXPECT_FLOAT_EQ(info->height, c.h) << c.svg;
  }
  auto info = SpriteLibrary::ReadSvgInfo(R"(<svg width="4" height="4" data-ppu="128" data-pivot="0.5 0" data-border="1 2 3 4">)");
  ASSERT_TRUE(info);
  // Pixels per unit, pivot and border are optional values of their own, hence the dereference on
  // each.
  EXPECT_FLOAT_EQ(*info->pixelsPerUnit, 128.f);
  EXPECT_EQ(*info->pivot, Vector2(0.5f, 0.f));
  EXPECT_EQ(*info->border, Vector4(1.f, 2.f, 3.f, 4.f));
}

TEST(SpriteLibraryTest, PackingKeepsRectanglesApartAndInsidePages) {
  std::vector<std::pair<int, int>> sizes;
  // Widths run from 20 to 109 and heights from 10 to 129, mixed by the remainders yet the same on
  // every run: i = 1 gives 57 x 63.
  for (int i = 0; i < 60; ++i) sizes.emplace_back(20 + (i * 37) % 90, 10 + (i * 53) % 120);
  std::vector<std::pair<int, int>> pages;
  // Pages of at most 256 with a gap of 2 between rectangles. The sizes of the pages used come back
  // through the last argument, and the result keeps the order of the input.
  auto placed = SpriteLibrary::Pack(sizes, 256, 2, pages);
  ASSERT_GT(pages.size(), 1u);  // this much does not fit one 256 page
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const auto& p = placed[i];
    // The right edge is held to the width reported for that page, the upper edge to the general
    // limit.
    EXPECT_LE(p.x + sizes[i].first, pages[static_cast<std::size_t>(p.page)].first);
    EXPECT_LE(p.y + sizes[i].second, 256);
    // Starting at i + 1 compares each pair once.
    for (std::size_t j = i + 1; j < sizes.size(); ++j) {
      const auto& q = placed[j];
      if (q.page != p.page) continue;
      // A gap of 2 on one of the four sides is enough: beside a rectangle 20 wide at x 0, the next
      // may start at x 22.
      bool apart = p.x + sizes[i].first + 2 <= q.x || q.x + sizes[j].first + 2 <= p.x ||
                   p.y + sizes[i].second + 2 <= q.y || q.y + sizes[j].second + 2 <= p.y;
      EXPECT_TRUE(apart) << i << " overlaps " << j;
    }
  }
}

TEST(SpriteLibraryTest, FolderSpritesAreNamedByPathAndShareAnAtlas) {
  // Starts from an empty library, so sprites loaded earlier cannot answer the lookups below.
  SpriteLibrary::Reset();
  SpriteLibrary::LoadFolder(std::filesystem::path(TOLLAMER_FIXTURES) / "sdl");
  Sprite* disc = SpriteLibrary::Get("disc");
  Sprite* square = SpriteLibrary::Get("square");
  ASSERT_TRUE(disc && square);
  // One texture object for both sprites is what shows that they were packed together.
  EXPECT_EQ(disc->texture, square->texture);
  EXPECT_EQ(disc->rect.width, 32.f);
  EXPECT_EQ(disc->rect.height, 48.f);
  EXPECT_EQ(disc->pivot, Vector2(0.5f, 0.f));
  EXPECT_EQ(disc->border, Vector4(4.f, 5.f, 6.f, 7.f));
  // 48 pixels / 100 = 0.48 units.
  EXPECT_FLOAT_EQ(disc->worldSize().y, 0.48f);  // default 100 pixels per unit
  EXPECT_EQ(SpriteLibrary::Get("missing"), nullptr);
  // The same picture alone, exactly its size, for materials that sample a whole texture.
  Texture* alone = SpriteLibrary::GetTexture("disc");
  ASSERT_NE(alone, nullptr);
  EXPECT_NE(alone, disc->texture);
  // Asking again returns the same texture instead of making another.
  EXPECT_EQ(alone, SpriteLibrary::GetTexture("disc"));
  EXPECT_EQ(alone->width, 32);
  EXPECT_EQ(alone->height, 48);
  // A single region starting at 0 and as wide as the texture: no neighbours and no padding.
  ASSERT_EQ(alone->regions.size(), 1u);
  EXPECT_EQ(alone->regions[0].x, 0);
  EXPECT_EQ(alone->regions[0].width, 32);
  EXPECT_EQ(SpriteLibrary::GetTexture("missing"), nullptr);
  SpriteLibrary::Reset();
}

TEST(DrawBatchTest, ClipKeepsThePositiveSideOfThePlane) {
  DrawBatch b;
  DrawVertex v[4];
  v[0].position = {-1.f, -1.f, 0.f};
  v[1].position = {1.f, -1.f, 0.f};
  v[2].position = {1.f, 1.f, 0.f};
  v[3].position = {-1.f, 1.f, 0.f};
  // Ties uv to position, mapping -1..1 to 0..1, so that interpolation at the cut can be checked
  // later: y 0.5 must carry uv.y 0.75.
  for (int i = 0; i < 4; ++i) v[i].uv = Vector2(v[i].position.x * 0.5f + 0.5f, v[i].position.y * 0.5f + 0.5f);
  b.AddQuad(v[0], v[1], v[2], v[3]);
  // A plane (a, b, c, d) keeps the points where a*x + b*y + c*z + d >= 0, here y - 0.5 >= 0.
  b.ClipByPlane(Vector4(0.f, 1.f, 0.f, -0.5f));  // keep y >= 0.5
  ASSERT_FALSE(b.indices.empty());
  float area = 0.f;
  // Adds up triangle areas instead of expecting certain vertices, so the test does not depend on
  // how the cut shape is split. The absolute value makes winding irrelevant.
  for (std::size_t t = 0; t < b.indices.size(); t += 3) {
    const Vector3& p = b.vertices[static_cast<std::size_t>(b.indices[t])].position;
    const Vector3& q = b.vertices[static_cast<std::size_t>(b.indices[t + 1])].position;
    const Vector3& r = b.vertices[static_cast<std::size_t>(b.indices[t + 2])].position;
    area += Mathf::Abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
  }
  EXPECT_NEAR(area, 1.f, 1e-4f);  // 2 wide, 0.5 tall
  // Covers every vertex in the batch, whether indexed or not, so those cut away may not linger.
  for (const DrawVertex& d : b.vertices) {
    EXPECT_GE(d.position.y, 0.5f - 1e-5f);
    EXPECT_NEAR(d.uv.y, d.position.y * 0.5f + 0.5f, 1e-5f);  // texture coordinates follow the cut
  }
  b.ClipByPlane(Vector4(0.f, -1.f, 0.f, -5.f));  // nothing is on the kept side
  EXPECT_TRUE(b.indices.empty());
}

TEST(RendererMaterialTest, OwnMaterialIsACopyAndCopiesOfTheRendererGetTheirOwn) {
  ResetProcessStateForTests();
  Material* shared = Material::Create("Shared");
  GameObject* go = GameObject::Create("piece");
  auto* r = go->AddComponent<SpriteRenderer>();
  r->SetSharedMaterial(shared);
  // The first call copies the shared material and puts the copy on this renderer; later calls
  // return that copy.
  Material* own = r->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(r->material(), own);  // made once
  shared->SetColor(Color::red);
  // The copy was taken while the colour was still white, and later changes to the source do not
  // reach it.
  EXPECT_EQ(own->color(), Color::white);
  own->SetFloat("_Fade", 0.5f);
  EXPECT_FALSE(shared->HasProperty("_Fade"));

  GameObject* copy = Instantiate(go);
  auto* rc = copy->GetComponent<SpriteRenderer>();
  // The renderer now holds its own copy, so that is what the clone starts out sharing, not the
  // first material.
  EXPECT_EQ(rc->sharedMaterial(), own);  // shares until it asks
  // The clone must not treat the material it was handed as its own, or a change through one
  // renderer would show on both.
  EXPECT_NE(rc->material(), own);
  // The new copy starts with the values of the one it was made from.
  EXPECT_FLOAT_EQ(rc->material()->GetFloat("_Fade"), 0.5f);
  ResetProcessStateForTests();
}

TEST(RendererMaterialTest, ColourAndVectorShareOneSlotAndTextureScaleOffsetMeetInST) {
  Material m;
  m.SetColor("_AddColor", Color(1.f, 0.5f, 0.25f, 0.f));
  // Red, green, blue and alpha read back as x, y, z and w.
  EXPECT_EQ(m.GetVector("_AddColor"), Vector4(1.f, 0.5f, 0.25f, 0.f));
  EXPECT_EQ(m.mainTextureScale(), Vector2(1.f, 1.f));
  m.SetMainTextureOffset(Vector2(0.25f, 0.75f));
  m.SetMainTextureScale(Vector2(0.125f, 0.25f));
  // Scale fills x and y, offset fills z and w. The offset was set first, so setting the scale has
  // to leave it alone.
  EXPECT_EQ(m.GetVector("_MainTex_ST"), Vector4(0.125f, 0.25f, 0.25f, 0.75f));
  m.EnableKeyword("BOUNCE_4");
  EXPECT_TRUE(m.IsKeywordEnabled("BOUNCE_4"));
  m.DisableKeyword("BOUNCE_4");
  EXPECT_TRUE(m.shaderKeywords().empty());
}

}  // namespace


namespace {

TEST(TrailRendererTest, RecordsMovementAndForgetsPointsOlderThanItsTime) {
  ResetProcessStateForTests();
  // Steps of exactly 0.1 s make the ages of the points predictable.
  Application::UseFixedStep(0.1f);
  GameObject* go = GameObject::Create("comet");
  auto* trail = go->AddComponent<TrailRenderer>();
  // A point outlives three further steps (0.3 s) but not a fourth (0.4 s).
  trail->time = 0.35f;
  trail->minVertexDistance = 0.5f;
  for (int i = 0; i < 3; ++i) {
    go->transform()->SetPosition(Vector3(static_cast<float>(i), 0.f, 0.f));
    Application::Step();
  }
  EXPECT_EQ(trail->positionCount(), 3);
  go->transform()->SetPosition(Vector3(2.2f, 0.f, 0.f));  // closer than minVertexDistance
  Application::Step();
  // The first point is about 0.3 s old here, so none has expired, and a move of 0.2 adds none.
  EXPECT_EQ(trail->positionCount(), 3);
  std::vector<DrawBatch> batches;
  trail->CollectBatches(batches);
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].vertices.size(), 8u);  // the head at the object plus three points, two sides each
  // Standing still, the points age out down to the one where the object rests: nothing to draw.
  for (int i = 0; i < 5; ++i) Application::Step();
  EXPECT_EQ(trail->positionCount(), 1);
  batches.clear();
  trail->CollectBatches(batches);
  EXPECT_TRUE(batches.empty());
  // Not emitting, even that one goes.
  trail->emitting = false;
  // Five steps are 0.5 s, longer than the trail's time, so what was left has expired.
  for (int i = 0; i < 5; ++i) Application::Step();
  EXPECT_EQ(trail->positionCount(), 0);
  ResetProcessStateForTests();
}

TEST(TextMeshTest, SizeFollowsFontMetricsAndAnchorPlacesTheBlock) {
  ResetProcessStateForTests();
  GameObject* go = GameObject::Create("label");
  go->transform()->SetPosition(Vector3(1.f, 1.f, 0.f));
  auto* text = go->AddComponent<TextMesh>();
  text->text = "AB\nC";
  text->fontSize = 10;  // the stand-in font: glyphs 5 pixels wide, lines 10 pixels apart
  // The longest line has 2 glyphs, 10 pixels, and two lines take 20. The expected 1 x 2 means 10
  // pixels to a unit.
  EXPECT_EQ(text->LocalSize(), Vector2(1.f, 2.f));
  text->anchor = TextAnchor::MiddleCenter;
  // Centred on (1, 1), a 1 x 2 block starts at (1 - 0.5, 1 - 1).
  EXPECT_EQ(Vector2(text->bounds().min()), Vector2(0.5f, 0.f));
  text->anchor = TextAnchor::LowerRight;
  // With its lower-right corner at (1, 1), the block reaches up to y 1 + 2 = 3.
  EXPECT_EQ(Vector2(text->bounds().max()), Vector2(1.f, 3.f));
  std::vector<DrawBatch> batches;
  text->CollectBatches(batches);
  ASSERT_EQ(batches.size(), 1u);
  // The batch carries the text itself, line break included; the assertion guards the dereference
  // below.
  ASSERT_TRUE(batches[0].text);
  EXPECT_EQ(batches[0].text->text, "AB\nC");
  ResetProcessStateForTests();
}

}  // namespace


namespace {

TEST(MeshRendererTest, BounceKeywordPushesVerticesAroundTheWaveOnly) {
  ResetProcessStateForTests();
  GameObject* go = GameObject::Create("surface");
  auto mesh = std::make_shared<Mesh>();
  // Vertex 0 is 0.5 from the first wave's centre, vertex 1 is 0.5 from the second's at x 4.5, and
  // vertex 2 is at least 5 from both.
  mesh->vertices = {{0.5f, 0.f, 0.f}, {5.f, 0.f, 0.f}, {0.f, 5.f, 0.f}};
  mesh->triangles = {0, 1, 2};
  go->AddComponent<MeshFilter>()->sharedMesh = mesh;
  auto* r = go->AddComponent<MeshRenderer>();
  Material* jelly = Material::Create("Jelly");
  r->SetSharedMaterial(jelly);
  MaterialPropertyBlock block;
  block.SetVector("_Bounce1", Vector4(0.f, 0.f, 1.f, 1.f));
  block.SetVector("_Bounce2", Vector4(4.5f, 0.f, 1.f, 1.f));
  r->SetPropertyBlock(block);
  // Collects anew on each call, so keyword changes show. The vertices are returned by value
  // because the batches end with the lambda, and at() throws if nothing was collected.
  auto draw = [&] {
    std::vector<DrawBatch> out;
    r->CollectBatches(out);
    return out.at(0).vertices;
  };
  // Both waves are already set in the property block; without a keyword on the material they have
  // no effect.
  EXPECT_EQ(draw()[0].position, Vector3(0.5f, 0.f, 0.f));  // no keyword: no wave
  jelly->EnableKeyword("BOUNCE_1");
  auto moved = draw();
  EXPECT_GT(moved[0].position.x, 0.5f);                      // pushed away from the centre
  EXPECT_EQ(moved[1].position, Vector3(5.f, 0.f, 0.f));      // slot 2 is beyond the variant
  EXPECT_EQ(moved[2].position, Vector3(0.f, 5.f, 0.f));      // outside the radius
  // The old keyword is switched off first, so that just one variant is selected.
  jelly->DisableKeyword("BOUNCE_1");
  jelly->EnableKeyword("BOUNCE_2");
  // The second variant reads slot 2 as well, so the vertex that stayed put before now moves.
  EXPECT_NE(draw()[1].position, Vector3(5.f, 0.f, 0.f));
  ResetProcessStateForTests();
}

}  // namespace

#include <SDL2/SDL.h>


namespace {

TEST(InputMappingTest, WindowPointsFlipToBottomLeftPixelsAndKeysMapByName) {
  using engine::sdl::Display;
  EXPECT_EQ(Display::WindowToScreen(0, 0, 540, 960, 540, 960), Vector2(0.f, 960.f));
  EXPECT_EQ(Display::WindowToScreen(270, 960, 540, 960, 540, 960), Vector2(270.f, 0.f));
  // y is flipped within the window and then scaled by 1920 / 960: (960 - 100) * 2 = 1720.
  EXPECT_EQ(Display::WindowToScreen(100, 100, 540, 960, 1080, 1920), Vector2(200.f, 1720.f));  // double density
  EXPECT_EQ(Display::EngineButton(SDL_BUTTON_LEFT), 0);
  // SDL numbers the buttons left 1, middle 2, right 3, so subtracting one would swap right and
  // middle.
  EXPECT_EQ(Display::EngineButton(SDL_BUTTON_RIGHT), 1);
  EXPECT_EQ(Display::EngineButton(SDL_BUTTON_MIDDLE), 2);
  // Mostly the two ends of each run of keys, where an offset error would show. SDL places keypad 0
  // after keypad 9, so that run cannot be mapped by counting up from 0. A key without an engine
  // counterpart gives None.
  struct Case {
    int sdl;
    KeyCode key;
  } cases[] = {{SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},         {SDLK_0, KeyCode::Alpha0},
               {SDLK_9, KeyCode::Alpha9},      {SDLK_F1, KeyCode::F1},       {SDLK_F12, KeyCode::F12},
               {SDLK_KP_0, KeyCode::Keypad0},  {SDLK_KP_9, KeyCode::Keypad9}, {SDLK_ESCAPE, KeyCode::Escape},
               {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_UP, KeyCode::UpArrow}, {SDLK_CAPSLOCK, KeyCode::None}};
  for (const Case& c : cases) EXPECT_EQ(engine::sdl::KeyFromSdl(c.sdl), c.key) << c.sdl;
}

}  // namespace
