// A large translucent fill drawn through FlatBlends (learnt tables, worked out in place or copied
// back) must give the very pixels the software renderer blends itself, over a picture that
// changes every frame.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/sdl/FlatBlends.h"
#include "tests/sdl/SoftwareTarget.h"

namespace {

constexpr int W = 150, H = 110;

struct Target : drawtest::SoftwareTarget {
  Target() : SoftwareTarget(W, H) {}
};

TEST(FlatBlendsTest, FillsMatchTheRenderersOwnInPlaceAndCopiedBack) {
  std::mt19937 random(11);
  // Partly off the target; odd widths leave row ends the four-pixel steps do not cover.
  const SDL_Rect fill{-7, 5, 143, 98};
  for (bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "in place" : "copied back");
    Target plain, flat;
    const engine::sdl::TargetPixels pixels =
        inPlace ? engine::sdl::TargetPixels(flat.renderer, flat.surface) : engine::sdl::TargetPixels();
    engine::sdl::FlatBlends blends(flat.renderer, pixels);
    auto draw = [&](SDL_Renderer* r) {
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(r, 20, 30, 90, 140);
      SDL_RenderFillRect(r, &fill);
    };
    // The first draws learn and check the tables; the later ones use them.
    int fromTables = 0;
    for (int frame = 0; frame < 8; ++frame) {
      std::vector<std::uint32_t> under(static_cast<std::size_t>(W * H));
      for (auto& p : under) p = random();
      plain.Fill(under);
      flat.Fill(under);
      draw(plain.renderer);
      if (blends.Draw(1, fill, W, H, [&] { draw(flat.renderer); })) {
        ++fromTables;
      } else {
        draw(flat.renderer);
      }
      std::vector<std::uint32_t> want = plain.Pixels(), got = flat.Pixels();
      int differ = 0;
      for (std::size_t i = 0; i < want.size(); ++i) differ += want[i] != got[i];
      EXPECT_EQ(differ, 0) << "frame " << frame;
      EXPECT_NE(want, under);
    }
    EXPECT_EQ(fromTables, 8);
  }
}

}  // namespace
