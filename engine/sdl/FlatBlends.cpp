/*
 * Learns from the software renderer's own output how a given draw changes each channel value, then
 * repeats that draw from tables. Draw is the way in: it clips, learns a new key over a ramp
 * through Write, Learn and Fit, and afterwards lets Lookup work out the pixels, in the target's
 * memory where that is reachable or else on a copy that Write puts back. When Draw returns false,
 * the drawing is left to the caller. A key whose tables disagree with the renderer once stays
 * unusable from then on.
 */
#include "engine/sdl/FlatBlends.h"

#include <SDL2/SDL.h>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {

// Entries are not evicted: once 64 keys are held, a new key is left to the caller.
constexpr std::size_t MAX_COLOURS = 64;
// Bit 32 lies just above the pixel. Shifted by the channel it becomes one of bits 32 to 35, so an
// unlearnt entry cannot be mistaken for a colour.
constexpr std::uint64_t UNKNOWN = 1ull << 32;
constexpr unsigned CHECKED_USES = 2;
constexpr unsigned RECHECK_EVERY = 64;

}  // namespace

FlatBlends::FlatBlends(SDL_Renderer* renderer, TargetPixels pixels) : _renderer(renderer), _pixels(pixels) {
  SDL_RendererInfo info;
  _enabled = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Results are stored in their place in the pixel: for channel 1, 0x40 under a drawn 0xff123456
// stores 0x3400 at index 0x40. After a disagreement the entries written so far stay, so the caller
// has to mark the tables unusable.
bool FlatBlends::Learn(Tables& t, const std::vector<std::uint32_t>& under, const std::vector<std::uint32_t>& drawn) {
  for (std::size_t i = 0; i < under.size(); ++i) {
    for (int c = 0; c < 4; ++c) {
      const int shift = c * 8;
      std::uint64_t& entry = t.out[c][(under[i] >> shift) & 0xffu];
      const std::uint64_t to = drawn[i] & (0xffu << shift);
      if (entry == UNKNOWN << c) {
        entry = to;
      } else if (entry != to) {
        return false;
      }
    }
  }
  return true;
}

// Seeks m and add for each channel by narrowing the range of add that suits the values so far: a
// result r needs r * 256 <= v * m + add <= r * 256 + 255. For a channel halved by rounding down, m
// = 128 leaves 0 to 127 and 0 is taken. One channel without a fit leaves linear false.
void FlatBlends::Fit(Tables& t) {
  t.linear = false;
  for (int c = 0; c < 4; ++c) {
    const auto& out = t.out[c];
    bool found = false;
    // 256 is included because it is the identity: (v * 256 + 0) >> 8 is v.
    for (int m = 0; m <= 256 && !found; ++m) {
      // The add that keeps every value's (v * m + add) >> 8 on its result, if any, within 16 bits.
      long lo = 0, hi = 65535 - 255L * m;
      for (int v = 0; v < 256 && lo <= hi; ++v) {
        if (out[static_cast<std::size_t>(v)] >> 32) return;
        const long r = static_cast<long>(out[static_cast<std::size_t>(v)] >> (8 * c));
        lo = std::max(lo, r * 256 - static_cast<long>(v) * m);
        hi = std::min(hi, r * 256 + 255 - static_cast<long>(v) * m);
      }
      if (lo <= hi) {
        t.mul[static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(m);
        t.add[static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(lo);
        found = true;
      }
    }
    if (!found) return;
  }
  t.linear = true;
}

bool FlatBlends::Whole(const Tables& t) {
  for (const auto& channel : t.out) {
    for (std::uint64_t entry : channel) {
      if (entry >> 32) return false;
    }
  }
  return true;
}

// Looks ahead without counting and has to agree with the test near the end of Draw, which counts
// first: at 63 uses both call for a check. Otherwise the in-place path would pass over checks.
bool FlatBlends::CheckDue(const Tables& t) { return t.uses < CHECKED_USES || (t.uses + 1) % RECHECK_EVERY == 0; }

bool FlatBlends::Lookup(const Tables& t, const std::uint32_t* from, std::uint32_t* to, std::size_t n) {
  std::size_t i = 0;
#if defined(__SSE2__)
  // Linear tables are whole, so this path needs no test for unlearnt values. Up to three leftover
  // pixels go through the loop below.
  if (t.linear) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i mul = _mm_setr_epi16(static_cast<short>(t.mul[0]), static_cast<short>(t.mul[1]),
                                       static_cast<short>(t.mul[2]), static_cast<short>(t.mul[3]),
                                       static_cast<short>(t.mul[0]), static_cast<short>(t.mul[1]),
                                       static_cast<short>(t.mul[2]), static_cast<short>(t.mul[3]));
    const __m128i add = _mm_setr_epi16(static_cast<short>(t.add[0]), static_cast<short>(t.add[1]),
                                       static_cast<short>(t.add[2]), static_cast<short>(t.add[3]),
                                       static_cast<short>(t.add[0]), static_cast<short>(t.add[1]),
                                       static_cast<short>(t.add[2]), static_cast<short>(t.add[3]));
    // Keeping the low 16 bits of the product loses nothing, as Fit bounds v * m + add by 65535.
    // The shift leaves at most 255, so the packing does not saturate.
    auto two = [&](__m128i p) { return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(p, mul), add), 8); };
    for (; i + 4 <= n; i += 4) {
      const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
      const __m128i r = _mm_packus_epi16(two(_mm_unpacklo_epi8(p, zero)), two(_mm_unpackhi_epi8(p, zero)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), r);
    }
  }
#endif
  // A value never learnt sets its channel's bit above the pixel.
  const auto& o = t.out;
  std::uint64_t unknown = 0;
  for (; i < n; ++i) {
    const std::uint32_t p = from[i];
    const std::uint64_t v = o[0][p & 0xffu] | o[1][(p >> 8) & 0xffu] | o[2][(p >> 16) & 0xffu] | o[3][p >> 24];
    unknown |= v;
    to[i] = static_cast<std::uint32_t>(v);
  }
  // On false, `to` already holds pixels with missing channels, so working in place is only right
  // with whole tables.
  return (unknown >> 32) == 0;
}

bool FlatBlends::Write(const SDL_Rect& box, int width, int height, const std::uint32_t* pixels) {
  SDL_Texture* stream = _stream.For(_renderer, width, height);
  if (!stream) return false;
  if (SDL_UpdateTexture(stream, &box, pixels, box.w * 4) != 0) return false;
  return SDL_RenderCopy(_renderer, stream, &box, &box) == 0;
}

bool FlatBlends::Draw(std::uint64_t key, const SDL_Rect& at, int width, int height,
                      const std::function<void()>& drawBySdl) {
  if (!_enabled) return false;
  SDL_Rect target{0, 0, width, height}, box;
  if (!SDL_IntersectRect(&at, &target, &box)) return false;
  // Counted after clipping, so a big rectangle mostly off the target is refused too.
  if (box.w * box.h < MIN_PIXELS) return false;
  auto it = _tables.find(key);
  int pitch = 0;
  std::uint32_t* pixels = nullptr;
  if (it != _tables.end() && it->second.usable && it->second.whole && !CheckDue(it->second) &&
      (pixels = _pixels.Get(width, height, pitch)) != nullptr) {
    // Every value is known, so the pixels can be replaced as they are looked up.
    ++it->second.uses;
    for (int y = box.y; y < box.y + box.h; ++y) {
      // The pitch counts pixels here, not bytes, as it is added to a 32-bit pointer.
      std::uint32_t* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) + static_cast<std::size_t>(box.x);
      Lookup(it->second, row, row, static_cast<std::size_t>(box.w));
    }
    return true;
  }
  const std::size_t n = static_cast<std::size_t>(box.w) * static_cast<std::size_t>(box.h);
  _under.resize(n);
  if (SDL_RenderReadPixels(_renderer, &box, SDL_PIXELFORMAT_ARGB8888, _under.data(), box.w * 4) != 0) return false;
  _drawn.resize(n);
  if (it == _tables.end()) {
    if (_tables.size() >= MAX_COLOURS) return false;
    it = _tables.emplace(key, Tables{}).first;
    Tables& t = it->second;
    for (int c = 0; c < 4; ++c) t.out[c].fill(UNKNOWN << c);
    // Learnt over a ramp of every value in every channel, then the picture under is put back.
    _check.resize(n);
    // Pixel 0x40 becomes 0x40404040. The box has at least 4096 pixels, so each value occurs at
    // least 16 times per channel and a result that depends on position can show up at once.
    for (std::size_t i = 0; i < n; ++i) _check[i] = static_cast<std::uint32_t>(i & 0xffu) * 0x01010101u;
    if (!Write(box, width, height, _check.data())) {
      t.usable = false;
      return false;
    }
    // On a key's first use the callback may run twice, here over the ramp and again for the check
    // below, so it must be repeatable.
    drawBySdl();
    if (SDL_RenderReadPixels(_renderer, &box, SDL_PIXELFORMAT_ARGB8888, _drawn.data(), box.w * 4) != 0 ||
        !Learn(t, _check, _drawn))
      t.usable = false;
    if (!Write(box, width, height, _under.data())) {
      // The ramp could not be taken away: the renderer draws this colour from now on.
      t.usable = false;
      return false;
    }
    if (t.usable) {
      Fit(t);
      t.whole = Whole(t);
    }
  }
  Tables& t = it->second;
  if (!t.usable) return false;
  if (!Lookup(t, _under.data(), _drawn.data(), n)) {
    // Drawn by the renderer, and what it made is learnt.
    drawBySdl();
    if (SDL_RenderReadPixels(_renderer, &box, SDL_PIXELFORMAT_ARGB8888, _drawn.data(), box.w * 4) != 0 ||
        !Learn(t, _under, _drawn))
      t.usable = false;
    t.whole = t.usable && Whole(t);
    // True even if the tables were just given up, because the renderer has already drawn the
    // picture.
    return true;
  }
  // Checks the uses that find the count at 0 and 1, then those that bring it to 64, 128 and so on.
  if (t.uses++ < CHECKED_USES || t.uses % RECHECK_EVERY == 0) {
    // Now and then the renderer draws it again and the tables must have foreseen every pixel.
    drawBySdl();
    _check.resize(n);
    if (SDL_RenderReadPixels(_renderer, &box, SDL_PIXELFORMAT_ARGB8888, _check.data(), box.w * 4) != 0 ||
        _check != _drawn)
      t.usable = false;
    // The target now holds the renderer's own pixels, so a mismatch affects later draws and not
    // this one.
    return true;
  }
  return Write(box, width, height, _drawn.data());
}

}  // namespace engine::sdl
