#pragma once
// Real glyph metrics and rendering fonts from SDL2_ttf with the DejaVu faces. Font names are
// DejaVu file names without extension ("DejaVuSans", "DejaVuSansMono"); unknown names fall
// back to DejaVuSans. Bold picks the "-Bold" face.

#include <map>
#include <string>
#include <tuple>

#include "engine/FontProvider.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

class TtfFonts final : public FontProvider {
 public:
  TtfFonts();
  ~TtfFonts() override;
  TtfFonts(const TtfFonts&) = delete;
  TtfFonts& operator=(const TtfFonts&) = delete;

  // False when SDL2_ttf could not start; metrics then come from the fixed-width stand-in.
  bool ok() const { return _ok; }
  // Null when no face could be opened.
  TTF_Font* Open(const std::string& font, int pixelSize, bool bold);

  GlyphMetrics Glyph(const std::string& font, char32_t codePoint, float size, bool bold) override;
  LineMetrics Line(const std::string& font, float size) override;

  static constexpr const char* FONT_DIR = "/usr/share/fonts/truetype/dejavu/";

 private:
  bool _ok = false;
  std::map<std::tuple<std::string, int, bool>, TTF_Font*> _fonts;
  FixedWidthFontProvider _fallback;
};

}  // namespace engine::sdl
