/*
 * Blurs 32-bit pictures with two rounds of box filtering, each a horizontal pass then a vertical
 * one, edge pixels repeating past the border. BlurFilter::Apply is the fast path: it averages
 * blocks of pixels into a smaller picture, blurs that with a correspondingly smaller radius and
 * interpolates it back to full size. BoxBlur does the same kind of blur at full size on bytes,
 * using no members. The stages of Apply hand their data on through members (_low, _lowW, _lowH and
 * scratch rows), so they must run in that order, and one object can serve only one call at a time.
 * The SSE2 branches are written to give the same pixels as the plain loops beside them.
 */
#include "engine/sdl/BlurFilter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {

// Two channels at a time, each in a 16-bit lane of the word.
constexpr std::uint32_t LANES = 0x00FF00FFu;
// Half of 256 in each lane, so that the shift by 8 in Lerp rounds to nearest instead of down.
constexpr std::uint32_t HALF = 0x00800080u;

// a + (b - a) * w / 256 on all four channels.
inline std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  // The weight must lie in 0..256. The largest lane value is 255 * 256 + 128 = 65408, so no lane
  // carries into its neighbour. For example 10 and 20 with weight 64 give (10 * 192 + 20 * 64 +
  // 128) >> 8 = 13.
  std::uint32_t v = 256u - w;
  std::uint32_t rb = (((a & LANES) * v + (b & LANES) * w + HALF) >> 8) & LANES;
  std::uint32_t ag = ((((a >> 8) & LANES) * v + ((b >> 8) & LANES) * w + HALF) >> 8) & LANES;
  return rb | (ag << 8);
}

// Spread of two box passes of radius r, in squared pixels.
double BoxVariance(int r) { return 2.0 * r * (r + 1) / 3.0; }

// Where output pixel i samples the low picture of `count` pixels: the first of its two low
// pixels and the second's weight out of 256, texel centres aligned.
void Place(int i, int scale, int count, int& first, std::uint32_t& weight) {
  // With scale 4, output pixel 2 lands at 2.5 / 4 - 0.5 = 0.125, so first is 0 and weight 32;
  // pixels 3, 4 and 5 get 96, 160 and 224, and pixel 6 starts again at first 1 with weight 32.
  const float s = (static_cast<float>(i) + 0.5f) / static_cast<float>(scale) - 0.5f;
  const float f = std::floor(s);
  first = static_cast<int>(f);
  weight = static_cast<std::uint32_t>(std::lround((s - f) * 256.f));
  // Pixels before the centre of the first low pixel have nothing to their left to blend with and
  // take that pixel unmixed.
  if (first < 0) {
    first = 0;
    weight = 0;
  }
  // The same at the far end: the last low pixel stands alone, so weight is 0 whenever first is
  // count - 1 and the pixel after it never contributes.
  if (first >= count - 1) {
    first = count - 1;
    weight = 0;
  }
  // Rounding a fraction just below one gives 256, which is the next pixel at weight 0. The clamp
  // above has left first below count - 1 in that case, so the step stays in range.
  if (weight >= 256) {
    ++first;
    weight = 0;
  }
}

}  // namespace

// Expects four bytes per pixel and at least width * height pixels. Non-positive sizes or radius
// leave the picture as it is.
void BlurFilter::BoxBlur(std::vector<unsigned char>& rgba, int width, int height, int radius) {
  if (radius <= 0 || width <= 0 || height <= 0) return;
  std::vector<unsigned char> tmp(rgba.size());
  // Slides a window along each line, adding the pixel that enters and dropping the one that
  // leaves, so the cost per pixel doesn't grow with the radius. src and dst must be different
  // buffers, because pixels already passed are read again when they leave the window.
  auto pass = [&](const std::vector<unsigned char>& src, std::vector<unsigned char>& dst, bool horizontal) {
    int lines = horizontal ? height : width;
    int length = horizontal ? width : height;
    int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
      auto at = [&](int i) {
        // Positions outside the line read its end pixel, so each window holds exactly 2 * radius +
        // 1 samples. With radius 1 and values 10, 20, 30 the first sum is 10 + 10 + 20 = 40, and
        // the next is 40 + 30 - 10 = 60.
        i = std::clamp(i, 0, length - 1);
        int x = horizontal ? i : line, y = horizontal ? line : i;
        return static_cast<std::size_t>(y * width + x) * 4;
      };
      int sum[4] = {0, 0, 0, 0};
      for (int i = -radius; i <= radius; ++i) {
        std::size_t p = at(i);
        for (int c = 0; c < 4; ++c) sum[c] += src[p + static_cast<std::size_t>(c)];
      }
      for (int i = 0; i < length; ++i) {
        std::size_t o = at(i);
        // The division rounds down, unlike the rounded means of BlurLow, so the two paths can
        // differ slightly even at full size.
        for (int c = 0; c < 4; ++c) dst[o + static_cast<std::size_t>(c)] = static_cast<unsigned char>(sum[c] / window);
        std::size_t add = at(i + radius + 1), drop = at(i - radius);
        for (int c = 0; c < 4; ++c)
          sum[c] += src[add + static_cast<std::size_t>(c)] - src[drop + static_cast<std::size_t>(c)];
      }
    }
  };
  // Two box passes in each direction approximate a smooth bell better than one. The second pass of
  // each round writes back to rgba, which is where the result has to end up.
  for (int iteration = 0; iteration < 2; ++iteration) {
    pass(rgba, tmp, true);
    pass(tmp, rgba, false);
  }
}

// Radii below 6 stay at full size, 6 to 8 halve the picture, 9 to 11 use a third and 12 or more a
// quarter. The cap of 4 also bounds the blocks that Downsample sums.
int BlurFilter::ScaleFor(int radius) { return std::clamp(radius / 3, 1, 4); }

// Finds the low-picture radius whose total spread comes closest to that of the full-size blur.
// Variance grows with the square of length, hence scale * scale. For radius 12 and scale 4 the
// target is 104: radius 2 gives 64 + 4 = 68, radius 3 gives 128 + 4 = 132, which is nearer, so 3
// is chosen.
int BlurFilter::ScaledRadius(int radius, int scale) {
  if (scale <= 1) return radius;
  // Shrinking and growing back spread the picture too (a box of `scale`, then a tent).
  const double wanted = BoxVariance(radius), extra = scale * scale / 4.0;
  // At least 1, so BlurLow is never handed an empty window from here. A tie keeps the smaller
  // radius because the comparison is strict.
  int best = 1;
  for (int r = 1; r <= radius; ++r) {
    if (std::abs(scale * scale * BoxVariance(r) + extra - wanted) <
        std::abs(scale * scale * BoxVariance(best) + extra - wanted))
      best = r;
  }
  return best;
}

// pixels holds width * height words with no padding between rows. It shouldn't point into out,
// since the resize can move that storage before pixels is read. A non-positive size yields an
// empty result, and a non-positive radius a plain copy.
void BlurFilter::Apply(const std::uint32_t* pixels, int width, int height, int radius,
                       std::vector<std::uint32_t>& out) {
  out.resize(static_cast<std::size_t>(std::max(0, width)) * static_cast<std::size_t>(std::max(0, height)));
  if (width <= 0 || height <= 0) return;
  if (radius <= 0) {
    std::copy(pixels, pixels + out.size(), out.begin());
    return;
  }
  // Scale 1 takes the same route: every block is then one pixel, and every column and row weight
  // is 0 on the way back.
  const int scale = ScaleFor(radius);
  Downsample(pixels, width, height, scale);
  BlurLow(ScaledRadius(radius, scale));
  Upsample(width, height, scale, out);
}

void BlurFilter::Downsample(const std::uint32_t* pixels, int width, int height, int scale) {
  // Rounded up, so leftover pixels at the right and bottom get a narrower block of their own:
  // width 10 at scale 4 gives 3 columns, the last covering 2 pixels.
  _lowW = (width + scale - 1) / scale;
  _lowH = (height + scale - 1) / scale;
  _low.resize(static_cast<std::size_t>(_lowW) * static_cast<std::size_t>(_lowH));
  // At most 16 pixels a block: sums of 8-bit channels stay inside their 16-bit lanes.
  _rowA.assign(static_cast<std::size_t>(_lowW), 0u);
  // _rowA collects the first and third bytes of each pixel, _rowB the second and fourth, one
  // running sum per low column.
  _rowB.assign(static_cast<std::size_t>(_lowW), 0u);
  for (int ly = 0; ly < _lowH; ++ly) {
    const int y0 = ly * scale, y1 = std::min(height, y0 + scale);
#if defined(__SSE2__)
    // Whole 4 x 4 blocks, the usual case: sixteen pixels summed in 16-bit lanes, and their
    // rounded mean (sum + 8) / 16 is what the general loop gives too. A narrower last block is
    // left to it.
    if (_vectorised && scale == 4 && y1 - y0 == 4 && width % 4 == 0) {
      const __m128i zero = _mm_setzero_si128(), eight = _mm_set1_epi16(8);
      const std::uint32_t* rows[4];
      for (int r = 0; r < 4; ++r)
        rows[r] = pixels + static_cast<std::size_t>(y0 + r) * static_cast<std::size_t>(width);
      std::uint32_t* low = _low.data() + static_cast<std::size_t>(ly) * static_cast<std::size_t>(_lowW);
      int lx = 0;
      // Two blocks side by side, their halves folded together at the end.
      auto widen = [zero](const std::uint32_t* at) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        // Widens four pixels to 16 bits and adds the first to the third and the second to the
        // fourth, leaving two partial sums.
        return _mm_add_epi16(_mm_unpacklo_epi8(p, zero), _mm_unpackhi_epi8(p, zero));
      };
      for (; lx + 2 <= _lowW; lx += 2) {
        const std::size_t x = 4 * static_cast<std::size_t>(lx);
        const __m128i left = _mm_add_epi16(_mm_add_epi16(widen(rows[0] + x), widen(rows[1] + x)),
                                           _mm_add_epi16(widen(rows[2] + x), widen(rows[3] + x)));
        const __m128i right = _mm_add_epi16(_mm_add_epi16(widen(rows[0] + x + 4), widen(rows[1] + x + 4)),
                                            _mm_add_epi16(widen(rows[2] + x + 4), widen(rows[3] + x + 4)));
        // Adds the two partial sums of each block, the left block's total going to the low half
        // and the right one's to the high half. A lane reaches at most 16 * 255 = 4080, far from
        // wrapping.
        const __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(left, right), _mm_unpackhi_epi64(left, right));
        const __m128i mean = _mm_srli_epi16(_mm_add_epi16(sum, eight), 4);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(low + lx), _mm_packus_epi16(mean, zero));
      }
      // One block remains when _lowW is odd. It is done alone, as the paired loop would read and
      // write one block too far.
      for (; lx < _lowW; ++lx) {
        __m128i sum = zero;
        for (const std::uint32_t* row : rows) {
          const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * lx));
          sum = _mm_add_epi16(sum, _mm_add_epi16(_mm_unpacklo_epi8(p, zero), _mm_unpackhi_epi8(p, zero)));
        }
        sum = _mm_add_epi16(sum, _mm_srli_si128(sum, 8));
        const __m128i mean = _mm_srli_epi16(_mm_add_epi16(sum, eight), 4);
        low[lx] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mean, zero)));
      }
      continue;
    }
#endif
    std::fill(_rowA.begin(), _rowA.end(), 0u);
    std::fill(_rowB.begin(), _rowB.end(), 0u);
    for (int y = y0; y < y1; ++y) {
      const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
      // x runs on from block to block and isn't reset; the inner loop stops at the block's end or
      // at the picture's edge.
      for (int lx = 0, x = 0; lx < _lowW; ++lx) {
        std::uint32_t rb = 0, ag = 0;
        for (int end = std::min(width, x + scale); x < end; ++x) {
          rb += row[x] & LANES;
          ag += (row[x] >> 8) & LANES;
        }
        _rowA[static_cast<std::size_t>(lx)] += rb;
        _rowB[static_cast<std::size_t>(lx)] += ag;
      }
    }
    std::uint32_t* low = _low.data() + static_cast<std::size_t>(ly) * static_cast<std::size_t>(_lowW);
    for (int lx = 0; lx < _lowW; ++lx) {
      // The pixels really covered, so cut-off blocks get a true mean instead of a darkened one.
      // For width 10 and scale 4, column 2 covers 10 - 8 = 2 pixels, times 4 rows makes 8.
      const std::uint32_t n = static_cast<std::uint32_t>((std::min(width, (lx + 1) * scale) - lx * scale) * (y1 - y0));
      const std::uint32_t rb = _rowA[static_cast<std::size_t>(lx)], ag = _rowB[static_cast<std::size_t>(lx)];
      auto mean = [n](std::uint32_t sum) { return (sum + n / 2) / n; };
      low[lx] = mean(rb & 0xFFFFu) | (mean(rb >> 16) << 16) | (mean(ag & 0xFFFFu) << 8) | (mean(ag >> 16) << 24);
    }
  }
}

// Blurs _low in place, with _tmp between the two directions. Needs the size and pixels that
// Downsample left, and sizes _tmp before BlurLowColumns, which relies on it.
void BlurFilter::BlurLow(int radius) {
  _tmp.resize(_low.size());
  const std::uint32_t window = static_cast<std::uint32_t>(2 * radius + 1);
  // Rounded means of every sum a window can hold, looked up instead of divided.
  if (_meanWindow != window) {
    _mean.resize(static_cast<std::size_t>(255u * window + 1u));
    for (std::uint32_t sum = 0; sum < _mean.size(); ++sum)
      _mean[sum] = static_cast<std::uint8_t>((sum + window / 2) / window);
    _meanWindow = window;
    // A multiply and shift that divides every rounded sum exactly, for the vector passes.
    _divMul = 0;
    const std::uint32_t last = 255u * window + window / 2;
    // Tries larger shifts until one is exact. For window 7, shift 0 gives 65536 / 7 rounded up,
    // 9363, and the largest sum 1788 yields 1788 * 9363 >> 16 = 255, the same as 1788 / 7. Sums
    // must fit 16 bits with their rounding added, so window 255 is the widest that can qualify;
    // wider ones leave _divMul at 0.
    for (std::uint32_t shift = 0; shift < 16 && _divMul == 0 && last < 65536u; ++shift) {
      const std::uint32_t mul = static_cast<std::uint32_t>(((1ull << (16 + shift)) + window - 1) / window);
      if (mul > 65535u) break;
      bool exact = true;
      // Checks every value that can occur. It starts at window / 2 because that much is added to
      // each sum before dividing. Both factors stay below 65536, so the product fits 32 bits.
      for (std::uint32_t n = window / 2; n <= last && exact; ++n) exact = ((n * mul) >> (16 + shift)) == n / window;
      if (exact) {
        _divMul = mul;
        _divShift = shift;
      }
    }
  }
  // A false return means nothing was blurred yet, and the plain passes below do the whole job.
  if (_vectorised && BlurLowColumns(radius)) return;
  const std::uint8_t* mean = _mean.data();
  // Channel sums two to a word in 16-bit lanes, as in Downsample: a window of up to 257 pixels
  // fits. Wider windows keep one sum per channel.
  const bool packed = window <= 257u;
  // As in BoxBlur, src and dst must differ, since the window still needs the old value of pixels
  // already written.
  auto pass = [&](const std::vector<std::uint32_t>& src, std::vector<std::uint32_t>& dst, bool horizontal) {
    const int lines = horizontal ? _lowH : _lowW, length = horizontal ? _lowW : _lowH;
    const std::size_t step = horizontal ? 1 : static_cast<std::size_t>(_lowW);
    for (int line = 0; line < lines; ++line) {
      const std::size_t first = horizontal ? static_cast<std::size_t>(line) * static_cast<std::size_t>(_lowW)
                                           : static_cast<std::size_t>(line);
      auto at = [&](int i) { return src[first + static_cast<std::size_t>(std::clamp(i, 0, length - 1)) * step]; };
      if (packed) {
        std::uint32_t rb = 0, ag = 0;
        for (int i = -radius; i <= radius; ++i) {
          rb += at(i) & LANES;
          ag += (at(i) >> 8) & LANES;
        }
        for (int i = 0; i < length; ++i) {
          dst[first + static_cast<std::size_t>(i) * step] =
              static_cast<std::uint32_t>(mean[rb & 0xFFFFu]) | (static_cast<std::uint32_t>(mean[ag & 0xFFFFu]) << 8) |
              (static_cast<std::uint32_t>(mean[rb >> 16]) << 16) | (static_cast<std::uint32_t>(mean[ag >> 16]) << 24);
          const std::uint32_t in = at(i + radius + 1), out = at(i - radius);
          // Each lane's sum stays non-negative, so the lanes never borrow from each other.
          rb = rb + (in & LANES) - (out & LANES);
          ag = ag + ((in >> 8) & LANES) - ((out >> 8) & LANES);
        }
        continue;
      }
      std::uint32_t sum[4] = {0, 0, 0, 0};
      for (int i = -radius; i <= radius; ++i) {
        for (int c = 0; c < 4; ++c) sum[c] += (at(i) >> (8 * c)) & 0xFFu;
      }
      for (int i = 0; i < length; ++i) {
        std::uint32_t p = 0;
        for (int c = 0; c < 4; ++c) p |= static_cast<std::uint32_t>(mean[sum[c]]) << (8 * c);
        dst[first + static_cast<std::size_t>(i) * step] = p;
        const std::uint32_t in = at(i + radius + 1), out = at(i - radius);
        for (int c = 0; c < 4; ++c) sum[c] = sum[c] + ((in >> (8 * c)) & 0xFFu) - ((out >> (8 * c)) & 0xFFu);
      }
    }
  };
  // Each round ends in _low, where Upsample reads.
  for (int iteration = 0; iteration < 2; ++iteration) {
    pass(_low, _tmp, true);
    pass(_tmp, _low, false);
  }
}

#if defined(__SSE2__)
namespace {

// A w x h picture (w a row) as h x w.
void Transpose(const std::uint32_t* src, int w, int h, std::uint32_t* dst) {
  // Writes source column x as row x of dst, so pixel (x, y) goes to x * h + y. It can't work in
  // place. Blocks of 4 x 4 go through registers; leftover columns and then leftover rows are
  // copied singly.
  const std::size_t sw = static_cast<std::size_t>(w), sh = static_cast<std::size_t>(h);
  int y = 0;
  for (; y + 4 <= h; y += 4) {
    const std::uint32_t* r0 = src + static_cast<std::size_t>(y) * sw;
    int x = 0;
    for (; x + 4 <= w; x += 4) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + x));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + sw + x));
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + 2 * sw + x));
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + 3 * sw + x));
      // Interleaving gives a0 b0 a1 b1 and c0 d0 c1 d1; joining their low halves gives a0 b0 c0
      // d0, the first column as a row.
      const __m128i ab0 = _mm_unpacklo_epi32(a, b), ab1 = _mm_unpackhi_epi32(a, b);
      const __m128i cd0 = _mm_unpacklo_epi32(c, d), cd1 = _mm_unpackhi_epi32(c, d);
      std::uint32_t* to = dst + static_cast<std::size_t>(x) * sh + static_cast<std::size_t>(y);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi64(ab0, cd0));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + sh), _mm_unpackhi_epi64(ab0, cd0));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 2 * sh), _mm_unpacklo_epi64(ab1, cd1));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 3 * sh), _mm_unpackhi_epi64(ab1, cd1));
    }
    for (; x < w; ++x) {
      for (int r = 0; r < 4; ++r)
        dst[static_cast<std::size_t>(x) * sh + static_cast<std::size_t>(y + r)] = r0[static_cast<std::size_t>(r) * sw + static_cast<std::size_t>(x)];
    }
  }
  for (; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      dst[static_cast<std::size_t>(x) * sh + static_cast<std::size_t>(y)] = src[static_cast<std::size_t>(y) * sw + static_cast<std::size_t>(x)];
  }
}

// Running window sums down the columns of a w x h picture, four columns side by side. Neighbouring
// columns use the same entering and leaving rows, so their offsets are worked out once per picture
// and shared. src and dst must not overlap, and the pointers are borrowed from the caller for the
// duration of RunAll.
struct ColumnPass {
  const std::uint32_t* src;
  std::uint32_t* dst;
  int w, h, radius;
  const int* rowIn;   // per row, the offset of the row entering the window
  const int* rowOut;  // and of the row leaving it
  __m128i bias, mul, shift;

  // Adds half the window for rounding, keeps the high 16 bits of the product and shifts the rest
  // away: the division BlurLow proved exact. The sum plus bias must stay below 65536, which a
  // nonzero _divMul guarantees.
  __m128i Mean(__m128i sum) const { return _mm_srl_epi16(_mm_mulhi_epu16(_mm_add_epi16(sum, bias), mul), shift); }

  // N (4 or 1) columns from x down the picture, each channel's window sum in a 16-bit lane.
  template <int N>
  void Run(int x) const {
    // The single-column variant loads just one pixel, so it doesn't read beyond the end of the
    // picture; its unused lanes stay zero.
    const __m128i zero = _mm_setzero_si128();
    auto load = [&](std::size_t at) {
      if constexpr (N == 4) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + at + static_cast<std::size_t>(x)));
      return _mm_cvtsi32_si128(static_cast<int>(src[at + static_cast<std::size_t>(x)]));
    };
    __m128i lo = zero, hi = zero;
    for (int i = -radius; i <= radius; ++i) {
      const __m128i p = load(static_cast<std::size_t>(std::clamp(i, 0, h - 1)) * static_cast<std::size_t>(w));
      lo = _mm_add_epi16(lo, _mm_unpacklo_epi8(p, zero));
      hi = _mm_add_epi16(hi, _mm_unpackhi_epi8(p, zero));
    }
    std::uint32_t* to = dst + x;
    for (int y = 0; y < h; ++y, to += w) {
      const __m128i m = _mm_packus_epi16(Mean(lo), Mean(hi));
      if constexpr (N == 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), m);
      } else {
        *to = static_cast<std::uint32_t>(_mm_cvtsi128_si32(m));
      }
      // The offsets are clamped to the picture, so even the update after the last row loads
      // existing pixels, though its sums go unused.
      const __m128i in = load(static_cast<std::size_t>(rowIn[y])), out = load(static_cast<std::size_t>(rowOut[y]));
      // Wrapping lane arithmetic: each lane's true sum stays within its 16 bits.
      lo = _mm_sub_epi16(_mm_add_epi16(lo, _mm_unpacklo_epi8(in, zero)), _mm_unpacklo_epi8(out, zero));
      hi = _mm_sub_epi16(_mm_add_epi16(hi, _mm_unpackhi_epi8(in, zero)), _mm_unpackhi_epi8(out, zero));
    }
  }

  void RunAll() const {
    int x = 0;
    for (; x + 4 <= w; x += 4) Run<4>(x);
    for (; x < w; ++x) Run<1>(x);
  }
};

}  // namespace
#endif

// Vector form of the passes in BlurLow, in the same order of rows before columns, so the rounding
// between passes matches. Returns false, with _low untouched, when there is no exact multiplier or
// no SSE2.
bool BlurFilter::BlurLowColumns(int radius) {
#if defined(__SSE2__)
  if (_divMul == 0) return false;
  _tmp2.resize(_low.size());
  const std::uint32_t window = static_cast<std::uint32_t>(2 * radius + 1);
  ColumnPass pass{};
  pass.radius = radius;
  pass.bias = _mm_set1_epi16(static_cast<short>(window / 2));
  // A multiplier above 32767 turns negative as a short but keeps its bits, and the unsigned
  // multiply in Mean reads it back correctly.
  pass.mul = _mm_set1_epi16(static_cast<short>(_divMul));
  pass.shift = _mm_cvtsi32_si128(static_cast<int>(_divShift));
  // Rows as columns of the transposed picture, then columns, twice.
  auto columns = [&](const std::uint32_t* src, std::uint32_t* dst, int w, int h) {
    _rowIn.resize(static_cast<std::size_t>(h));
    _rowOut.resize(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
      // With 5 rows and radius 3, row 0 takes in row 4 and drops row 0, while row 4 takes in row
      // 4, clamped from 8, and drops row 1.
      _rowIn[static_cast<std::size_t>(y)] = std::clamp(y + radius + 1, 0, h - 1) * w;
      _rowOut[static_cast<std::size_t>(y)] = std::clamp(y - radius, 0, h - 1) * w;
    }
    pass.src = src;
    pass.dst = dst;
    pass.w = w;
    pass.h = h;
    pass.rowIn = _rowIn.data();
    pass.rowOut = _rowOut.data();
    pass.RunAll();
  };
  for (int iteration = 0; iteration < 2; ++iteration) {
    Transpose(_low.data(), _lowW, _lowH, _tmp.data());
    // Width and height are swapped here because the picture lies transposed; the second transpose
    // turns it back before the real columns are blurred.
    columns(_tmp.data(), _tmp2.data(), _lowH, _lowW);
    Transpose(_tmp2.data(), _lowH, _lowW, _tmp.data());
    columns(_tmp.data(), _low.data(), _lowW, _lowH);
  }
  return true;
#else
  (void)radius;
  return false;
#endif
}

namespace {

// The upsample's steps along a row.
enum Step : std::uint8_t {
  SHARED_FOUR,  // four columns between the same two low pixels, the next four one pixel on
  TWO_TWICE,    // four columns, two by two
  TWO,
  ONE,
};

}  // namespace

// Prepares, for each output column, its low pixel and weight, and the list of steps UpsampleRow
// follows. These depend only on the two widths and the scale, so they are kept until one of them
// changes.
void BlurFilter::PlaceColumns(int width, int scale) {
  if (_placedW == width && _placedLowW == _lowW && _placedScale == scale) return;
  _x0.resize(static_cast<std::size_t>(width));
  _weight.resize(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) {
    std::uint32_t w = 0;
    Place(x, scale, _lowW, _x0[static_cast<std::size_t>(x)], w);
    _weight[static_cast<std::size_t>(x)] = static_cast<int>(w);
  }
  // Each column's weight once per channel, for the vector steps.
  _lanes.resize(static_cast<std::size_t>(width) * 4);
  for (std::size_t i = 0; i < _lanes.size(); ++i) _lanes[i] = static_cast<std::uint16_t>(_weight[i / 4]);
  auto shared = [&](int x) {
    // Low positions never decrease along the row, so equal ends mean that all four columns share
    // one pair.
    return x + 4 <= width && _x0[static_cast<std::size_t>(x)] == _x0[static_cast<std::size_t>(x) + 3];
  };
  auto sameWeights = [&](int x, int y) {
    return std::equal(_weight.begin() + x, _weight.begin() + x + 4, _weight.begin() + y);
  };
  // For width 16 at scale 4 the columns use low pixels 0 (six times), 1 and 2 (four times each)
  // and 3 (twice). That makes one SHARED_FOUR, one TWO, a run of two SHARED_FOUR and a final TWO.
  _steps.clear();
  for (int x = 0; x < width;) {
    // Two columns alone where that lines the next four up on one pair.
    const Step step = shared(x)       ? SHARED_FOUR
                      : shared(x + 2) ? TWO
                      : x + 4 <= width ? TWO_TWICE
                      : x + 2 <= width ? TWO
                                       : ONE;
    const int size = step == ONE ? 1 : step == TWO ? 2 : 4;
    // Equal steps merge into a run. Shared fours merge only if the low pixel advances by exactly
    // one and the weights repeat, because UpsampleRow loads the weights once and counts the pair
    // up itself.
    if (!_steps.empty() && _steps.back().step == step && step != ONE &&
        (step != SHARED_FOUR ||
         (_x0[static_cast<std::size_t>(x)] == _x0[static_cast<std::size_t>(x) - 4] + 1 && sameWeights(x, x - 4)))) {
      ++_steps.back().count;
    } else {
      _steps.push_back(Steps{step, 1});
    }
    x += size;
  }
  _placedW = width;
  _placedLowW = _lowW;
  _placedScale = scale;
}

// Blends two low rows into one row of low width, then stretches that row sideways. Needs _low and
// its size from the stages before; _rowA is free for reuse once Downsample is done.
void BlurFilter::Upsample(int width, int height, int scale, std::vector<std::uint32_t>& out) {
  PlaceColumns(width, scale);
  const int lowW = _lowW;
  // One spare pixel at the end, so the right neighbour never needs a bounds check.
  _rowA.resize(static_cast<std::size_t>(lowW) + 1);
  std::uint32_t* row = _rowA.data();
  for (int y = 0; y < height; ++y) {
    int y0 = 0;
    std::uint32_t wy = 0;
    Place(y, scale, _lowH, y0, wy);
    const int y1 = std::min(y0 + 1, _lowH - 1);
    const std::uint32_t* a = _low.data() + static_cast<std::size_t>(y0) * static_cast<std::size_t>(lowW);
    const std::uint32_t* b = _low.data() + static_cast<std::size_t>(y1) * static_cast<std::size_t>(lowW);
    int x = 0;
    // The row lies exactly on a low row, so it is copied, and setting x to lowW skips both
    // blending loops.
    if (wy == 0) {
      std::memcpy(row, a, static_cast<std::size_t>(lowW) * sizeof *row);
      x = lowW;
    }
#if defined(__SSE2__)
    if (_vectorised) {
      // Four pixels at a time, each channel in a 16-bit lane: a*(256-w) + b*w + 128 stays below
      // 65536, so every lane works out exactly as Lerp does.
      const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
      const __m128i w = _mm_set1_epi16(static_cast<short>(wy)), v = _mm_sub_epi16(_mm_set1_epi16(256), w);
      auto lerp = [&](__m128i p, __m128i q) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(p, v), _mm_mullo_epi16(q, w)), half), 8);
      };
      for (; x + 4 <= lowW; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
        const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
        const __m128i lo = lerp(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(q, zero));
        const __m128i hi = lerp(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(q, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
      }
    }
#endif
    for (; x < lowW; ++x) row[x] = Lerp(a[x], b[x], wy);
    // Repeats the last pixel into the spare place. Column pairs starting at lowW - 1 read it, and
    // since their weight is 0 it doesn't alter the result.
    row[lowW] = row[lowW - 1];
    UpsampleRow(row, out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width), width);
  }
}

// Follows the steps of PlaceColumns, which must have run for this width. row needs its spare pixel
// at the end, as pairs are loaded two pixels at once.
void BlurFilter::UpsampleRow(const std::uint32_t* row, std::uint32_t* dst, int width) const {
  int x = 0;
#if defined(__SSE2__)
  if (_vectorised) {
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128), full = _mm_set1_epi16(256);
    auto pair = [row, zero](int i) {
      return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + i)), zero);  // a, b
    };
    const int* x0 = _x0.data();
    const int* weight = _weight.data();
    const std::uint16_t* lanes = _lanes.data();
    auto weights = [lanes](int at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + 4 * at)); };
    // Columns xa and xa + 1, each from its own pair.
    auto two = [&](int xa) {
      const __m128i one = pair(x0[xa]), other = pair(x0[xa + 1]);
      // Regroups the two pairs so that both left pixels lie in one register and both right pixels
      // in the other, ready for one weighted sum.
      const __m128i left = _mm_unpacklo_epi64(one, other), right = _mm_unpackhi_epi64(one, other);
      const __m128i w = weights(xa), v = _mm_sub_epi16(full, w);
      return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(left, v), _mm_mullo_epi16(right, w)), half), 8);
    };
    for (const Steps& steps : _steps) {
      if (steps.step == SHARED_FOUR) {
        // a*256 + (b-a)*w + 128 is a*(256-w) + b*w + 128: the lanes may wrap on the way, but the
        // sum itself fits, so it comes out exactly.
        int k = x0[x];
        std::uint32_t* to = dst + x;
        int n = steps.count;
        // Two fours at a time, each lane pair one column of both: the pixels come out column by
        // column and are put back in order.
        const __m128i w0 = _mm_set1_epi16(static_cast<short>(weight[x]));
        const __m128i w1 = _mm_set1_epi16(static_cast<short>(weight[x + 1]));
        const __m128i w2 = _mm_set1_epi16(static_cast<short>(weight[x + 2]));
        const __m128i w3 = _mm_set1_epi16(static_cast<short>(weight[x + 3]));
        for (; n >= 2; n -= 2, k += 2, to += 8) {
          // The second four lies between pixels k + 1 and k + 2, so the low half of each register
          // serves the first four and the high half the second.
          const __m128i left = pair(k), right = pair(k + 1);
          const __m128i gap = _mm_sub_epi16(right, left), base = _mm_add_epi16(_mm_slli_epi16(left, 8), half);
          auto column = [&](__m128i w) { return _mm_srli_epi16(_mm_add_epi16(base, _mm_mullo_epi16(gap, w)), 8); };
          // Packing yields column 0 of both fours, then column 1 of both; the shuffle puts the two
          // columns of each four next to each other, and the unpacks below join them with columns
          // 2 and 3.
          const __m128i p01 = _mm_shuffle_epi32(_mm_packus_epi16(column(w0), column(w1)), _MM_SHUFFLE(3, 1, 2, 0));
          const __m128i p23 = _mm_shuffle_epi32(_mm_packus_epi16(column(w2), column(w3)), _MM_SHUFFLE(3, 1, 2, 0));
          _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi64(p01, p23));
          _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4), _mm_unpackhi_epi64(p01, p23));
        }
        // An odd count leaves one four over. k and to have already moved on to it, while x still
        // marks the start of the run, hence the offset of count - 1 fours for its weights.
        if (n > 0) {
          const __m128i ab = pair(k);
          const __m128i left = _mm_unpacklo_epi64(ab, ab), gap = _mm_sub_epi16(_mm_unpackhi_epi64(ab, ab), left);
          const __m128i base = _mm_add_epi16(_mm_slli_epi16(left, 8), half);
          const __m128i p = _mm_srli_epi16(_mm_add_epi16(base, _mm_mullo_epi16(gap, weights(x + 4 * (steps.count - 1)))), 8);
          const __m128i q = _mm_srli_epi16(_mm_add_epi16(base, _mm_mullo_epi16(gap, weights(x + 4 * (steps.count - 1) + 2))), 8);
          _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(p, q));
        }
        x += 4 * steps.count;
      } else if (steps.step == TWO_TWICE) {
        for (int n = steps.count; n > 0; --n, x += 4)
          _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(two(x), two(x + 2)));
      } else if (steps.step == TWO) {
        for (int n = steps.count; n > 0; --n, x += 2)
          _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(two(x), zero));
      } else {
        // ONE is chosen only when a single column is left, so it is the last step and the plain
        // loop below finishes the row.
        break;
      }
    }
  }
#endif
  // Draws the whole row when vectors are off, or just the last column left by the steps.
  for (; x < width; ++x) {
    const std::size_t i = static_cast<std::size_t>(_x0[static_cast<std::size_t>(x)]);
    dst[x] = Lerp(row[i], row[i + 1], static_cast<std::uint32_t>(_weight[static_cast<std::size_t>(x)]));
  }
}

}  // namespace engine::sdl
