#include "engine/sdl/GeometryLayers.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

namespace {

constexpr std::uint64_t KEEP_FRAMES = 30;
constexpr std::size_t MAX_ENTRIES = 1024;
constexpr int MARGIN = 2;  // pixels around the vertices' box, for the rasteriser's rounding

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

}  // namespace

GeometryLayers::GeometryLayers(SDL_Renderer* renderer) : _renderer(renderer) {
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
                             const std::vector<int>& indices, int blendMode, int width, int height) const {
  return entry.blendMode == blendMode && entry.width == width && entry.height == height &&
         entry.vertices.size() == vertices.size() && entry.indices == indices &&
         std::memcmp(entry.vertices.data(), vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0;
}

bool GeometryLayers::Draw(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, int blendMode,
                          int width, int height) {
  if (!_enabled || (blendMode != SDL_BLENDMODE_BLEND && blendMode != SDL_BLENDMODE_ADD)) return false;
  if (vertices.empty() || indices.size() < 3 || width <= 0 || height <= 0) return false;
  std::uint64_t key = 14695981039346656037ull;
  key = Mix(key, vertices.data(), vertices.size() * sizeof(SDL_Vertex));
  key = Mix(key, indices.data(), indices.size() * sizeof(int));
  int shape[3] = {blendMode, width, height};
  key = Mix(key, shape, sizeof(shape));
  auto it = _entries.find(key);
  if (it == _entries.end()) {
    if (_entries.size() >= MAX_ENTRIES) return false;
    Entry& e = _entries[key];
    e.vertices = vertices;
    e.indices = indices;
    e.blendMode = blendMode;
    e.width = width;
    e.height = height;
    e.firstSeen = e.lastUsed = _frame;
    return false;
  }
  Entry& e = it->second;
  if (!Matches(e, vertices, indices, blendMode, width, height)) return false;
  e.lastUsed = _frame;
  if (!e.built) {
    // Only what was drawn in an earlier frame as well: moving triangles are not worth a picture.
    if (e.firstSeen == _frame) return false;
    e.built = true;
    e.usable = Build(e);
  }
  if (!e.usable) return false;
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
  SDL_FillRect(_scratch, &box, 0);
  SDL_SetRenderDrawBlendMode(_scratchRenderer, SDL_BLENDMODE_NONE);
  if (SDL_RenderGeometry(_scratchRenderer, nullptr, e.vertices.data(), static_cast<int>(e.vertices.size()),
                         e.indices.data(), count) != 0)
    return false;
  SDL_RenderFlush(_scratchRenderer);
  e.texture.reset(
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, cx1 - cx0, cy1 - cy0));
  if (!e.texture) return false;
  const Uint8* first = static_cast<const Uint8*>(_scratch->pixels) + cy0 * _scratch->pitch + cx0 * 4;
  SDL_UpdateTexture(e.texture.get(), nullptr, first, _scratch->pitch);
  SDL_SetTextureBlendMode(e.texture.get(), static_cast<SDL_BlendMode>(e.blendMode));
  e.x = cx0;
  e.y = cy0;
  e.w = cx1 - cx0;
  e.h = cy1 - cy0;
  return true;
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
