#include "engine/sdl/GeometryLayers.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {

constexpr std::uint64_t KEEP_FRAMES = 30;
constexpr std::size_t MAX_ENTRIES = 4096;
constexpr int MARGIN = 2;
constexpr std::uint64_t SETTLE_FRAMES = 8;
constexpr std::size_t MAX_ONCE_TRIANGLES = 32;  // pairs are compared: small meshes only  // pixels around the vertices' box, for the rasteriser's rounding

// Word at a time: this runs over every vertex of every untextured batch each frame.
std::uint64_t Mix(std::uint64_t hash, const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, 8);
    hash = (hash ^ word) * 0x100000001b3ull;
    hash ^= hash >> 29;
  }
  for (; i < size; ++i) hash = (hash ^ p[i]) * 0x100000001b3ull;
  return hash;
}

#if defined(__SSE2__) && SDL_BYTEORDER == SDL_LIL_ENDIAN
// GeometryLayers::Blend four pixels at a time in 16-bit lanes, the same sums (every product of two
// bytes fits); a last one to three are padded with transparent pixels, which change nothing.
// Returns n.
template <bool Add>
std::size_t BlendFours(const std::uint32_t* colours, std::uint32_t* under, std::size_t n) {
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
  const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
  // The alpha lane's own factor: 255 keeps the source alpha when blending, 0 the target's when adding.
  const __m128i alphaFactor = Add ? zero : _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
  // x / 255 for every product of two bytes, as the multiply by 32897 / 2^23.
  const __m128i reciprocal = _mm_set1_epi16(static_cast<short>(32897));
  auto div = [&](__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, reciprocal), 7); };
  auto two = [&](__m128i s, __m128i d) {
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    __m128i factor = _mm_or_si128(_mm_and_si128(a, colourLanes), alphaFactor);
    __m128i scaled = div(_mm_mullo_epi16(s, factor));
    if constexpr (Add) return _mm_min_epi16(_mm_add_epi16(scaled, d), full);
    return _mm_add_epi16(scaled, div(_mm_mullo_epi16(_mm_sub_epi16(full, a), d)));
  };
  const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xff000000u));
  auto four = [&](const std::uint32_t* from, std::uint32_t* to) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i sa = _mm_and_si128(s, alphas);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xffff) return;
    auto* at = reinterpret_cast<__m128i*>(to);
    if (!Add && _mm_movemask_epi8(_mm_cmpeq_epi32(sa, alphas)) == 0xffff) {
      _mm_storeu_si128(at, s);
      return;
    }
    const __m128i d = _mm_loadu_si128(at);
    __m128i low = two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    __m128i high = two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(at, _mm_packus_epi16(low, high));
  };
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) four(colours + i, under + i);
  if (i < n) {
    std::uint32_t from[4] = {0, 0, 0, 0}, to[4] = {0, 0, 0, 0};
    const std::size_t rest = n - i;
    for (std::size_t k = 0; k < rest; ++k) {
      from[k] = colours[i + k];
      to[k] = under[i + k];
    }
    four(from, to);
    for (std::size_t k = 0; k < rest; ++k) under[i + k] = to[k];
  }
  return n;
}
#endif

}  // namespace

GeometryLayers::GeometryLayers(SDL_Renderer* renderer, TargetPixels pixels) : _renderer(renderer), _pixels(pixels) {
  // The pictures come from the software rasteriser: a hardware renderer draws its own triangles.
  SDL_RendererInfo info;
  _enabled = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

GeometryLayers::~GeometryLayers() {
  Clear();
  if (_scratchRenderer) SDL_DestroyRenderer(_scratchRenderer);
  if (_scratch) SDL_FreeSurface(_scratch);
}

void GeometryLayers::Clear() { _entries.clear(); }

bool GeometryLayers::Matches(const Entry& entry, const std::vector<SDL_Vertex>& vertices,
                             const std::vector<int>& indices, int blendMode, int width, int height,
                             SDL_Texture* texture, std::uint64_t textureKey) const {
  return entry.blendMode == blendMode && entry.width == width && entry.height == height &&
         entry.source == texture && entry.sourceKey == textureKey &&
         entry.vertices.size() == vertices.size() && entry.indices == indices &&
         std::memcmp(entry.vertices.data(), vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0;
}

bool GeometryLayers::Draw(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, int blendMode,
                          int width, int height, SDL_Texture* texture, std::uint64_t textureKey) {
  if (!_enabled || (blendMode != SDL_BLENDMODE_BLEND && blendMode != SDL_BLENDMODE_ADD)) return false;
  if (vertices.empty() || indices.size() < 3 || width <= 0 || height <= 0) return false;
  std::uint64_t key = 14695981039346656037ull;
  key = Mix(key, vertices.data(), vertices.size() * sizeof(SDL_Vertex));
  key = Mix(key, indices.data(), indices.size() * sizeof(int));
  int shape[3] = {blendMode, width, height};
  key = Mix(key, shape, sizeof(shape));
  const void* source[2] = {texture, reinterpret_cast<const void*>(static_cast<std::uintptr_t>(textureKey))};
  key = Mix(key, source, sizeof(source));
  auto it = _entries.find(key);
  if (it == _entries.end()) {
    if (_entries.size() >= MAX_ENTRIES) return false;
    Entry& e = _entries[key];
    e.vertices = vertices;
    e.indices = indices;
    e.blendMode = blendMode;
    e.width = width;
    e.height = height;
    e.source = texture;
    e.sourceKey = textureKey;
    e.firstSeen = e.lastUsed = _frame;
    return texture && DrawOnce(e);
  }
  Entry& e = it->second;
  if (!Matches(e, vertices, indices, blendMode, width, height, texture, textureKey)) return false;
  e.lastUsed = _frame;
  if (!e.built) {
    // Only what was drawn in an earlier frame as well: moving triangles are not worth a picture.
    if (e.firstSeen == _frame) return texture && DrawOnce(e);
    // A few triangles that can be blended directly wait until they have kept still for a while:
    // a wobbling face rests for a frame or two between moves, too short for a picture to pay
    // for its checked first draw.
    if (texture && _frame - e.firstSeen < SETTLE_FRAMES && DrawOnce(e)) return true;
    e.built = true;
    e.usable = Build(e);
    if (e.usable && e.source && e.w > 0) return DrawAndCheck(e);
  }
  if (!e.usable) return false;
  if (e.source) return Compose(e);
  if (e.texture) {
    SDL_Rect at{e.x, e.y, e.w, e.h};
    SDL_RenderCopy(_renderer, e.texture.get(), nullptr, &at);
  }
  return true;
}

bool GeometryLayers::Build(Entry& e) {
  if (!_scratch || _scratch->w != e.width || _scratch->h != e.height) {
    if (_scratchRenderer) SDL_DestroyRenderer(_scratchRenderer);
    if (_scratch) SDL_FreeSurface(_scratch);
    _scratchRenderer = nullptr;
    _scratch = SDL_CreateRGBSurfaceWithFormat(0, e.width, e.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!_scratch) return false;
    _scratchRenderer = SDL_CreateSoftwareRenderer(_scratch);
    if (!_scratchRenderer) return false;
  }
  float x0 = e.vertices[0].position.x, x1 = x0, y0 = e.vertices[0].position.y, y1 = y0;
  for (const SDL_Vertex& v : e.vertices) {
    if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return false;
    x0 = std::min(x0, v.position.x);
    x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y);
    y1 = std::max(y1, v.position.y);
  }
  if (x1 - x0 > 1e6f || y1 - y0 > 1e6f) return false;
  int left = std::max(0, static_cast<int>(std::floor(x0)) - MARGIN);
  int top = std::max(0, static_cast<int>(std::floor(y0)) - MARGIN);
  int right = std::min(e.width, static_cast<int>(std::ceil(x1)) + MARGIN);
  int bottom = std::min(e.height, static_cast<int>(std::ceil(y1)) + MARGIN);
  if (right <= left || bottom <= top) return true;  // all off the target: nothing to draw
  SDL_Rect box{left, top, right - left, bottom - top};

  // How often each pixel is covered: one added per triangle.
  _white = e.vertices;
  for (SDL_Vertex& v : _white) v.color = SDL_Color{1, 1, 1, 255};
  SDL_FillRect(_scratch, &box, 0);
  SDL_SetRenderDrawBlendMode(_scratchRenderer, SDL_BLENDMODE_ADD);
  int count = static_cast<int>(e.indices.size());
  if (SDL_RenderGeometry(_scratchRenderer, nullptr, _white.data(), static_cast<int>(_white.size()), e.indices.data(),
                         count) != 0)
    return false;
  SDL_RenderFlush(_scratchRenderer);
  int cx0 = right, cy0 = bottom, cx1 = left, cy1 = top;
  for (int y = top; y < bottom; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(_scratch->pixels) + y * _scratch->pitch);
    for (int x = left; x < right; ++x) {
      Uint32 covered = (row[x] >> 16) & 0xffu;
      if (covered == 0) continue;
      if (covered > 1) return false;
      cx0 = std::min(cx0, x);
      cx1 = std::max(cx1, x + 1);
      cy0 = std::min(cy0, y);
      cy1 = std::max(cy1, y + 1);
    }
  }
  if (cx1 <= cx0 || cy1 <= cy0) return true;

  // The colours the triangles would blend, transparent where they do not reach.
  e.x = cx0;
  e.y = cy0;
  e.w = cx1 - cx0;
  e.h = cy1 - cy0;
  if (e.source) return DrawTextured(e.vertices, e.indices, e.source, e.width, e.height, SDL_Rect{e.x, e.y, e.w, e.h},
                                    e.colours);
  SDL_FillRect(_scratch, &box, 0);
  SDL_SetRenderDrawBlendMode(_scratchRenderer, SDL_BLENDMODE_NONE);
  if (SDL_RenderGeometry(_scratchRenderer, nullptr, e.vertices.data(), static_cast<int>(e.vertices.size()),
                         e.indices.data(), count) != 0)
    return false;
  SDL_RenderFlush(_scratchRenderer);
  e.texture.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, e.w, e.h));
  if (!e.texture) return false;
  const Uint8* first = static_cast<const Uint8*>(_scratch->pixels) + cy0 * _scratch->pitch + cx0 * 4;
  SDL_UpdateTexture(e.texture.get(), nullptr, first, _scratch->pitch);
  SDL_SetTextureBlendMode(e.texture.get(), static_cast<SDL_BlendMode>(e.blendMode));
  return true;
}

bool GeometryLayers::DrawTextured(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                                  SDL_Texture* source, int width, int height, const SDL_Rect& box,
                                  std::vector<std::uint32_t>& pixels) {
  if (!_target || _targetW != width || _targetH != height) {
    _target.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    _targetW = width;
    _targetH = height;
    if (!_target) return false;
  }
  // Whatever the renderer was drawing into, and the state it drew with, comes back afterwards.
  SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRenderDrawColor(_renderer, &r, &g, &b, &a);
  SDL_BlendMode drawMode = SDL_BLENDMODE_BLEND, textureMode = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(_renderer, &drawMode);
  SDL_GetTextureBlendMode(source, &textureMode);
  if (SDL_SetRenderTarget(_renderer, _target.get()) != 0) return false;
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(_renderer, &box);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  // Grown only: a resize up would clear what is read over next.
  const std::size_t n = static_cast<std::size_t>(box.w) * static_cast<std::size_t>(box.h);
  if (pixels.size() < n) pixels.resize(n);
  bool ok = SDL_RenderGeometry(_renderer, source, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size())) == 0 &&
            SDL_RenderReadPixels(_renderer, &box, SDL_PIXELFORMAT_ARGB8888, pixels.data(), box.w * 4) == 0;
  SDL_SetTextureBlendMode(source, textureMode);
  SDL_SetRenderTarget(_renderer, previous);
  SDL_SetRenderDrawColor(_renderer, r, g, b, a);
  SDL_SetRenderDrawBlendMode(_renderer, drawMode);
  return ok;
}

void GeometryLayers::Blend(const std::uint32_t* colours, std::uint32_t* under, std::size_t n, int blendMode) {
  // The software rasteriser's own arithmetic for textured triangles: the colour scaled by its
  // alpha, then added to the target, or put over it scaled by the rest. (c + 1 + (c >> 8)) >> 8
  // is c / 255 for every product of two bytes.
  auto div255 = [](std::uint32_t c) { return (c + 1 + (c >> 8)) >> 8; };
  const bool add = blendMode == SDL_BLENDMODE_ADD;
  std::size_t i = 0;
#if defined(__SSE2__) && SDL_BYTEORDER == SDL_LIL_ENDIAN
  i = add ? BlendFours<true>(colours, under, n) : BlendFours<false>(colours, under, n);
#endif
  for (; i < n; ++i) {
    const std::uint32_t s = colours[i];
    const std::uint32_t sa = s >> 24;
    if (sa == 0) continue;
    if (sa == 255 && !add) {
      under[i] = s;
      continue;
    }
    const std::uint32_t d = under[i];
    std::uint32_t out = add ? d & 0xff000000u : (sa + div255((255 - sa) * (d >> 24))) << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
      std::uint32_t sc = div255(((s >> shift) & 0xffu) * sa), dc = (d >> shift) & 0xffu;
      std::uint32_t c = add ? std::min<std::uint32_t>(sc + dc, 255) : sc + div255((255 - sa) * dc);
      out |= c << shift;
    }
    under[i] = out;
  }
}

bool GeometryLayers::DrawAndCheck(Entry& e) {
  // Drawn as triangles once more, with what was under them and what they made read back: the
  // picture is taken only where blending it gives the very same pixels.
  SDL_Rect box{e.x, e.y, e.w, e.h};
  const std::size_t n = static_cast<std::size_t>(e.w) * static_cast<std::size_t>(e.h);
  _under.resize(n);
  _drawn.resize(n);
  bool read = SDL_RenderReadPixels(_renderer, &box, SDL_PIXELFORMAT_ARGB8888, _under.data(), e.w * 4) == 0;
  SDL_RenderGeometry(_renderer, e.source, e.vertices.data(), static_cast<int>(e.vertices.size()), e.indices.data(),
                     static_cast<int>(e.indices.size()));
  read = read && SDL_RenderReadPixels(_renderer, &box, SDL_PIXELFORMAT_ARGB8888, _drawn.data(), e.w * 4) == 0;
  if (read) Blend(e.colours.data(), _under.data(), n, e.blendMode);
  e.usable = read && _under == _drawn;
  if (!e.usable) e.colours = {};
  return true;
}

bool GeometryLayers::Compose(const Entry& e) {
  return Compose(SDL_Rect{e.x, e.y, e.w, e.h}, e.colours, e.blendMode, e.width, e.height);
}

bool GeometryLayers::Compose(const SDL_Rect& box, const std::vector<std::uint32_t>& colours, int blendMode, int width,
                             int height) {
  if (box.w <= 0 || box.h <= 0) return true;
  int pitch = 0;
  std::uint32_t* target = _pixels.Get(width, height, pitch);
  if (target && box.x >= 0 && box.y >= 0 && box.x + box.w <= width && box.y + box.h <= height) {
    for (int y = 0; y < box.h; ++y) {
      Blend(colours.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(box.w),
            target + static_cast<std::size_t>(box.y + y) * static_cast<std::size_t>(pitch) + static_cast<std::size_t>(box.x),
            static_cast<std::size_t>(box.w), blendMode);
    }
    return true;
  }
  SDL_Texture* stream = _stream.For(_renderer, width, height);
  if (!stream) return false;
  const std::size_t n = static_cast<std::size_t>(box.w) * static_cast<std::size_t>(box.h);
  if (_under.size() < n) _under.resize(n);
  if (SDL_RenderReadPixels(_renderer, &box, SDL_PIXELFORMAT_ARGB8888, _under.data(), box.w * 4) != 0) return false;
  Blend(colours.data(), _under.data(), n, blendMode);
  if (SDL_UpdateTexture(stream, &box, _under.data(), box.w * 4) != 0) return false;
  SDL_RenderCopy(_renderer, stream, &box, &box);
  return true;
}

bool GeometryLayers::Disjoint(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  // Triangles that only touch along edges or at corners: the rasteriser's fill rule gives each
  // pixel to one of them. Any pair whose insides might meet, or a sliver, says no.
  const std::size_t count = indices.size() / 3;
  auto at = [&](std::size_t t, int k) { return vertices[static_cast<std::size_t>(indices[t * 3 + k])].position; };
  for (std::size_t t = 0; t < count; ++t) {
    for (int k = 0; k < 3; ++k) {
      int i = indices[t * 3 + k];
      if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) return false;
    }
    SDL_FPoint a = at(t, 0), b = at(t, 1), c = at(t, 2);
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (!std::isfinite(area) || std::fabs(area) < 2.f) return false;
  }
  // Separated when some edge of either triangle has the other wholly on its far side.
  auto separated = [&](std::size_t p, std::size_t q) {
    for (int side = 0; side < 2; ++side) {
      std::size_t t = side == 0 ? p : q, o = side == 0 ? q : p;
      SDL_FPoint a = at(t, 0), b = at(t, 1), c = at(t, 2);
      float orient = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0.f ? 1.f : -1.f;
      for (int k = 0; k < 3; ++k) {
        SDL_FPoint e0 = at(t, k), e1 = at(t, (k + 1) % 3);
        bool beyond = true;
        for (int m = 0; m < 3 && beyond; ++m) {
          SDL_FPoint v = at(o, m);
          float cross = ((e1.x - e0.x) * (v.y - e0.y) - (e1.y - e0.y) * (v.x - e0.x)) * orient;
          beyond = cross <= 1e-3f;
        }
        if (beyond) return true;
      }
    }
    return false;
  };
  for (std::size_t p = 0; p < count; ++p) {
    for (std::size_t q = p + 1; q < count; ++q) {
      if (!separated(p, q)) return false;
    }
  }
  return true;
}

bool GeometryLayers::DrawOnce(const Entry& e) {
  // A few triangles that move: their colours drawn unblended and blended here, which the
  // rasteriser's own blending (a scratch surface and the generic blitter per triangle) is
  // several times slower at.
  if (e.indices.size() / 3 > MAX_ONCE_TRIANGLES || !Disjoint(e.vertices, e.indices)) return false;
  float x0 = e.vertices[0].position.x, x1 = x0, y0 = e.vertices[0].position.y, y1 = y0;
  for (const SDL_Vertex& v : e.vertices) {
    x0 = std::min(x0, v.position.x);
    x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y);
    y1 = std::max(y1, v.position.y);
  }
  if (x1 - x0 > 4096.f || y1 - y0 > 4096.f) return false;
  int left = std::max(0, static_cast<int>(std::floor(x0)) - MARGIN);
  int top = std::max(0, static_cast<int>(std::floor(y0)) - MARGIN);
  int right = std::min(e.width, static_cast<int>(std::ceil(x1)) + MARGIN);
  int bottom = std::min(e.height, static_cast<int>(std::ceil(y1)) + MARGIN);
  if (right <= left || bottom <= top) return true;  // all off the target
  SDL_Rect box{left, top, right - left, bottom - top};
  if (!DrawTextured(e.vertices, e.indices, e.source, e.width, e.height, box, _colours)) return false;
  return Compose(box, _colours, e.blendMode, e.width, e.height);
}

void GeometryLayers::EndFrame() {
  ++_frame;
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (_frame - it->second.lastUsed > KEEP_FRAMES) {
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl
