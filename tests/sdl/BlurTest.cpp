/*
 * Compares the fast blur filter with an exact box blur, its vector passes with its plain ones, and
 * the blur drawn on screen with one computed from the sharp frame. The filter tests work on
 * generated pixels packed four channels to a word, while frames read from the display are bytes,
 * so Bytes and Compare bridge the two forms. Closeness to the exact blur is judged by mean and
 * largest channel difference; two routes through the filter or the drawer must agree exactly. The
 * drawing tests also check that a blurred picture is kept while the world stands still and renewed
 * when something changes.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "DrawTestSupport.h"
#include "engine/draw/FullScreenBlur.h"
#include "engine/sdl/BlurFilter.h"
#include "engine/sdl/FrameDrawer.h"
#include "engine/sdl/TextureCache.h"

using namespace engine;
using engine::sdl::BlurFilter;

namespace {

// A frame with hard edges everywhere: coloured blocks of many sizes on a striped ground.
std::vector<std::uint32_t> BusyFrame(int w, int h) {
  // Ground cells are 7 by 11 pixels and block cells 45 by 70. Adding x * 3 to the low byte may
  // carry into the next one: at x = 84, y = 70 the word is 0xff10f11c. That does no harm, since
  // the frame only needs to be varied and repeatable.
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t ground = ((x / 7 + y / 11) % 2) ? 0xff202040u : 0xffe0c080u;
      bool block = ((x / 45) * 3 + (y / 70) * 5) % 4 == 0;
      px[static_cast<std::size_t>(y * w + x)] = block ? 0xff10f020u + static_cast<std::uint32_t>((x * 3) & 0xff) : ground;
    }
  }
  return px;
}

struct Difference {
  double mean = 0.0;
  int max = 0;
};

// Takes channel 0 from the low byte of each word and the first of each four bytes. b must hold at
// least four bytes per word of a, and a must not be empty or the mean becomes 0 / 0.
Difference Compare(const std::vector<std::uint32_t>& a, const std::vector<unsigned char>& b) {
  Difference d;
  long total = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (int c = 0; c < 4; ++c) {
      int diff = std::abs(static_cast<int>((a[i] >> (8 * c)) & 0xffu) - static_cast<int>(b[i * 4 + static_cast<std::size_t>(c)]));
      total += diff;
      d.max = std::max(d.max, diff);
    }
  }
  d.mean = static_cast<double>(total) / static_cast<double>(a.size() * 4);
  return d;
}

// Writes the low byte first by shifting, so the order does not depend on the machine's byte order.
std::vector<unsigned char> Bytes(const std::vector<std::uint32_t>& px) {
  std::vector<unsigned char> out(px.size() * 4);
  for (std::size_t i = 0; i < px.size(); ++i) {
    for (int c = 0; c < 4; ++c) out[i * 4 + static_cast<std::size_t>(c)] = static_cast<unsigned char>(px[i] >> (8 * c));
  }
  return out;
}

TEST(BlurFilter, StaysCloseToTheExactBoxBlurAtEveryRadius) {
  const int w = 540, h = 960;
  const std::vector<std::uint32_t> frame = BusyFrame(w, h);
  // One filter and one output vector serve all the radii, so leftovers from an earlier radius
  // would show up as a difference.
  BlurFilter filter;
  std::vector<std::uint32_t> fast;
  for (int radius : {1, 2, 4, 6, 9, 12}) {
    SCOPED_TRACE(radius);
    std::vector<unsigned char> exact = Bytes(frame);
    // BoxBlur works in place, hence the new byte copy for each radius.
    BlurFilter::BoxBlur(exact, w, h, radius);
    filter.Apply(frame.data(), w, h, radius, fast);
    Difference d = Compare(fast, exact);
    EXPECT_LT(d.mean, 2.5);
    EXPECT_LT(d.max, 40);
  }
}

TEST(BlurFilter, KeepsFlatAreasAndOddSizes) {
  // Sizes that do not divide by the scale, and a flat picture that must come back unchanged.
  for (auto [w, h] : {std::pair{7, 5}, std::pair{1, 1}, std::pair{131, 3}}) {
    // A radius of 12 reaches far beyond these pictures, so a blur that mixed in anything from
    // outside the edges would change the flat colour.
    std::vector<std::uint32_t> flat(static_cast<std::size_t>(w * h), 0xff336699u), out;
    BlurFilter filter;
    filter.Apply(flat.data(), w, h, 12, out);
    EXPECT_EQ(out, flat);
  }
  std::vector<std::uint32_t> one{0x80402010u}, out;
  // Radius 0 must return the pixel as it was, here one that is not opaque.
  BlurFilter().Apply(one.data(), 1, 1, 0, out);
  EXPECT_EQ(out, one);
}

TEST(BlurFilter, VectorPassesGiveThePixelAtATimePicture) {
  // Noise over every channel's whole range (0 and 255 included, where lanes would overflow),
  // on sizes whose columns and rows do not divide into the vector steps, at every scale.
  std::uint32_t seed = 12345u;
  // The seed is captured by reference, so successive calls give different noise, yet a run repeats
  // exactly. About a third of the pixels are forced to all zeros or all ones to reach the
  // extremes.
  auto noise = [&seed](int w, int h) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w * h));
    for (std::uint32_t& p : px) {
      seed = seed * 1664525u + 1013904223u;
      p = (seed >> 8) % 3 == 0 ? ((seed & 1u) ? 0xffffffffu : 0u) : seed;
    }
    return px;
  };
  struct Case {
    int w, h, radius;
  };
  for (Case c : {Case{540, 960, 12}, Case{541, 37, 12}, Case{539, 18, 9}, Case{7, 5, 12}, Case{2, 9, 12},
                 Case{1, 1, 12}, Case{64, 40, 2}, Case{33, 21, 6}, Case{130, 70, 40}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " radius " << c.radius);
    for (const std::vector<std::uint32_t>& frame : {noise(c.w, c.h), BusyFrame(c.w, c.h)}) {
      std::vector<std::uint32_t> fast, plain;
      BlurFilter(true).Apply(frame.data(), c.w, c.h, c.radius, fast);
      BlurFilter(false).Apply(frame.data(), c.w, c.h, c.radius, plain);
      // Equality is exact here: the vector passes may be faster but must not round differently.
      EXPECT_EQ(fast, plain);
    }
  }
}

class BlurDrawTest : public drawtest::OffscreenTest {
 protected:
  // The drawn frame as RGBA bytes.
  std::vector<unsigned char> Frame() {
    // Drawing comes before reading, or the surface would hold the previous frame.
    display->DrawFrame();
    SDL_Surface* s = display->ReadFrame();
    // The bytes are copied before the surface is freed. Whole rows are taken by pitch, and the
    // tests index them as 540 * 4 bytes wide.
    std::vector<unsigned char> out(static_cast<const unsigned char*>(s->pixels),
                                   static_cast<const unsigned char*>(s->pixels) + s->pitch * s->h);
    SDL_FreeSurface(s);
    return out;
  }
};

TEST_F(BlurDrawTest, TheDrawnBlurMatchesTheExactOneAndFollowsTheWorld) {
  SpriteRenderer* piece = AddSprite("piece", drawtest::SolidSprite(Color32(255, 0, 0, 255)), Vector3());
  AddSprite("other", drawtest::SolidSprite(Color32(0, 200, 255, 255)), Vector3(1.5f, 2.f, 0.f));
  // Taken before the blur component is added, because the exact blur is computed from this sharp
  // frame.
  std::vector<unsigned char> sharp = Frame();
  auto* blur = camera->gameObject()->AddComponent<FullScreenBlur>();
  std::vector<unsigned char> exact = sharp;
  BlurFilter::BoxBlur(exact, 540, 960, blur->radius());
  std::vector<unsigned char> drawn = Frame();
  std::vector<std::uint32_t> words(drawn.size() / 4);
  for (std::size_t i = 0; i < words.size(); ++i) {
    // The words start at zero, so or-ing the four shifted bytes builds each one, low byte first.
    for (int c = 0; c < 4; ++c) words[i] |= static_cast<std::uint32_t>(drawn[i * 4 + static_cast<std::size_t>(c)]) << (8 * c);
  }
  Difference d = Compare(words, exact);
  EXPECT_LT(d.mean, 1.0);
  EXPECT_LT(d.max, 24);

  // A still world keeps its blurred picture; a moved piece is blurred anew where it now is.
  EXPECT_EQ(Frame(), drawn);
  piece->transform()->SetPosition(Vector3(-2.f, -2.f, 0.f));
  std::vector<unsigned char> moved = Frame();
  EXPECT_NE(moved, drawn);
  // Counts y from the bottom, as the world does, while the frame's rows start at the top: y = 0
  // reads row 959.
  auto red = [&](const std::vector<unsigned char>& f, int x, int y) { return f[static_cast<std::size_t>(((959 - y) * 540 + x) * 4)]; };
  // The piece moved by -2 units, which is 192 pixels at 96 per unit from the centre at 270, 480.
  // Red must be strong there and faded at the old place.
  EXPECT_GT(red(moved, 270 - 192, 480 - 192), 150);
  EXPECT_LT(red(moved, 270, 480), 60);
  // A new radius is a new picture too.
  blur->amount = 0.5f;
  EXPECT_NE(Frame(), moved);
}

TEST_F(BlurDrawTest, ACopiedBackBlurMatchesTheOneWorkedOutInPlace) {
  // A drawer without the target's pixels at hand reads the frame back and copies its blur in.
  sdl::TextureCache textures(display->renderer(), nullptr);
  sdl::FrameDrawer copying(display->renderer(), textures);
  SpriteRenderer* piece = AddSprite("piece", drawtest::SolidSprite(Color32(255, 0, 0, 255)), Vector3());
  AddSprite("other", drawtest::SolidSprite(Color32(0, 200, 255, 180)), Vector3(1.5f, 2.f, 0.f));
  camera->gameObject()->AddComponent<FullScreenBlur>();
  // Draws through the second drawer but reads back from the same display, so both pictures come
  // from one render target.
  auto copied = [&] {
    copying.Draw(540, 960);
    SDL_Surface* s = display->ReadFrame();
    std::vector<unsigned char> out(static_cast<const unsigned char*>(s->pixels),
                                   static_cast<const unsigned char*>(s->pixels) + s->pitch * s->h);
    SDL_FreeSurface(s);
    return out;
  };
  // New, kept, new again after a move, kept.
  for (int frame = 0; frame < 4; ++frame) {
    // Moved before either drawer runs in this round, so both have to notice the change and blur
    // anew.
    if (frame == 2) piece->transform()->SetPosition(Vector3(-1.3f, 0.7f, 0.f));
    // Each side draws and reads its frame within one call, so it does not matter which side is
    // evaluated first.
    EXPECT_EQ(Frame(), copied()) << "frame " << frame;
  }
}

}  // namespace
