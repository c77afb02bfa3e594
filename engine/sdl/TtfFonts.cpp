/*
 * Opens faces from the font folder on demand and keeps them open, one per name, clamped pixel size
 * and weight. Glyph and Line both measure through that cache and turn to the fixed-width provider
 * when no face can be had. The pointers Open returns are borrowed: the destructor closes them.
 */
#include "engine/sdl/TtfFonts.h"

#include <SDL2/SDL_ttf.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/Math.h"

namespace engine::sdl {

TtfFonts::TtfFonts() {
  _ok = TTF_WasInit() || TTF_Init() == 0;
  if (!_ok) Log::Warning(std::string("SDL_ttf did not start: ") + TTF_GetError());
}

TtfFonts::~TtfFonts() {
  for (auto& [key, font] : _fonts) {
    if (font) TTF_CloseFont(font);
  }
}

TTF_Font* TtfFonts::Open(const std::string& font, int pixelSize, bool bold) {
  if (!_ok) return nullptr;
  pixelSize = Mathf::Clamp(pixelSize, 1, 512);
  auto key = std::make_tuple(font, pixelSize, bold);
  auto it = _fonts.find(key);
  if (it != _fonts.end()) return it->second;
  // Only plain face names: a font name never reaches outside the font folder.
  bool plain = !font.empty() && font.find('/') == std::string::npos && font.find("..") == std::string::npos;
  std::string base = plain ? font : "DejaVuSans";
  std::string path = std::string(FONT_DIR) + base + (bold ? "-Bold" : "") + ".ttf";
  std::error_code ec;
  // A missing bold file gives way first to the regular face of the same family, then to
  // DejaVuSans; a file system error counts as missing.
  if (!std::filesystem::exists(path, ec)) path = std::string(FONT_DIR) + base + ".ttf";
  if (!std::filesystem::exists(path, ec)) path = std::string(FONT_DIR) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
  TTF_Font* opened = TTF_OpenFont(path.c_str(), pixelSize);
  if (!opened) Log::Warning("Font not opened: " + path + ": " + TTF_GetError());
  // A failed open is stored as null too, so it is logged once per key and not tried again.
  _fonts[key] = opened;
  return opened;
}

GlyphMetrics TtfFonts::Glyph(const std::string& font, char32_t codePoint, float size, bool bold) {
  TTF_Font* f = Open(font, Mathf::RoundToInt(size), bold);
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (!f || TTF_GlyphMetrics32(f, static_cast<Uint32>(codePoint), &minx, &maxx, &miny, &maxy, &advance) != 0)
    return _fallback.Glyph(font, codePoint, size, bold);
  // Metrics come at the rounded pixel size; scale them back to the asked size.
  float k = size / static_cast<float>(Mathf::Clamp(Mathf::RoundToInt(size), 1, 512));
  // At size 12.4 the face opens at 12, so an advance of 7 comes back as about 7.23.
  return {advance * k, minx * k, maxx * k, miny * k, maxy * k};
}

LineMetrics TtfFonts::Line(const std::string& font, float size) {
  TTF_Font* f = Open(font, Mathf::RoundToInt(size), false);
  if (!f) return _fallback.Line(font, size);
  float k = size / static_cast<float>(Mathf::Clamp(Mathf::RoundToInt(size), 1, 512));
  return {TTF_FontLineSkip(f) * k, TTF_FontAscent(f) * k};
}

}  // namespace engine::sdl
