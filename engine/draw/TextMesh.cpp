/*
 * Measures a text block from font metrics and submits it as one quad that carries the string, so
 * no glyph geometry is built here. LocalSize gives the block's size and LocalOrigin shifts it by
 * the anchor; bounds and CollectBatches both start from these two, so the reported box matches the
 * drawn quad.
 */
#include "engine/draw/TextMesh.h"

#include "engine/FontProvider.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// Decodes one UTF-8 code point; bad bytes come out as U+FFFD one byte at a time.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // Keeps the lead byte's payload bits. For E2 82 AC, extra is 2 and the mask 0x0F leaves 2; the
  // loop then makes 0x82 and 0x20AC.
  char32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so the next call decodes it as a start of its own.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

}  // namespace

Vector2 TextMesh::LocalSize() const {
  if (text.empty()) return Vector2();
  FontProvider& fonts = FontProvider::Current();
  float size = static_cast<float>(PixelSize());
  float widest = 0.f, line = 0.f;
  int lines = 1;
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = NextCodePoint(text, i);
    if (cp == U'\n') {
      widest = Mathf::Max(widest, line);
      line = 0.f;
      ++lines;
      continue;
    }
    line += fonts.Glyph(font, cp, size, bold).advance;
  }
  // The last line has no line break after it, so it is compared here.
  widest = Mathf::Max(widest, line);
  // The first line counts in full and later ones by lineSpacing: 3 lines at 1.5 give 1 + 2 * 1.5 =
  // 4 line heights.
  float height = fonts.Line(font, size).lineHeight * (1.f + (lines - 1) * lineSpacing);
  float unit = characterSize * 0.1f;
  return {widest * unit, height * unit};
}

Vector2 TextMesh::LocalOrigin(Vector2 size) const {
  // The anchor's value is read as row * 3 + column with the top row first: 5 is row 1, column 2,
  // giving (-size.x, -size.y / 2).
  int index = static_cast<int>(anchor);
  int column = index % 3, row = index / 3;
  float x = column == 0 ? 0.f : (column == 1 ? -size.x * 0.5f : -size.x);
  float y = row == 0 ? -size.y : (row == 1 ? -size.y * 0.5f : 0.f);
  return {x, y};
}

Bounds TextMesh::bounds() const {
  Vector2 size = LocalSize();
  Vector2 o = LocalOrigin(size);
  if (!transform()) return Bounds();
  const Matrix4x4& m = transform()->localToWorldMatrix();
  Bounds b(m.MultiplyPoint3x4(Vector3(o.x, o.y, 0.f)), Vector3());
  b.Encapsulate(m.MultiplyPoint3x4(Vector3(o.x + size.x, o.y + size.y, 0.f)));
  // All four corners are needed because a rotated block can reach furthest at any of them.
  b.Encapsulate(m.MultiplyPoint3x4(Vector3(o.x + size.x, o.y, 0.f)));
  b.Encapsulate(m.MultiplyPoint3x4(Vector3(o.x, o.y + size.y, 0.f)));
  return b;
}

void TextMesh::CollectBatches(std::vector<DrawBatch>& out) const {
  if (text.empty() || !transform()) return;
  Vector2 size = LocalSize();
  if (size.x <= 0.f || size.y <= 0.f) return;
  Vector2 o = LocalOrigin(size);
  RenderState state = ResolveState(nullptr);
  const Matrix4x4& m = transform()->localToWorldMatrix();
  auto corner = [&](float x, float y, float u, float v) {
    DrawVertex d;
    d.position = m.MultiplyPoint3x4(Vector3(x, y, 0.f));
    d.color = color;
    d.uv = Vector2(u, v);
    return d;
  };
  DrawBatch batch;
  batch.text = DrawText{text, 0, font, PixelSize(), bold, static_cast<int>(alignment)};
  batch.AddQuad(corner(o.x, o.y, 0.f, 0.f), corner(o.x + size.x, o.y, 1.f, 0.f),
                corner(o.x + size.x, o.y + size.y, 1.f, 1.f), corner(o.x, o.y + size.y, 0.f, 1.f));
  FinishBatch(batch, state);
  out.push_back(std::move(batch));
}

}  // namespace engine
