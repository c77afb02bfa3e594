/*
 * Keeps one process-wide provider pointer and falls back to a fixed-width instance while it is
 * null.
 */
#include "engine/FontProvider.h"

namespace engine {

namespace {
FontProvider* g_provider = nullptr;
}

FontProvider& FontProvider::Current() {
  static FixedWidthFontProvider fixed;
  return g_provider ? *g_provider : fixed;
}

void FontProvider::SetCurrent(FontProvider* provider) { g_provider = provider; }

GlyphMetrics FixedWidthFontProvider::Glyph(const std::string&, char32_t, float size, bool bold) {
  float advance = size * (bold ? 0.6f : 0.5f);
  // At size 10 a regular glyph spans x 0 to 5 and y -2 to 8.
  return {advance, 0.f, advance, -0.2f * size, 0.8f * size};
}

LineMetrics FixedWidthFontProvider::Line(const std::string&, float size) { return {size, 0.8f * size}; }

}  // namespace engine
