#pragma once
// Glyph metrics for text layout. The backend answers from real fonts (SDL2_ttf); without one,
// a fixed-width stand-in keeps headless layout exact and repeatable.

#include <string>

namespace engine {

// A glyph's box relative to the pen on the baseline, y up, in pixels.
struct GlyphMetrics {
  float advance = 0.f;
  float minX = 0.f;
  float maxX = 0.f;
  float minY = 0.f;
  float maxY = 0.f;
};

struct LineMetrics {
  float lineHeight = 0.f;  // baseline to baseline
  float ascender = 0.f;    // line top to baseline
};

class FontProvider {
 public:
  virtual ~FontProvider() = default;
  virtual GlyphMetrics Glyph(const std::string& font, char32_t codePoint, float size, bool bold) = 0;
  virtual LineMetrics Line(const std::string& font, float size) = 0;

  static FontProvider& Current();
  // Not owned; nullptr goes back to the fixed-width stand-in.
  static void SetCurrent(FontProvider* provider);
};

// Every glyph 0.5 x size wide (0.6 x size in bold), 0.8 x size above the baseline and 0.2 below;
// lines are size apart.
class FixedWidthFontProvider : public FontProvider {
 public:
  GlyphMetrics Glyph(const std::string& font, char32_t codePoint, float size, bool bold) override;
  LineMetrics Line(const std::string& font, float size) override;
};

}  // namespace engine
