#include "engine/sdl/FlatBlends.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine::sdl {

namespace {

constexpr std::size_t MAX_COLOURS = 64;
constexpr std::uint64_t UNKNOWN = 1ull << 32;
constexpr unsigned CHECKED_USES = 2;
constexpr unsigned RECHECK_EVERY = 64;

}  // namespace

FlatBlends::FlatBlends(SDL_Renderer* renderer) : _renderer(renderer) {
  SDL_RendererInfo info;
  _enabled = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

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

bool FlatBlends::Draw(std::uint64_t key, const SDL_Rect& at, int width, int height,
                      const std::function<void()>& drawBySdl) {
  if (!_enabled) return false;
  SDL_Rect target{0, 0, width, height}, box;
  if (!SDL_IntersectRect(&at, &target, &box)) return false;
  if (box.w * box.h < MIN_PIXELS) return false;
  auto it = _tables.find(key);
  if (it == _tables.end()) {
    if (_tables.size() >= MAX_COLOURS) return false;
    it = _tables.emplace(key, Tables{}).first;
    for (int c = 0; c < 4; ++c) it->second.out[c].fill(UNKNOWN << c);
  }
  Tables& t = it->second;
  if (!t.usable) return false;
  const std::size_t n = static_cast<std::size_t>(box.w) * static_cast<std::size_t>(box.h);
  _under.resize(n);
  if (SDL_RenderReadPixels(_renderer, &box, SDL_PIXELFORMAT_ARGB8888, _under.data(), box.w * 4) != 0) return false;
  // A value never learnt sets its channel's bit above the pixel.
  _drawn.resize(n);
  const auto& o = t.out;
  std::uint64_t unknown = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t p = _under[i];
    const std::uint64_t v = o[0][p & 0xffu] | o[1][(p >> 8) & 0xffu] | o[2][(p >> 16) & 0xffu] | o[3][p >> 24];
    unknown |= v;
    _drawn[i] = static_cast<std::uint32_t>(v);
  }
  const bool known = (unknown >> 32) == 0;
  if (!known) {
    // Drawn by the renderer, and what it made is learnt.
    drawBySdl();
    if (SDL_RenderReadPixels(_renderer, &box, SDL_PIXELFORMAT_ARGB8888, _drawn.data(), box.w * 4) != 0 ||
        !Learn(t, _under, _drawn))
      t.usable = false;
    return true;
  }
  if (t.uses++ < CHECKED_USES || t.uses % RECHECK_EVERY == 0) {
    // Now and then the renderer draws it again and the tables must have foreseen every pixel.
    drawBySdl();
    _check.resize(n);
    if (SDL_RenderReadPixels(_renderer, &box, SDL_PIXELFORMAT_ARGB8888, _check.data(), box.w * 4) != 0 ||
        _check != _drawn)
      t.usable = false;
    return true;
  }
  if (!_stream || _streamW != width || _streamH != height) {
    _stream.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height));
    _streamW = width;
    _streamH = height;
    if (!_stream) return false;
    SDL_SetTextureBlendMode(_stream.get(), SDL_BLENDMODE_NONE);
  }
  if (SDL_UpdateTexture(_stream.get(), &box, _drawn.data(), box.w * 4) != 0) return false;
  SDL_RenderCopy(_renderer, _stream.get(), &box, &box);
  return true;
}

}  // namespace engine::sdl
