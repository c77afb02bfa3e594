#include "engine/sdl/TextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/sdl/TtfFonts.h"

namespace engine::sdl {

namespace {

constexpr std::uint64_t TEXT_KEEP_FRAMES = 120;

void WarnOnce(const std::string& text) {
  static std::set<std::string> said;
  if (said.insert(text).second) Log::Warning(text);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, TtfFonts* fonts) : _renderer(renderer), _fonts(fonts) {}

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  for (auto& [id, e] : _entries) {
    if (e.normal) SDL_DestroyTexture(e.normal);
    if (e.silhouette) SDL_DestroyTexture(e.silhouette);
  }
  _entries.clear();
  for (auto& [key, t] : _texts) SDL_DestroyTexture(t.texture);
  _texts.clear();
}

SDL_Surface* TextureCache::LoadSvg(const std::string& path, int width, int height) {
  std::optional<std::string> bytes = Platform::ReadFile(path);
  if (!bytes) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  if (!rw) return nullptr;
  SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  if (!raw) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return rgba;
}

bool TextureCache::RasterizeRegions(Texture& texture) {
  if (texture.regions.empty() || texture.width <= 0 || texture.height <= 0) return false;
  texture.pixels.assign(static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height),
                        Color32(0, 0, 0, 0));
  bool any = false;
  for (const Texture::Region& r : texture.regions) {
    SDL_Surface* s = LoadSvg(r.svgPath, r.width, r.height);
    if (!s) {
      WarnOnce("Sprite not rasterised: " + r.svgPath + ": " + IMG_GetError());
      continue;
    }
    SDL_LockSurface(s);
    int w = std::min(s->w, r.width), h = std::min(s->h, r.height);
    for (int y = 0; y < h && r.y + y < texture.height; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
      for (int x = 0; x < w && r.x + x < texture.width; ++x) {
        const std::uint8_t* p = row + x * 4;
        texture.pixels[static_cast<std::size_t>((r.y + y) * texture.width + r.x + x)] = Color32(p[0], p[1], p[2], p[3]);
      }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    any = true;
  }
  texture.Apply();
  return any;
}

SDL_Texture* TextureCache::Upload(const Texture& texture, bool silhouette) {
  if (texture.pixels.size() != static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) ||
      texture.width <= 0)
    return nullptr;
  SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width,
                                     texture.height);
  if (!t) return nullptr;
  if (silhouette) {
    std::vector<Color32> white(texture.pixels.size());
    for (std::size_t i = 0; i < white.size(); ++i) white[i] = Color32(255, 255, 255, texture.pixels[i].a);
    SDL_UpdateTexture(t, nullptr, white.data(), texture.width * 4);
  } else {
    SDL_UpdateTexture(t, nullptr, texture.pixels.data(), texture.width * 4);
  }
  SDL_SetTextureScaleMode(t, texture.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

SDL_Texture* TextureCache::Get(Texture* texture, bool silhouette) {
  if (!Alive(texture)) return nullptr;
  if (texture->pixels.empty() && !texture->regions.empty()) RasterizeRegions(*texture);
  Entry& e = _entries[texture->GetInstanceID()];
  if (e.texture.Get() != texture || e.version != texture->version()) {
    if (e.normal) SDL_DestroyTexture(e.normal);
    if (e.silhouette) SDL_DestroyTexture(e.silhouette);
    e = Entry{};
    e.texture.Reset(texture);
    e.version = texture->version();
  }
  SDL_Texture*& slot = silhouette ? e.silhouette : e.normal;
  if (!slot) slot = Upload(*texture, silhouette);
  return slot;
}

SDL_Texture* TextureCache::GetText(const DrawText& text) {
  std::string key = text.font + '\x1f' + std::to_string(text.pixelSize) + (text.bold ? "b" : "r") +
                    std::to_string(text.alignment) + '\x1f' + std::to_string(static_cast<unsigned>(text.glyph)) +
                    '\x1f' + text.text;
  auto it = _texts.find(key);
  if (it != _texts.end()) {
    it->second.lastUsed = _frame;
    return it->second.texture;
  }
  TTF_Font* font = _fonts ? _fonts->Open(text.font, text.pixelSize, text.bold) : nullptr;
  if (!font) return nullptr;
  SDL_Surface* s = nullptr;
  const SDL_Color white{255, 255, 255, 255};
  if (text.glyph != 0) {
    // The glyph's own box, as the layout placed its quad: ink from minx to maxx, miny to maxy.
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(text.glyph), &minx, &maxx, &miny, &maxy, &advance) != 0 ||
        maxx <= minx || maxy <= miny)
      return nullptr;
    SDL_Surface* line = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(text.glyph), white);
    if (!line) return nullptr;
    SDL_Rect box{minx < 0 ? 0 : minx, TTF_FontAscent(font) - maxy, maxx - minx, maxy - miny};
    box.x = std::clamp(box.x, 0, line->w - 1);
    box.y = std::clamp(box.y, 0, line->h - 1);
    box.w = std::min(box.w, line->w - box.x);
    box.h = std::min(box.h, line->h - box.y);
    s = SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) {
      SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(line, &box, s, nullptr);
    }
    SDL_FreeSurface(line);
  } else {
    TTF_SetFontWrappedAlign(font, text.alignment == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                  : text.alignment == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                        : TTF_WRAPPED_ALIGN_LEFT);
    s = TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), white, 0);
  }
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, s);
  SDL_FreeSurface(s);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  _texts[key] = {t, _frame};
  return t;
}

void TextureCache::EndFrame() {
  ++_frame;
  for (auto it = _texts.begin(); it != _texts.end();) {
    if (_frame - it->second.lastUsed > TEXT_KEEP_FRAMES) {
      SDL_DestroyTexture(it->second.texture);
      it = _texts.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (!it->second.texture) {
      if (it->second.normal) SDL_DestroyTexture(it->second.normal);
      if (it->second.silhouette) SDL_DestroyTexture(it->second.silhouette);
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl
