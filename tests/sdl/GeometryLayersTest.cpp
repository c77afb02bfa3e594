// Textured triangles drawn through the layers (unblended colours blended by hand, kept as a
// picture once unchanged) must give the very pixels the software renderer blends itself: the
// same meshes are drawn both ways over the same busy background, frame after frame.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/sdl/GeometryLayers.h"
#include "tests/sdl/SoftwareTarget.h"

namespace {

constexpr int W = 160, H = 120;

struct Target : drawtest::SoftwareTarget {
  Target() : SoftwareTarget(W, H) {}
};

// A strip of rows, as a bent sprite has: each row's corners shifted sideways by its own amount.
void Strip(std::vector<SDL_Vertex>& v, std::vector<int>& idx, float x, float y, float w, float h, int rows,
           float bend, SDL_Color c) {
  int base = static_cast<int>(v.size());
  for (int j = 0; j <= rows; ++j) {
    float t = static_cast<float>(j) / static_cast<float>(rows);
    float shift = bend * t * t;
    v.push_back(SDL_Vertex{{x + shift, y + t * h}, c, {0.f, t}});
    v.push_back(SDL_Vertex{{x + w + shift, y + t * h}, c, {1.f, t}});
  }
  for (int j = 0; j < rows; ++j) {
    int a = base + j * 2;
    for (int k : {a, a + 1, a + 3, a, a + 3, a + 2}) idx.push_back(k);
  }
}

TEST(GeometryLayersTest, TexturedTrianglesBlendAsTheRendererBlendsThem) {
  struct Case {
    const char* name;
    SDL_BlendMode mode;
    SDL_Color colour;
    int rows;  // past 16 strips of two triangles, the first frame is left to the renderer
    float x, y, bend;
    bool twice = false;  // every triangle drawn twice: blended twice where they overlap
  };
  const Case cases[] = {
      {"bent sprite", SDL_BLENDMODE_BLEND, {255, 255, 255, 255}, 4, 20.3f, 10.7f, 9.4f},
      {"tinted and faded", SDL_BLENDMODE_BLEND, {200, 90, 255, 170}, 4, 41.6f, 30.2f, -6.1f},
      {"additive", SDL_BLENDMODE_ADD, {255, 128, 60, 200}, 4, 12.2f, 40.9f, 3.3f},
      {"many rows", SDL_BLENDMODE_BLEND, {255, 255, 255, 220}, 40, 30.5f, 5.5f, 12.f},
      {"partly off the target", SDL_BLENDMODE_BLEND, {255, 255, 255, 255}, 4, 120.4f, 90.1f, 20.f},
      {"overlapping", SDL_BLENDMODE_BLEND, {255, 255, 255, 160}, 2, 25.f, 25.f, 5.f, true},
  };
  std::mt19937 random(7);
  std::vector<std::uint32_t> background(W * H), texels(64 * 64);
  for (auto& p : background) p = random();
  // Transparent, opaque and everything between.
  for (std::size_t i = 0; i < texels.size(); ++i) {
    std::uint32_t alpha = i % 5 == 0 ? 0u : i % 5 == 1 ? 255u : random() & 0xffu;
    texels[i] = (alpha << 24) | (random() & 0xffffffu);
  }
  for (const Case& c : cases) {
    for (bool inPlace : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (inPlace ? ", blended in place" : ", copied back"));
      Target plain, layered;
      for (Target* t : {&plain, &layered}) {
        t->texture = SDL_CreateTexture(t->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
        SDL_UpdateTexture(t->texture, nullptr, texels.data(), 64 * 4);
        SDL_SetTextureBlendMode(t->texture, c.mode);
      }
      std::vector<SDL_Vertex> v;
      std::vector<int> idx;
      Strip(v, idx, c.x, c.y, 50.f, 60.f, c.rows, c.bend, c.colour);
      if (c.twice) {
        std::vector<int> again = idx;
        idx.insert(idx.end(), again.begin(), again.end());
      }
      const engine::sdl::TargetPixels pixels =
          inPlace ? engine::sdl::TargetPixels(layered.renderer, layered.surface) : engine::sdl::TargetPixels();
      engine::sdl::GeometryLayers layers(layered.renderer, pixels);
      // First sight, second sight (the picture is made and checked), then the picture.
      for (int frame = 0; frame < 4; ++frame) {
        plain.Fill(background);
        layered.Fill(background);
        SDL_RenderGeometry(plain.renderer, plain.texture, v.data(), static_cast<int>(v.size()), idx.data(),
                           static_cast<int>(idx.size()));
        if (!layers.Draw(v, idx, c.mode, W, H, layered.texture, 1))
          SDL_RenderGeometry(layered.renderer, layered.texture, v.data(), static_cast<int>(v.size()), idx.data(),
                             static_cast<int>(idx.size()));
        layers.EndFrame();
        SDL_RenderFlush(plain.renderer);
        SDL_RenderFlush(layered.renderer);
        std::vector<std::uint32_t> want = plain.Pixels(), got = layered.Pixels();
        int differ = 0;
        for (std::size_t i = 0; i < want.size(); ++i) differ += want[i] != got[i];
        EXPECT_EQ(differ, 0) << "frame " << frame;
        EXPECT_NE(want, background) << "frame " << frame;  // the mesh did draw
      }
    }
  }
}

}  // namespace
