#include "engine/sdl/BlurFilter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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
    std::fill(_rowA.begin(), _rowA.end(), 0u);
    std::fill(_rowB.begin(), _rowB.end(), 0u);
    const int y0 = ly * scale, y1 = std::min(height, y0 + scale);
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
  auto pass = [&](const std::vector<std::uint32_t>& src, std::vector<std::uint32_t>& dst, bool horizontal) {
    const int lines = horizontal ? _lowH : _lowW, length = horizontal ? _lowW : _lowH;
    const std::size_t step = horizontal ? 1 : static_cast<std::size_t>(_lowW);
    const std::uint32_t window = static_cast<std::uint32_t>(2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
      const std::size_t first = horizontal ? static_cast<std::size_t>(line) * static_cast<std::size_t>(_lowW)
                                           : static_cast<std::size_t>(line);
      auto at = [&](int i) { return src[first + static_cast<std::size_t>(std::clamp(i, 0, length - 1)) * step]; };
      std::uint32_t sum[4] = {0, 0, 0, 0};
      for (int i = -radius; i <= radius; ++i) {
        for (int c = 0; c < 4; ++c) sum[c] += (at(i) >> (8 * c)) & 0xFFu;
      }
      for (int i = 0; i < length; ++i) {
        std::uint32_t p = 0;
        for (int c = 0; c < 4; ++c) p |= ((sum[c] + window / 2) / window) << (8 * c);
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
    for (int x = 0; x < width; ++x) {
      const std::size_t i = static_cast<std::size_t>(_x0[static_cast<std::size_t>(x)]);
      dst[x] = Lerp(row[i], row[i + 1], static_cast<std::uint32_t>(_weight[static_cast<std::size_t>(x)]));
    }
  }
}

}  // namespace engine::sdl
