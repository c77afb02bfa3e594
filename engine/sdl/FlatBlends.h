#pragma once
// Large blended rectangles of one colour (the dim behind a popup) drawn by looking every pixel
// up in tables instead of through the software renderer's generic blitter, which costs several
// times more per pixel. A colour's tables are learnt from the renderer's own result the first
// time it is drawn: each channel of the result must be a function of the same channel under it,
// and every value learnt so far must agree, else the renderer keeps drawing that colour. The
// first draw is made over a ramp of every value, so the tables are whole from the start; a value
// never seen would still be drawn by the renderer and learnt. The first uses and one in a while
// after are drawn by the renderer again and compared. Where every channel's whole table equals
// (value * m + k) >> 8, four pixels are worked out at a time. Only for the software renderer.

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/sdl/SdlTexture.h"
#include "engine/sdl/TargetPixels.h"

struct SDL_Rect;
struct SDL_Renderer;

namespace engine::sdl {

class FlatBlends {
 public:
  // With the target's pixels at hand, a fill from whole tables is worked out in place.
  explicit FlatBlends(SDL_Renderer* renderer, TargetPixels pixels = {});

  // Draws what drawBySdl draws over at (clipped to the width x height target), the same pixels,
  // for a draw that `key` names exactly (the same key always draws the same colour the same way).
  // False when the caller has to draw it itself.
  bool Draw(std::uint64_t key, const SDL_Rect& at, int width, int height, const std::function<void()>& drawBySdl);

  static constexpr int MIN_PIXELS = 64 * 64;  // smaller ones are not worth the read and write

 private:
  struct Tables {
    // Per channel and value under it, the result in its place in the pixel, or a bit above the
    // pixel while not learnt.
    std::array<std::array<std::uint64_t, 256>, 4> out{};
    unsigned uses = 0;  // draws from the tables
    bool usable = true;
    bool whole = false;  // every value of every channel learnt
    bool linear = false;  // every channel's whole table fits (value * mul + add) >> 8
    std::array<std::uint16_t, 4> mul{}, add{};
  };
  // Fits the linear form to whole tables, if every channel has one.
  static void Fit(Tables& t);
  // The tables' result for n pixels from `from` into `to` (which may be the same); false if a
  // value was never learnt.
  static bool Lookup(const Tables& t, const std::uint32_t* from, std::uint32_t* to, std::size_t n);
  static bool Whole(const Tables& t);
  // Whether the next use is one the renderer draws again to check the tables.
  static bool CheckDue(const Tables& t);
  bool Write(const SDL_Rect& box, int width, int height, const std::uint32_t* pixels);
  // Learns from the pixels under and after a draw by the renderer; false on a disagreement.
  static bool Learn(Tables& t, const std::vector<std::uint32_t>& under, const std::vector<std::uint32_t>& drawn);

  SDL_Renderer* _renderer;
  TargetPixels _pixels;
  bool _enabled = false;
  std::unordered_map<std::uint64_t, Tables> _tables;
  std::vector<std::uint32_t> _under, _drawn, _check;
  TargetStream _stream;
};

}  // namespace engine::sdl
