/*
 * Turns engine textures, resampled regions, composites and text into SDL textures and keeps them
 * across frames. Whole textures are uploaded through EntryOf and Upload. GetScaled and
 * GetComposite look in _scaled with Find, hold back tints that have not settled, fill _scratch and
 * pass it to Store, which splits the picture with PartsOf. Entries remember their texture's
 * version, so changed pixels lead to a new picture. EndFrame advances _frame, by which unused
 * pictures and tint requests age, and so belongs at the end of each frame.
 */
#include "engine/sdl/TextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

#include "engine/Log.h"
#include "engine/sdl/AtlasCache.h"
#include "engine/sdl/TtfFonts.h"

namespace engine::sdl {

namespace {

// A text last drawn in frame 10 is dropped when the counter reaches 131, the first difference
// above 120.
constexpr std::uint64_t TEXT_KEEP_FRAMES = 120;
constexpr std::uint64_t SCALED_KEEP_FRAMES = 30;
// At this limit new pictures are refused and nothing is evicted; those already kept are still
// found.
constexpr std::size_t SCALED_MAX = 4096;

// Per-call cost of a blit against per-pixel costs, in rough instruction counts of the software
// blitters: a blended pixel costs about ten, a copied one next to nothing.
constexpr long BLIT_CALL_COST = 800;
constexpr long BLEND_PIXEL_COST = 8;

// The pieces of a width x height ARGB picture to blit: the box around its visible pixels, split
// around its largest opaque rectangle when copying that one pays for the extra blits.
std::vector<ScaledPart> PartsOf(const std::vector<Uint32>& argb, int width, int height) {
  auto alpha = [&](int x, int y) { return argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x] >> 24; };
  // Each row from both ends to its first visible pixel.
  int x0 = width, y0 = height, x1 = 0, y1 = 0;
  for (int y = 0; y < height; ++y) {
    int left = 0;
    while (left < width && alpha(left, y) == 0) ++left;
    // A fully transparent row leaves the box as it is. Past this check the row has a visible
    // pixel, so the scan from the right needs no bound.
    if (left == width) continue;
    int right = width - 1;
    while (alpha(right, y) == 0) --right;
    x0 = std::min(x0, left);
    x1 = std::max(x1, right + 1);
    y0 = std::min(y0, y);
    y1 = y + 1;
  }
  std::vector<ScaledPart> parts;
  // A picture with no visible pixel gives an empty list.
  if (x1 <= x0 || y1 <= y0) return parts;
  long best = 0;
  ScaledPart core;
  core.opaque = true;
  // Opaque all over (photos, backgrounds): the box is its own largest opaque rectangle.
  bool solid = true;
  for (int y = y0; solid && y < y1; ++y) {
    for (int x = x0; solid && x < x1; ++x) solid = alpha(x, y) == 255;
  }
  if (solid) {
    best = static_cast<long>(x1 - x0) * (y1 - y0);
    core.x = x0;
    core.y = y0;
    core.w = x1 - x0;
    core.h = y1 - y0;
  }
  // Else the largest all-opaque rectangle, row by row over column heights.
  std::vector<int> heights(static_cast<std::size_t>(width), 0);
  // Columns whose heights rise from bottom to top of the stack; each could still be the lowest
  // column of a wider rectangle.
  std::vector<int> stack;
  for (int y = y0; !solid && y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      bool opaque = (argb[static_cast<std::size_t>(y * width + x)] >> 24) == 255;
      int& h = heights[static_cast<std::size_t>(x)];
      // Counts the opaque pixels that end in this row of the column; one other pixel starts it
      // again from zero.
      h = opaque ? h + 1 : 0;
    }
    stack.clear();
    // The extra step at x1 has height zero and so empties the stack, closing rectangles that reach
    // the right edge.
    for (int x = x0; x <= x1; ++x) {
      int h = x < x1 ? heights[static_cast<std::size_t>(x)] : 0;
      while (!stack.empty() && heights[static_cast<std::size_t>(stack.back())] >= h) {
        int top = heights[static_cast<std::size_t>(stack.back())];
        stack.pop_back();
        // The rectangle reaches back to just after the next lower column. With heights 2, 3, 3
        // from column 0, the last column popped at x = 3 gives left 1 and area 3 * (3 - 1) = 6;
        // column 0 then gives 2 * 3 = 6, which is not larger, so the first one stays.
        int left = stack.empty() ? x0 : stack.back() + 1;
        long area = static_cast<long>(top) * (x - left);
        if (area > best) {
          best = area;
          core.x = left;
          core.w = x - left;
          core.y = y - top + 1;
          core.h = top;
        }
      }
      if (x < x1) stack.push_back(x);
    }
  }
  auto add = [&](int x, int y, int w, int h) {
    if (w > 0 && h > 0) parts.push_back(ScaledPart{x, y, w, h, false, nullptr});
  };
  // Up to 400 opaque pixels (400 * 8 = 4 * 800) the saving does not cover the four extra blits, so
  // the whole box is blended as one part. This also takes pictures with no opaque pixel.
  if (best * BLEND_PIXEL_COST <= 4 * BLIT_CALL_COST) {
    add(x0, y0, x1 - x0, y1 - y0);
    return parts;
  }
  parts.push_back(std::move(core));
  // Strips above and below take the full width, those at the sides only the core's height, so no
  // pixel is drawn twice. A 100 x 100 box with an 80 x 60 core at 10, 20 leaves two strips of 100
  // x 20 and two of 10 x 60.
  add(x0, y0, x1 - x0, core.y - y0);
  add(x0, core.y + core.h, x1 - x0, y1 - core.y - core.h);
  add(x0, core.y, core.x - x0, core.h);
  add(core.x + core.w, core.y, x1 - core.x - core.w, core.h);
  return parts;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, TtfFonts* fonts) : _renderer(renderer), _fonts(fonts) {
  SDL_RendererInfo info;
  _software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The cache has to go before its renderer: SDL_DestroyRenderer destroys the renderer's textures,
// and the handles here would then destroy them a second time.
TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  _entries.clear();
  _texts.clear();
  _scaled.clear();
  _tintRequests.clear();
}

// False when the atlas cache had nothing to fill in. The callers here ignore the answer and
// compare the pixel count with the size instead.
bool TextureCache::RasterizeRegions(Texture& texture) { return AtlasCache::Fill(texture) != AtlasCache::Source::Nothing; }

namespace {

// Engine pixels (red first in memory) to the target's ARGB words, four at a time; silhouettes
// keep the alpha and turn every colour white.
void ToArgb(const Color32* pixels, std::size_t count, bool silhouette, Uint32* out) {
  static_assert(sizeof(Color32) == 4, "Color32 is four bytes, red first");
  const auto* bytes = reinterpret_cast<const unsigned char*>(pixels);
  std::size_t i = 0;
#if defined(__SSE2__) && SDL_BYTEORDER == SDL_LIL_ENDIAN
  const __m128i greenAlpha = _mm_set1_epi32(static_cast<int>(0xff00ff00u)), low = _mm_set1_epi32(0xff);
  const __m128i white = _mm_set1_epi32(0x00ffffff);
  // Whole groups of four only; up to three pixels at the end go through the plain loop below,
  // which has to give the same words.
  for (; i + 4 <= count; i += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i * 4));
    const __m128i argb =
        silhouette ? _mm_or_si128(v, white)
                   : _mm_or_si128(_mm_and_si128(v, greenAlpha),
                                  _mm_or_si128(_mm_slli_epi32(_mm_and_si128(v, low), 16),
                                               _mm_and_si128(_mm_srli_epi32(v, 16), low)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), argb);
  }
#endif
  for (; i < count; ++i) {
    Uint32 v;
    std::memcpy(&v, bytes + i * 4, 4);
    v = SDL_SwapLE32(v);  // alpha, blue, green, red from the top
    // Alpha and green stay in place while red and blue change sides: bytes 11 22 33 44 are read as
    // 0x44332211 and become 0x44112233.
    out[i] = silhouette ? (v | 0x00ffffffu) : ((v & 0xff00ff00u) | ((v & 0xffu) << 16) | ((v >> 16) & 0xffu));
  }
}

}  // namespace

SdlTexture TextureCache::Upload(const Texture& texture, bool silhouette) {
  // The conversion below trusts width and height, so a pixel vector of another size is refused
  // here.
  if (texture.pixels.size() != static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) ||
      texture.width <= 0)
    return nullptr;
  // The offscreen target is ARGB8888; the same layout lets blits skip a conversion. The
  // software renderer's streaming textures are written in place: atlases are megapixels, and a
  // copy made first costs as much again.
  SdlTexture owned(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                     _software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, texture.width,
                                     texture.height));
  SDL_Texture* t = owned.get();
  if (!t) return nullptr;
  const std::size_t width = static_cast<std::size_t>(texture.width);
  void* locked = nullptr;
  int pitch = 0;
  // If the lock fails, the branch below still fills the texture from a converted copy. Locked rows
  // are found by pitch, which may be wider than the picture.
  if (_software && SDL_LockTexture(t, nullptr, &locked, &pitch) == 0) {
    for (int y = 0; y < texture.height; ++y) {
      ToArgb(texture.pixels.data() + static_cast<std::size_t>(y) * width, width, silhouette,
             reinterpret_cast<Uint32*>(static_cast<Uint8*>(locked) + static_cast<std::ptrdiff_t>(y) * pitch));
    }
    SDL_UnlockTexture(t);
  } else {
    std::unique_ptr<Uint32[]> argb(new Uint32[texture.pixels.size()]);
    ToArgb(texture.pixels.data(), texture.pixels.size(), silhouette, argb.get());
    SDL_UpdateTexture(t, nullptr, argb.get(), texture.width * 4);
  }
  SDL_SetTextureScaleMode(t, texture.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return owned;
}

TextureCache::Entry& TextureCache::EntryOf(Texture* texture) {
  // Done before the version is read below, so the entry records the version that goes with the
  // filled pixels.
  if (texture->pixels.empty() && !texture->regions.empty()) RasterizeRegions(*texture);
  Entry& e = _entries[texture->GetInstanceID()];
  // The handle is compared as well as the version, so an entry whose texture has gone cannot serve
  // another under the same id. Starting afresh drops both uploads and the uniform answer, and
  // pointers from Get die with them.
  if (e.texture.Get() != texture || e.version != texture->version()) {
    e = Entry{};
    e.texture.Reset(texture);
    e.version = texture->version();
  }
  return e;
}

bool TextureCache::UniformColor(Texture* texture, Color32& color) {
  if (!Alive(texture)) return false;
  Entry& e = EntryOf(texture);
  // Below zero means not yet worked out. The scan runs once for a version of the texture and stops
  // at the first pixel that differs.
  if (e.uniform < 0) {
    const std::vector<Color32>& px = texture->pixels;
    bool same = !px.empty() && px.size() == static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height);
    for (std::size_t i = 1; same && i < px.size(); ++i) {
      same = px[i].r == px[0].r && px[i].g == px[0].g && px[i].b == px[0].b && px[i].a == px[0].a;
    }
    e.uniform = same ? 1 : 0;
    if (same) e.uniformColor = px[0];
  }
  // Means something only when the result is true.
  color = e.uniformColor;
  return e.uniform == 1;
}

// Tells whether Get has something to work with, without uploading anything.
bool TextureCache::Drawable(Texture* texture) {
  if (!Alive(texture)) return false;
  Entry& e = EntryOf(texture);
  // An existing upload is enough, whatever the pixel vector holds now.
  if (e.normal) return true;
  return texture->width > 0 &&
         texture->pixels.size() == static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height);
}

SDL_Texture* TextureCache::Get(Texture* texture, bool silhouette) {
  if (!Alive(texture)) return nullptr;
  Entry& e = EntryOf(texture);
  SdlTexture& slot = silhouette ? e.silhouette : e.normal;
  // Each of the two forms is uploaded when first asked for. A failed upload leaves the slot empty,
  // so the next call tries again.
  if (!slot) slot = Upload(*texture, silhouette);
  return slot.get();
}

// Checks no bounds itself: the caller must have passed the region through Resamplable, and out
// must hold height rows of stride pixels. The stride lets GetComposite write a piece into the
// middle of a larger picture.
void TextureCache::Resample(const Texture& texture, int srcX, int srcY, int srcW, int srcH, int width, int height,
                            bool silhouette, std::uint32_t* out, int stride) {
  // Bilinear resampling of the region, texel centres aligned. Columns are worked out once.
  const Color32* px = texture.pixels.data();
  const int tw = texture.width;
  struct Column {
    int x0, x1;
    float fx;
  };
  std::vector<Column> columns(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) {
    // From the centre of the output pixel back to the source. For 4 texels over 8 pixels, x = 3
    // gives 3.5 * 4 / 8 - 0.5 = 1.25: texel 1 with a quarter of texel 2. At x = 0 it gives -0.25,
    // which the clamps turn into texel 0 alone.
    float sx = srcX + (x + 0.5f) * srcW / static_cast<float>(width) - 0.5f;
    int x0 = std::clamp(static_cast<int>(std::floor(sx)), srcX, srcX + srcW - 1);
    // The right neighbour is held inside the region too, so pictures next to it in an atlas do not
    // bleed in at the edge.
    columns[static_cast<std::size_t>(x)] = {x0, std::min(x0 + 1, srcX + srcW - 1),
                                            std::clamp(sx - static_cast<float>(x0), 0.f, 1.f)};
  }
  // Values here are never negative, so adding a half and truncating rounds them.
  auto round = [](float v) { return static_cast<Uint32>(v + 0.5f); };
  for (int y = 0; y < height; ++y) {
    float sy = srcY + (y + 0.5f) * srcH / static_cast<float>(height) - 0.5f;
    int y0 = std::clamp(static_cast<int>(std::floor(sy)), srcY, srcY + srcH - 1);
    int y1 = std::min(y0 + 1, srcY + srcH - 1);
    float fy = std::clamp(sy - static_cast<float>(y0), 0.f, 1.f);
    const Color32* row0 = px + static_cast<std::ptrdiff_t>(y0) * tw;
    const Color32* row1 = px + static_cast<std::ptrdiff_t>(y1) * tw;
    std::uint32_t* dst = out + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
    // Shared by both loops: the first takes groups of four and the second the columns left over.
    // If their rounding differed, the last columns of a picture would show it.
    int x = 0;
#if defined(__SSE2__) && SDL_BYTEORDER == SDL_LIL_ENDIAN
    // Four pixels side by side, each lane worked out with the very operations of the loop below.
    const __m128 fyv = _mm_set1_ps(fy), gy = _mm_set1_ps(1 - fy), one = _mm_set1_ps(1.f), half = _mm_set1_ps(0.5f);
    const __m128i byte = _mm_set1_epi32(0xff);
    const __m128i coloursWanted = silhouette ? _mm_setzero_si128() : _mm_set1_epi32(-1);
    for (; x + 4 <= width; x += 4) {
      const Column* c = &columns[static_cast<std::size_t>(x)];
      // Loads one texel as a word, with red in the lowest byte and alpha in the highest.
      auto word = [](const Color32* t) {
        int w;
        std::memcpy(&w, t, sizeof w);
        return _mm_cvtsi32_si128(w);
      };
      auto four = [](__m128i p0, __m128i p1, __m128i p2, __m128i p3) {
        return _mm_unpacklo_epi64(_mm_unpacklo_epi32(p0, p1), _mm_unpacklo_epi32(p2, p3));
      };
      const __m128i A = four(word(row0 + c[0].x0), word(row0 + c[1].x0), word(row0 + c[2].x0), word(row0 + c[3].x0));
      const __m128i B = four(word(row0 + c[0].x1), word(row0 + c[1].x1), word(row0 + c[2].x1), word(row0 + c[3].x1));
      const __m128i C = four(word(row1 + c[0].x0), word(row1 + c[1].x0), word(row1 + c[2].x0), word(row1 + c[3].x0));
      const __m128i D = four(word(row1 + c[0].x1), word(row1 + c[1].x1), word(row1 + c[2].x1), word(row1 + c[3].x1));
      const __m128 fx = _mm_setr_ps(c[0].fx, c[1].fx, c[2].fx, c[3].fx), gx = _mm_sub_ps(one, fx);
      // Each weight is the texel's share of the area times its alpha, so the four weights add up
      // to the blended alpha.
      const __m128 wa = _mm_mul_ps(_mm_mul_ps(gx, gy), _mm_cvtepi32_ps(_mm_srli_epi32(A, 24)));
      const __m128 wb = _mm_mul_ps(_mm_mul_ps(fx, gy), _mm_cvtepi32_ps(_mm_srli_epi32(B, 24)));
      const __m128 wc = _mm_mul_ps(_mm_mul_ps(gx, fyv), _mm_cvtepi32_ps(_mm_srli_epi32(C, 24)));
      const __m128 wd = _mm_mul_ps(_mm_mul_ps(fx, fyv), _mm_cvtepi32_ps(_mm_srli_epi32(D, 24)));
      const __m128 al = _mm_add_ps(_mm_add_ps(_mm_add_ps(wa, wb), wc), wd);
      // Lanes without alpha divide by zero here. Their results are thrown away by the coloured
      // mask in colour.
      const __m128 inv = _mm_div_ps(one, al);
      // Colours where there is alpha (never for silhouettes), white elsewhere.
      const __m128i coloured = _mm_and_si128(coloursWanted, _mm_castps_si128(_mm_cmpgt_ps(al, _mm_setzero_ps())));
      auto clamp = [&](__m128i v) {  // min(v, 255) for the non-negative values here
        return _mm_sub_epi32(v, _mm_and_si128(_mm_cmpgt_epi32(v, byte), _mm_sub_epi32(v, byte)));
      };
      auto colour = [&](__m128i a, __m128i b, __m128i cc, __m128i d) {
        __m128 sum = _mm_add_ps(_mm_mul_ps(_mm_cvtepi32_ps(_mm_and_si128(a, byte)), wa),
                                _mm_mul_ps(_mm_cvtepi32_ps(_mm_and_si128(b, byte)), wb));
        sum = _mm_add_ps(sum, _mm_mul_ps(_mm_cvtepi32_ps(_mm_and_si128(cc, byte)), wc));
        sum = _mm_add_ps(sum, _mm_mul_ps(_mm_cvtepi32_ps(_mm_and_si128(d, byte)), wd));
        const __m128i v = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(sum, inv), half));
        // The inner mask zeroes lanes without alpha before clamp, which expects no negative
        // values; the last term then sets them to 255, the white that the plain loop writes.
        return _mm_or_si128(_mm_and_si128(coloured, clamp(_mm_and_si128(coloured, v))), _mm_andnot_si128(coloured, byte));
      };
      const __m128i red = colour(A, B, C, D);
      const __m128i green = colour(_mm_srli_epi32(A, 8), _mm_srli_epi32(B, 8), _mm_srli_epi32(C, 8), _mm_srli_epi32(D, 8));
      const __m128i blue =
          colour(_mm_srli_epi32(A, 16), _mm_srli_epi32(B, 16), _mm_srli_epi32(C, 16), _mm_srli_epi32(D, 16));
      const __m128i alpha = clamp(_mm_cvttps_epi32(_mm_add_ps(al, half)));
      const __m128i argb = _mm_or_si128(_mm_or_si128(_mm_slli_epi32(alpha, 24), _mm_slli_epi32(red, 16)),
                                        _mm_or_si128(_mm_slli_epi32(green, 8), blue));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), argb);
    }
#endif
    for (; x < width; ++x) {
      const Column& col = columns[static_cast<std::size_t>(x)];
      const float fx = col.fx;
      const Color32& a = row0[col.x0];
      const Color32& b = row0[col.x1];
      const Color32& c = row1[col.x0];
      const Color32& d = row1[col.x1];
      if (a == b && a == c && a == d) {
        // Flat art: four equal texels blend to that texel (the sums below land within a
        // thousandth of it, and round to it).
        dst[x] = silhouette || a.a == 0 ? (static_cast<Uint32>(a.a) << 24) | 0x00ffffffu
                                        : (static_cast<Uint32>(a.a) << 24) | (static_cast<Uint32>(a.r) << 16) |
                                              (static_cast<Uint32>(a.g) << 8) | a.b;
        continue;
      }
      // Colours weighted by alpha so transparent texels do not darken the edges.
      const float wa = (1 - fx) * (1 - fy) * a.a, wb = fx * (1 - fy) * b.a, wc = (1 - fx) * fy * c.a,
                  wd = fx * fy * d.a;
      // Halfway between opaque red and a clear black texel in the same row, wa is 127.5 and wb is
      // 0: alpha rounds to 128, and red is 255 * 127.5 / 127.5 = 255, undimmed.
      const float al = wa + wb + wc + wd;
      const Uint32 alpha = std::min(round(al), 255u) << 24;
      // Also keeps the division below away from zero. Written with a negation so that a sum that
      // is not a number would count as no alpha.
      if (silhouette || !(al > 0.f)) {
        dst[x] = alpha | 0x00ffffffu;
        continue;
      }
      const float inv = 1.f / al;
#if defined(__SSE2__)
      // The three channels side by side, each worked out exactly as the lines below would.
      auto lanes = [](const Color32& t) {
        std::uint32_t word;
        std::memcpy(&word, &t, sizeof word);
        const __m128i zero = _mm_setzero_si128();
        __m128i v = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(word)), zero);
        return _mm_cvtepi32_ps(_mm_unpacklo_epi16(v, zero));
      };
      __m128 sum = _mm_add_ps(_mm_mul_ps(lanes(a), _mm_set1_ps(wa)), _mm_mul_ps(lanes(b), _mm_set1_ps(wb)));
      sum = _mm_add_ps(sum, _mm_mul_ps(lanes(c), _mm_set1_ps(wc)));
      sum = _mm_add_ps(sum, _mm_mul_ps(lanes(d), _mm_set1_ps(wd)));
      sum = _mm_add_ps(_mm_mul_ps(sum, _mm_set1_ps(inv)), _mm_set1_ps(0.5f));
      // Truncated, then clamped to 255 by saturating packs (the values are never negative).
      __m128i packed = _mm_cvttps_epi32(sum);
      packed = _mm_packs_epi32(packed, packed);
      packed = _mm_packus_epi16(packed, packed);
      const auto rgb = static_cast<Uint32>(_mm_cvtsi128_si32(packed));  // r, g, b, - from the low byte
      // Green already sits in the second byte; only red and blue trade places.
      dst[x] = alpha | ((rgb & 0xffu) << 16) | (rgb & 0xff00u) | ((rgb >> 16) & 0xffu);
#else
      const Uint32 r = round((a.r * wa + b.r * wb + c.r * wc + d.r * wd) * inv);
      const Uint32 g = round((a.g * wa + b.g * wb + c.g * wc + d.g * wd) * inv);
      const Uint32 bl = round((a.b * wa + b.b * wb + c.b * wc + d.b * wd) * inv);
      dst[x] = alpha | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(bl, 255u);
#endif
    }
  }
}

bool TextureCache::Resamplable(Texture* texture, int srcX, int srcY, int srcW, int srcH, int width, int height) {
  if (!Alive(texture) || width <= 0 || height <= 0 || srcW <= 0 || srcH <= 0) return false;
  // Has to come before the size check, because a texture made of regions starts out with no
  // pixels.
  if (texture->pixels.empty() && !texture->regions.empty()) RasterizeRegions(*texture);
  if (texture->pixels.size() != static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height))
    return false;
  // The whole region must lie inside the texture, since Resample and ToArgb read it without
  // further checks.
  return srcX >= 0 && srcY >= 0 && srcX + srcW <= texture->width && srcY + srcH <= texture->height;
}

SDL_Texture* TextureCache::Store(std::vector<int> key, Texture* texture, const std::vector<std::uint32_t>& argb,
                                 int width, int height, const std::vector<ScaledPart>** parts) {
  SdlTexture owned(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
  SDL_Texture* t = owned.get();
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, argb.data(), width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  ScaledEntry e;
  e.texture.Reset(texture);
  e.version = texture->version();
  e.scaled = std::move(owned);
  e.lastUsed = _frame;
  e.parts = PartsOf(argb, width, height);
  for (ScaledPart& part : e.parts) {
    if (!part.opaque) continue;
    // Opaque all over: the picture itself is the copy (a second one would double its memory).
    part.whole = part.x == 0 && part.y == 0 && part.w == width && part.h == height;
    if (part.whole) continue;
    part.copy.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, part.w, part.h));
    if (!part.copy) continue;
    // Starts at the part's first pixel. The pitch stays that of the full picture, so each step
    // lands on the same column one row down.
    SDL_UpdateTexture(part.copy.get(), nullptr, argb.data() + static_cast<std::size_t>(part.y) * width + part.x,
                      width * 4);
    // Every pixel of this part has alpha 255, so a plain copy gives what blending would and costs
    // less.
    SDL_SetTextureBlendMode(part.copy.get(), SDL_BLENDMODE_NONE);
  }
  // The caller's pointer must lead into the stored entry, as e itself ends with this function. It
  // is good only until that entry is replaced or erased.
  ScaledEntry& stored = _scaled[std::move(key)] = std::move(e);
  if (parts) *parts = &stored.parts;
  return t;
}

std::size_t TextureCache::KeyHash::operator()(const std::vector<int>& key) const {
  std::uint64_t hash = 14695981039346656037ull;
  for (int v : key) {
    hash = (hash ^ static_cast<std::uint32_t>(v)) * 0x100000001b3ull;
    // Multiplying carries changes upwards only; this folds the high bits back so that the low bits
    // depend on them too.
    hash ^= hash >> 29;
  }
  return static_cast<std::size_t>(hash);
}

SDL_Texture* TextureCache::Find(const std::vector<int>& key, Texture* texture, const std::vector<ScaledPart>** parts) {
  auto it = _scaled.find(key);
  if (it == _scaled.end()) return nullptr;
  // An entry for a dead texture or an older version is erased below and reported as missing, so
  // the caller builds a new one under the same key.
  if (it->second.texture.Get() == texture && it->second.version == texture->version()) {
    it->second.lastUsed = _frame;
    if (parts) *parts = &it->second.parts;
    return it->second.scaled.get();
  }
  _scaled.erase(it);
  return nullptr;
}

// True only when the same key was asked for in the frame just before. First asked in frame 7 it is
// recorded and refused; asked again in frame 8, 7 + 1 == 8 lets it through. A tint that changes
// every frame therefore never fills the cache with pictures used once.
bool TextureCache::TintSettled(const std::vector<int>& key) {
  auto [it, added] = _tintRequests.try_emplace(key, _frame);
  if (added) return false;
  bool settled = it->second + 1 == _frame;
  it->second = _frame;
  return settled;
}

void TextureCache::ApplyTint(std::vector<std::uint32_t>& argb, std::uint32_t tint) {
  // The renderer's own modulation: each channel times its factor, divided by 255, rounded down.
  const Uint32 ta = tint >> 24, tr = (tint >> 16) & 0xffu, tg = (tint >> 8) & 0xffu, tb = tint & 0xffu;
  for (Uint32& p : argb) {
    // A channel of 200 with a factor of 128 gives 25600 / 255, rounded down to 100. A factor of
    // 255 leaves the channel as it was.
    p = (((p >> 24) * ta / 255u) << 24) | ((((p >> 16) & 0xffu) * tr / 255u) << 16) |
        ((((p >> 8) & 0xffu) * tg / 255u) << 8) | ((p & 0xffu) * tb / 255u);
  }
}

SDL_Texture* TextureCache::GetScaled(Texture* texture, int srcX, int srcY, int srcW, int srcH, int width, int height,
                                     bool silhouette, const std::vector<ScaledPart>** parts, std::uint32_t tint) {
  if (!Resamplable(texture, srcX, srcY, srcW, srcH, width, height)) return nullptr;
  // The second number keeps the kinds apart: 0 and 1 here, 2 and 3 for composites. A tint is
  // appended only when it is not white, which also makes the key one longer.
  _key.assign({texture->GetInstanceID(), silhouette ? 1 : 0, srcX, srcY, srcW, srcH, width, height});
  if (tint != WHITE) _key.push_back(static_cast<int>(tint));
  if (SDL_Texture* found = Find(_key, texture, parts)) return found;
  // Null here means no picture for now, either because the cache is full or because the tint was
  // not asked for in the previous frame.
  if (_scaled.size() >= SCALED_MAX || (tint != WHITE && !TintSettled(_key))) return nullptr;
  // Every pixel is written below; the buffer is kept between copies, so its pages are touched once.
  std::vector<Uint32>& out = _scratch;
  out.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  Color32 solid;
  if (UniformColor(texture, solid)) {
    // Resampling one colour gives that colour; the pixel by pixel way costs a frame or more.
    const Uint32 r = silhouette ? 255u : solid.r, g = silhouette ? 255u : solid.g, b = silhouette ? 255u : solid.b;
    // One pixel is worked out and tinted, then spread over the buffer, so the tint costs the same
    // at any size.
    std::vector<Uint32> one{(static_cast<Uint32>(solid.a) << 24) | (r << 16) | (g << 8) | b};
    if (tint != WHITE) ApplyTint(one, tint);
    std::fill(out.begin(), out.end(), one[0]);
  } else if (width == srcW && height == srcH) {
    // At its own size the copy is the region as uploaded.
    for (int y = 0; y < height; ++y) {
      // Converted row by row, because the region's rows lie a full texture width apart.
      ToArgb(texture->pixels.data() + static_cast<std::size_t>(srcY + y) * static_cast<std::size_t>(texture->width) + srcX,
             static_cast<std::size_t>(width), silhouette, out.data() + static_cast<std::size_t>(y) * width);
    }
    if (tint != WHITE) ApplyTint(out, tint);
  } else {
    Resample(*texture, srcX, srcY, srcW, srcH, width, height, silhouette, out.data(), width);
    if (tint != WHITE) ApplyTint(out, tint);
  }
  // Store takes its own copy of the key, so _key keeps its memory for the next lookup.
  return Store(_key, texture, out, width, height, parts);
}

SDL_Texture* TextureCache::GetComposite(Texture* texture, const std::vector<CompositePiece>& pieces, int width,
                                        int height, bool silhouette, const std::vector<ScaledPart>** parts,
                                        std::uint32_t tint) {
  if (!Alive(texture) || pieces.empty() || width <= 0 || height <= 0) return nullptr;
  _key.assign({texture->GetInstanceID(), silhouette ? 3 : 2, width, height});
  if (tint != WHITE) _key.push_back(static_cast<int>(tint));
  for (const CompositePiece& p : pieces) {
    if (!Resamplable(texture, p.srcX, p.srcY, p.srcW, p.srcH, p.w, p.h)) return nullptr;
    // Resample writes without checking, so a piece reaching outside the picture would write over
    // other rows or past the buffer.
    if (p.x < 0 || p.y < 0 || p.x + p.w > width || p.y + p.h > height) return nullptr;
    _key.insert(_key.end(), {p.srcX, p.srcY, p.srcW, p.srcH, p.x, p.y, p.w, p.h});
  }
  if (SDL_Texture* found = Find(_key, texture, parts)) return found;
  if (_scaled.size() >= SCALED_MAX || (tint != WHITE && !TintSettled(_key))) return nullptr;
  std::vector<Uint32>& out = _scratch;
  // Cleared, unlike in GetScaled, because the pieces need not cover the picture; gaps stay
  // transparent.
  out.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
  for (const CompositePiece& p : pieces) {
    // Pieces are written, not blended, so where two overlap the later one replaces the earlier.
    Resample(*texture, p.srcX, p.srcY, p.srcW, p.srcH, p.w, p.h, silhouette,
             out.data() + static_cast<std::size_t>(p.y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(p.x),
             width);
  }
  if (tint != WHITE) ApplyTint(out, tint);
  return Store(_key, texture, out, width, height, parts);
}

SDL_Texture* TextureCache::GetText(const DrawText& text) {
  // Everything that shapes the picture is in the key. The letter for bold also parts the size from
  // the alignment: size 12, bold, alignment 1 reads 12b1. The free text comes last, where nothing
  // after it can be confused with it.
  std::string key = text.font + '\x1f' + std::to_string(text.pixelSize) + (text.bold ? "b" : "r") +
                    std::to_string(text.alignment) + '\x1f' + std::to_string(static_cast<unsigned>(text.glyph)) +
                    '\x1f' + text.text;
  auto it = _texts.find(key);
  if (it != _texts.end()) {
    it->second.lastUsed = _frame;
    return it->second.texture.get();
  }
  // A failure is not remembered; the next call for the same text tries again.
  TTF_Font* font = _fonts ? _fonts->Open(text.font, text.pixelSize, text.bold) : nullptr;
  if (!font) return nullptr;
  SDL_Surface* s = nullptr;
  // The picture is white and the colour is no part of the key, so one picture can serve every
  // colour by modulation.
  const SDL_Color white{255, 255, 255, 255};
  if (text.glyph != 0) {
    // The glyph's own box, as the layout placed its quad: ink from minx to maxx, miny to maxy.
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    // Glyphs without ink, such as a space, have an empty box and give no texture.
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(text.glyph), &minx, &maxx, &miny, &maxy, &advance) != 0 ||
        maxx <= minx || maxy <= miny)
      return nullptr;
    SDL_Surface* line = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(text.glyph), white);
    if (!line) return nullptr;
    // Metrics count upwards from the baseline, surface rows downwards from the ascent. With an
    // ascent of 20, maxy 15 and miny -4, the box starts at row 5 and is 19 high.
    SDL_Rect box{minx < 0 ? 0 : minx, TTF_FontAscent(font) - maxy, maxx - minx, maxy - miny};
    // These four lines keep the box within the rendered surface where the metrics reach past it.
    box.x = std::clamp(box.x, 0, line->w - 1);
    box.y = std::clamp(box.y, 0, line->h - 1);
    box.w = std::min(box.w, line->w - box.x);
    box.h = std::min(box.h, line->h - box.y);
    s = SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) {
      // Without this the blit would blend the glyph over the empty surface instead of copying its
      // alpha as it is.
      SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(line, &box, s, nullptr);
    }
    SDL_FreeSurface(line);
  } else {
    // The alignment is a setting of the font, which later texts may share, so it is set again
    // before each rendering.
    TTF_SetFontWrappedAlign(font, text.alignment == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                  : text.alignment == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                        : TTF_WRAPPED_ALIGN_LEFT);
    // A wrap width of 0 breaks lines only at newlines in the text.
    s = TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), white, 0);
  }
  if (!s) return nullptr;
  SdlTexture owned(SDL_CreateTextureFromSurface(_renderer, s));
  SDL_FreeSurface(s);
  SDL_Texture* t = owned.get();
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  _texts[key] = {std::move(owned), _frame};
  return t;
}

void TextureCache::EndFrame() {
  // Counted up first, so the ages below are measured from the frame about to start.
  ++_frame;
  for (auto it = _texts.begin(); it != _texts.end();) {
    if (_frame - it->second.lastUsed > TEXT_KEEP_FRAMES) {
      it = _texts.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = _scaled.begin(); it != _scaled.end();) {
    // A picture also goes as soon as its source texture no longer exists, whatever its age.
    if (_frame - it->second.lastUsed > SCALED_KEEP_FRAMES || !it->second.texture) {
      it = _scaled.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = _tintRequests.begin(); it != _tintRequests.end();) {
    // A request from frame 7 is kept while the counter is 8, when TintSettled can still match it,
    // and dropped at 9.
    it = it->second + 1 < _frame ? _tintRequests.erase(it) : std::next(it);
  }
  for (auto it = _entries.begin(); it != _entries.end();) {
    // Whole uploads have no age limit; they stay for as long as their texture lives.
    if (!it->second.texture) {
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl
