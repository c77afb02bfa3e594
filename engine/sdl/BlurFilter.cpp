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
constexpr std::uint32_t HALF = 0x00800080u;

// a + (b - a) * w / 256 on all four channels.
inline std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  std::uint32_t v = 256u - w;
  std::uint32_t rb = (((a & LANES) * v + (b & LANES) * w + HALF) >> 8) & LANES;
  std::uint32_t ag = ((((a >> 8) & LANES) * v + ((b >> 8) & LANES) * w + HALF) >> 8) & LANES;
  return rb | (ag << 8);
}

// Spread of two box passes of radius r, in squared pixels.
double BoxVariance(int r) { return 2.0 * r * (r + 1) / 3.0; }

}  // namespace

void BlurFilter::BoxBlur(std::vector<unsigned char>& rgba, int width, int height, int radius) {
  if (radius <= 0 || width <= 0 || height <= 0) return;
  std::vector<unsigned char> tmp(rgba.size());
  auto pass = [&](const std::vector<unsigned char>& src, std::vector<unsigned char>& dst, bool horizontal) {
    int lines = horizontal ? height : width;
    int length = horizontal ? width : height;
    int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
      auto at = [&](int i) {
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
        for (int c = 0; c < 4; ++c) dst[o + static_cast<std::size_t>(c)] = static_cast<unsigned char>(sum[c] / window);
        std::size_t add = at(i + radius + 1), drop = at(i - radius);
        for (int c = 0; c < 4; ++c)
          sum[c] += src[add + static_cast<std::size_t>(c)] - src[drop + static_cast<std::size_t>(c)];
      }
    }
  };
  for (int iteration = 0; iteration < 2; ++iteration) {
    pass(rgba, tmp, true);
    pass(tmp, rgba, false);
  }
}

int BlurFilter::ScaleFor(int radius) { return std::clamp(radius / 3, 1, 4); }

int BlurFilter::ScaledRadius(int radius, int scale) {
  if (scale <= 1) return radius;
  // Shrinking and growing back spread the picture too (a box of `scale`, then a tent).
  const double wanted = BoxVariance(radius), extra = scale * scale / 4.0;
  int best = 1;
  for (int r = 1; r <= radius; ++r) {
    if (std::abs(scale * scale * BoxVariance(r) + extra - wanted) <
        std::abs(scale * scale * BoxVariance(best) + extra - wanted))
      best = r;
  }
  return best;
}

void BlurFilter::Apply(const std::uint32_t* pixels, int width, int height, int radius,
                       std::vector<std::uint32_t>& out) {
  out.resize(static_cast<std::size_t>(std::max(0, width)) * static_cast<std::size_t>(std::max(0, height)));
  if (width <= 0 || height <= 0) return;
  if (radius <= 0) {
    std::copy(pixels, pixels + out.size(), out.begin());
    return;
  }
  const int scale = ScaleFor(radius);
  Downsample(pixels, width, height, scale);
  BlurLow(ScaledRadius(radius, scale));
  Upsample(width, height, scale, out);
}

void BlurFilter::Downsample(const std::uint32_t* pixels, int width, int height, int scale) {
  _lowW = (width + scale - 1) / scale;
  _lowH = (height + scale - 1) / scale;
  _low.resize(static_cast<std::size_t>(_lowW) * static_cast<std::size_t>(_lowH));
  // At most 16 pixels a block: sums of 8-bit channels stay inside their 16-bit lanes.
  _rowA.assign(static_cast<std::size_t>(_lowW), 0u);
  _rowB.assign(static_cast<std::size_t>(_lowW), 0u);
  for (int ly = 0; ly < _lowH; ++ly) {
    const int y0 = ly * scale, y1 = std::min(height, y0 + scale);
#if defined(__SSE2__)
    // Whole 4 x 4 blocks, the usual case: sixteen pixels summed in 16-bit lanes, and their
    // rounded mean (sum + 8) / 16 is what the general loop gives too. A narrower last block is
    // left to it.
    if (scale == 4 && y1 - y0 == 4 && width % 4 == 0) {
      const __m128i zero = _mm_setzero_si128(), eight = _mm_set1_epi16(8);
      const std::uint32_t* rows[4];
      for (int r = 0; r < 4; ++r)
        rows[r] = pixels + static_cast<std::size_t>(y0 + r) * static_cast<std::size_t>(width);
      std::uint32_t* low = _low.data() + static_cast<std::size_t>(ly) * static_cast<std::size_t>(_lowW);
      for (int lx = 0; lx < _lowW; ++lx) {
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
      const std::uint32_t n = static_cast<std::uint32_t>((std::min(width, (lx + 1) * scale) - lx * scale) * (y1 - y0));
      const std::uint32_t rb = _rowA[static_cast<std::size_t>(lx)], ag = _rowB[static_cast<std::size_t>(lx)];
      auto mean = [n](std::uint32_t sum) { return (sum + n / 2) / n; };
      low[lx] = mean(rb & 0xFFFFu) | (mean(rb >> 16) << 16) | (mean(ag & 0xFFFFu) << 8) | (mean(ag >> 16) << 24);
    }
  }
}

void BlurFilter::BlurLow(int radius) {
  _tmp.resize(_low.size());
  const std::uint32_t window = static_cast<std::uint32_t>(2 * radius + 1);
  // Rounded means of every sum a window can hold, looked up instead of divided.
  if (_meanWindow != window) {
    _mean.resize(static_cast<std::size_t>(255u * window + 1u));
    for (std::uint32_t sum = 0; sum < _mean.size(); ++sum)
      _mean[sum] = static_cast<std::uint8_t>((sum + window / 2) / window);
    _meanWindow = window;
  }
  const std::uint8_t* mean = _mean.data();
  // Channel sums two to a word in 16-bit lanes, as in Downsample: a window of up to 257 pixels
  // fits. Wider windows keep one sum per channel.
  const bool packed = window <= 257u;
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
  for (int iteration = 0; iteration < 2; ++iteration) {
    pass(_low, _tmp, true);
    pass(_tmp, _low, false);
  }
}

void BlurFilter::Upsample(int width, int height, int scale, std::vector<std::uint32_t>& out) {
  // Where each output column samples the low picture; texel centres aligned.
  auto place = [scale](int i, int count, int& first, std::uint32_t& weight) {
    const float s = (static_cast<float>(i) + 0.5f) / static_cast<float>(scale) - 0.5f;
    const float f = std::floor(s);
    first = static_cast<int>(f);
    weight = static_cast<std::uint32_t>(std::lround((s - f) * 256.f));
    if (first < 0) {
      first = 0;
      weight = 0;
    }
    if (first >= count - 1) {
      first = count - 1;
      weight = 0;
    }
    if (weight >= 256) {
      ++first;
      weight = 0;
    }
  };
  _x0.resize(static_cast<std::size_t>(width));
  _weight.resize(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) {
    std::uint32_t w = 0;
    place(x, _lowW, _x0[static_cast<std::size_t>(x)], w);
    _weight[static_cast<std::size_t>(x)] = static_cast<int>(w);
  }
  // Each column's weight once per channel, for the four-pixel loop.
  _lanes.resize(static_cast<std::size_t>(width) * 4);
  for (std::size_t i = 0; i < _lanes.size(); ++i) _lanes[i] = static_cast<std::uint16_t>(_weight[i / 4]);
  // One spare pixel at the end, so the right neighbour never needs a bounds check.
  _rowA.resize(static_cast<std::size_t>(_lowW) + 1);
  for (int y = 0; y < height; ++y) {
    int y0 = 0;
    std::uint32_t wy = 0;
    place(y, _lowH, y0, wy);
    const int y1 = std::min(y0 + 1, _lowH - 1);
    const std::uint32_t* a = _low.data() + static_cast<std::size_t>(y0) * static_cast<std::size_t>(_lowW);
    const std::uint32_t* b = _low.data() + static_cast<std::size_t>(y1) * static_cast<std::size_t>(_lowW);
    for (int x = 0; x < _lowW; ++x) _rowA[static_cast<std::size_t>(x)] = wy == 0 ? a[x] : Lerp(a[x], b[x], wy);
    _rowA[static_cast<std::size_t>(_lowW)] = _rowA[static_cast<std::size_t>(_lowW) - 1];
    std::uint32_t* dst = out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    const std::uint32_t* row = _rowA.data();
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, each channel in a 16-bit lane: a*(256-w) + b*w + 128 stays below
    // 65536, so every lane works out exactly as Lerp does.
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128), full = _mm_set1_epi16(256);
    auto pair = [row](int i) {
      std::uint64_t ab;
      std::memcpy(&ab, row + i, sizeof ab);
      return _mm_cvtsi64_si128(static_cast<long long>(ab));
    };
    auto two = [&](int xa) {
      const __m128i ab = _mm_unpacklo_epi32(pair(_x0[static_cast<std::size_t>(xa)]),
                                            pair(_x0[static_cast<std::size_t>(xa) + 1]));  // a0 a1 b0 b1
      const __m128i left = _mm_unpacklo_epi8(ab, zero), right = _mm_unpackhi_epi8(ab, zero);
      const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(_lanes.data() + 4 * xa));
      const __m128i v = _mm_sub_epi16(full, w);
      return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(left, v), _mm_mullo_epi16(right, w)), half), 8);
    };
    for (; x + 4 <= width; x += 4)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(two(x), two(x + 2)));
#endif
    for (; x < width; ++x) {
      const std::size_t i = static_cast<std::size_t>(_x0[static_cast<std::size_t>(x)]);
      dst[x] = Lerp(row[i], row[i + 1], static_cast<std::uint32_t>(_weight[static_cast<std::size_t>(x)]));
    }
  }
}

}  // namespace engine::sdl
