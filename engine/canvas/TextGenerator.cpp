/*
 * Turns a settings struct into positioned characters and per-material quads in three steps. Parse
 * decodes the UTF-8 text into a flat list of elements, each with its own copy of the style in
 * force. Arrange gives each one a pen position and a line number and measures the lines. Generate
 * then aligns the lines in the rectangle and emits the vertices. Elements and placements share one
 * index throughout. PreferredSize runs the first two steps only, while Bounds reads a finished
 * TextInfo.
 */
#include "engine/canvas/TextGenerator.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "engine/FontProvider.h"

namespace engine {

namespace {

struct Style {
  Color color;
  float size;
  std::string font;
  bool bold;
};

// One laid-out unit: a character, a line break or a sprite. index is the byte offset in the source
// text, of the tag itself when a tag made it.
struct Element {
  char32_t cp = 0;  // '\n' for a line break
  bool sprite = false;
  std::string spriteName;
  int index = 0;
  Style style;
};

// Decodes one code point at i and moves i past it. A bad lead byte, a cut-off sequence or a wrong
// continuation byte yields U+FFFD and skips one byte, so the caller's loop always advances. For
// bytes E2 82 AC, extra is 2 and cp goes from 2 to 0x82 to 0x20AC.
char32_t DecodeUtf8(const std::string& s, std::size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
  for (int k = 1; k <= extra; ++k) {
    unsigned char n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((n & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (n & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

std::string Unquote(std::string v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return v;
}

bool ParseColor(const std::string& value, Color& out) {
  std::string v = Unquote(value);
  if (!v.empty() && v[0] == '#') return Color::TryParseHex(v, out);
  static const std::map<std::string, Color> names = {
      {"white", Color::white}, {"black", Color::black},   {"red", Color::red},       {"green", Color::green},
      {"blue", Color::blue},   {"yellow", Color::yellow}, {"cyan", Color::cyan},     {"magenta", Color::magenta},
      {"grey", Color::grey},   {"gray", Color::gray},     {"orange", Color(1.f, 0.5f, 0.f)}};
  std::string lower;
  for (char ch : v) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  auto it = names.find(lower);
  if (it == names.end()) return false;
  out = it->second;
  return true;
}

bool ParseNumber(const std::string& v, float& out) {
  if (v.empty()) return false;
  char* end = nullptr;
  out = std::strtof(v.c_str(), &end);
  // The whole string must be consumed, so "12px" is refused instead of read as 12.
  return end == v.c_str() + v.size();
}

// Applies one tag; false when it is not a tag we know (it then stays as text).
bool ApplyTag(const std::string& tag, float baseSize, std::vector<Style>& stack, std::vector<Element>& out,
              int index) {
  auto eq = tag.find('=');
  // The key ends at the first '=' or space; npos is the largest value, so min also works when
  // either is missing.
  std::string key = tag.substr(0, std::min(eq, tag.find(' ')));
  for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  std::string value = eq == std::string::npos ? "" : tag.substr(eq + 1);
  // A working copy, pushed only at the end: a tag that fails to parse leaves the stack untouched.
  Style top = stack.back();
  if (key == "/color" || key == "/size" || key == "/font" || key == "/b") {
    // The base style is never popped, so stack.back() stays valid even with surplus closing tags.
    if (stack.size() > 1) stack.pop_back();
    return true;
  }
  if (key == "br") {
    Element e;
    e.cp = U'\n';
    e.index = index;
    e.style = top;
    out.push_back(e);
    return true;
  }
  if (key == "b" && eq == std::string::npos) {
    top.bold = true;
  } else if (key == "color") {
    if (!ParseColor(value, top.color)) return false;
  } else if (key == "size") {
    std::string v = Unquote(value);
    float n = 0.f;
    if (!v.empty() && v.back() == '%') {
      if (!ParseNumber(v.substr(0, v.size() - 1), n)) return false;
      // A percentage refers to the label's size, + and - to the enclosing style: at base 36, 50%
      // gives 18, and +4 inside that gives 22.
      top.size = baseSize * n / 100.f;
    } else if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
      if (!ParseNumber(v, n)) return false;
      top.size = top.size + n;
    } else {
      if (!ParseNumber(v, n)) return false;
      top.size = n;
    }
    top.size = std::max(0.f, top.size);
  } else if (key == "font") {
    std::string v = Unquote(value);
    if (v.empty()) return false;
    top.font = v;
  } else if (key == "sprite") {
    auto at = tag.find("name=");
    if (at == std::string::npos) return false;
    std::string name = tag.substr(at + 5);
    auto space = name.find(' ');
    if (space != std::string::npos && name[0] != '"') name = name.substr(0, space);
    name = Unquote(name);
    if (name.empty()) return false;
    Element e;
    e.sprite = true;
    e.spriteName = name;
    e.index = index;
    e.style = top;
    out.push_back(e);
    return true;
  } else {
    return false;
  }
  stack.push_back(top);
  return true;
}

std::vector<Element> Parse(const TextSettings& s) {
  std::vector<Element> out;
  std::vector<Style> stack{{s.color, s.fontSize, s.font, false}};
  const std::string& t = s.text;
  std::size_t i = 0;
  while (i < t.size()) {
    if (s.richText && t[i] == '<') {
      auto close = t.find('>', i + 1);
      // Empty brackets and unknown tags fall through, and just the '<' is taken as text; scanning
      // resumes at the next byte, so a tag further on is still found.
      if (close != std::string::npos && close > i + 1 &&
          ApplyTag(t.substr(i + 1, close - i - 1), s.fontSize, stack, out, static_cast<int>(i))) {
        i = close + 1;
        continue;
      }
    }
    Element e;
    e.index = static_cast<int>(i);
    e.cp = DecodeUtf8(t, i);
    if (e.cp == U'\r') continue;
    e.style = stack.back();
    out.push_back(e);
  }
  return out;
}

struct Placed {
  GlyphMetrics m;
  float x = 0.f;  // pen x on its line
  int line = 0;
};

bool IsSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == U'\n' || cp == 0x00A0; }

struct Layout {
  std::vector<Placed> placed;
  std::vector<float> lineWidth, lineAscender, lineHeight;
};

Layout Arrange(const std::vector<Element>& elems, bool wrap, float maxWidth) {
  FontProvider& fonts = FontProvider::Current();
  Layout l;
  l.placed.resize(elems.size());
  std::size_t lineStart = 0;
  int line = 0;
  float pen = 0.f;
  auto glyph = [&](const Element& e) {
    if (e.cp == U'\n') return GlyphMetrics{};
    if (e.sprite) {
      float sz = e.style.size;
      return GlyphMetrics{sz, 0.f, sz, -0.2f * sz, 0.8f * sz};
    }
    return fonts.Glyph(e.style.font, e.cp, e.style.size, e.style.bold);
  };
  for (std::size_t i = 0; i < elems.size(); ++i) {
    const Element& e = elems[i];
    GlyphMetrics m = glyph(e);
    if (e.cp == U'\n') {
      l.placed[i] = {m, pen, line};
      ++line;
      pen = 0.f;
      lineStart = i + 1;
      continue;
    }
    // Spaces never start a wrap; they may hang past the edge. The test i > lineStart keeps a glyph
    // wider than maxWidth from leaving an empty line before it, and 0.001 absorbs rounding in the
    // summed advances.
    if (wrap && !IsSpace(e.cp) && pen + m.advance > maxWidth + 0.001f && i > lineStart) {
      // Break after the last space of the line, else before this character.
      std::size_t breakAt = i;
      for (std::size_t k = i; k > lineStart; --k)
        if (IsSpace(elems[k - 1].cp)) {
          breakAt = k;
          break;
        }
      ++line;
      pen = 0.f;
      // The started word moves to the new line with its pen positions rebuilt. With advances of 10
      // and maxWidth 45, "aa bb" breaks at the second b: the first b goes from x = 30 to 0 and the
      // second lands at 10.
      for (std::size_t k = breakAt; k < i; ++k) {
        l.placed[k].x = pen;
        l.placed[k].line = line;
        pen += l.placed[k].m.advance;
      }
      lineStart = breakAt;
    }
    l.placed[i] = {m, pen, line};
    pen += m.advance;
  }
  int lines = elems.empty() ? 0 : line + 1;
  l.lineWidth.assign(static_cast<std::size_t>(lines), 0.f);
  l.lineAscender.assign(static_cast<std::size_t>(lines), 0.f);
  l.lineHeight.assign(static_cast<std::size_t>(lines), 0.f);
  for (std::size_t i = 0; i < elems.size(); ++i) {
    auto ln = static_cast<std::size_t>(l.placed[i].line);
    // Break elements count too, which gives a blank line the height of its own style.
    LineMetrics lm = fonts.Line(elems[i].style.font, elems[i].style.size);
    l.lineAscender[ln] = std::max(l.lineAscender[ln], lm.ascender);
    l.lineHeight[ln] = std::max(l.lineHeight[ln], lm.lineHeight);
    // Spaces are left out, so trailing ones do not shift centred or right-aligned lines.
    if (!IsSpace(elems[i].cp)) l.lineWidth[ln] = std::max(l.lineWidth[ln], l.placed[i].x + l.placed[i].m.advance);
  }
  return l;
}

// Finds the mesh for a material or appends one. Appending may reallocate meshInfo, so references
// into it must be taken after this call.
int MaterialFor(TextInfo& info, const std::string& key) {
  for (int m = 0; m < info.materialCount(); ++m)
    if (info.meshInfo[static_cast<std::size_t>(m)].material == key) return m;
  info.meshInfo.push_back({});
  info.meshInfo.back().material = key;
  return info.materialCount() - 1;
}

}  // namespace

void TextGenerator::Generate(const TextSettings& s, TextInfo& info) {
  info = TextInfo{};
  info.meshInfo.push_back({});
  info.meshInfo[0].material = s.font;
  std::vector<Element> elems = Parse(s);
  Layout l = Arrange(elems, s.wordWrapping, s.rect.width);
  info.lineCount = static_cast<int>(l.lineWidth.size());

  float total = 0.f;
  for (float h : l.lineHeight) total += h;
  // Relies on TextAlignment listing three columns per row: Right is 5, so h = 2 and v = 1.
  int h = static_cast<int>(s.alignment) % 3;  // 0 left, 1 centre, 2 right
  int v = static_cast<int>(s.alignment) / 3;  // 0 top, 1 middle, 2 bottom
  // y grows upward, so lines are laid from the top edge down. Two lines of 40 in a height of 200
  // at y = 0 start at 200, 140 or 80.
  float top = s.rect.y + s.rect.height;
  if (v == 1) top = s.rect.y + s.rect.height * 0.5f + total * 0.5f;
  if (v == 2) top = s.rect.y + total;
  std::vector<float> baseline(l.lineWidth.size());
  float lineTop = top;
  for (std::size_t ln = 0; ln < baseline.size(); ++ln) {
    baseline[ln] = lineTop - l.lineAscender[ln];
    lineTop -= l.lineHeight[ln];
  }

  info.characterInfo.reserve(elems.size());
  for (std::size_t i = 0; i < elems.size(); ++i) {
    const Element& e = elems[i];
    const Placed& p = l.placed[i];
    auto ln = static_cast<std::size_t>(p.line);
    float lineX = s.rect.x;
    if (h == 1) lineX += (s.rect.width - l.lineWidth[ln]) * 0.5f;
    if (h == 2) lineX += s.rect.width - l.lineWidth[ln];
    TextCharacterInfo c;
    c.character = e.sprite ? 0 : e.cp;
    c.elementType = e.sprite ? TextElementType::Sprite : TextElementType::Character;
    c.index = e.index;
    c.lineNumber = p.line;
    c.baseLine = baseline[ln];
    c.pointSize = e.style.size;
    c.origin = lineX + p.x;
    c.xAdvance = c.origin + p.m.advance;
    c.bold = e.style.bold;
    c.spriteName = e.spriteName;
    // Sprites get white with the text's alpha, so colour tags can fade them but do not tint them.
    c.color = e.sprite ? Color32(Color(1.f, 1.f, 1.f, e.style.color.a)) : Color32(e.style.color);
    c.bottomLeft = {c.origin + p.m.minX, c.baseLine + p.m.minY, 0.f};
    c.topLeft = {c.origin + p.m.minX, c.baseLine + p.m.maxY, 0.f};
    c.topRight = {c.origin + p.m.maxX, c.baseLine + p.m.maxY, 0.f};
    c.bottomRight = {c.origin + p.m.maxX, c.baseLine + p.m.minY, 0.f};
    c.isVisible = e.sprite || !IsSpace(e.cp);
    c.materialReferenceIndex = MaterialFor(info, e.sprite ? TextMeshInfo::SPRITE_MATERIAL : e.style.font);
    TextMeshInfo& mesh = info.meshInfo[static_cast<std::size_t>(c.materialReferenceIndex)];
    c.vertexIndex = mesh.vertexCount();
    if (c.isVisible) {
      // The slot is the glyph's place in the table before it is added. Four vertices, UVs and
      // colours go in with it, so quad and slot numbers agree until quads are reordered. Slot 2
      // gets u = 2 and 3.
      float slot = static_cast<float>(mesh.glyphs.size());
      mesh.glyphs.push_back({c.character, e.style.font, e.style.size, e.style.bold, e.spriteName});
      mesh.vertices.insert(mesh.vertices.end(), {c.bottomLeft, c.topLeft, c.topRight, c.bottomRight});
      mesh.uvs0.insert(mesh.uvs0.end(), {{slot, 0.f}, {slot, 1.f}, {slot + 1.f, 1.f}, {slot + 1.f, 0.f}});
      mesh.colors32.insert(mesh.colors32.end(), 4, c.color);
    }
    if (e.sprite) ++info.spriteCount;
    info.characterInfo.push_back(c);
  }
  info.characterCount = static_cast<int>(info.characterInfo.size());
}

Vector2 TextGenerator::PreferredSize(const TextSettings& s) {
  std::vector<Element> elems = Parse(s);
  Layout free = Arrange(elems, false, 0.f);
  float width = 0.f;
  for (float w : free.lineWidth) width = std::max(width, w);
  Layout wrapped = s.wordWrapping ? Arrange(elems, true, s.rect.width) : free;
  float height = 0.f;
  for (float hh : wrapped.lineHeight) height += hh;
  return {width, height};
}

TextBounds TextGenerator::Bounds(const TextInfo& info) {
  bool any = false;
  TextBounds b;
  for (const auto& c : info.characterInfo) {
    if (!c.isVisible) continue;
    // The box covers the pen range as well as the quad, so side bearings count.
    Vector3 lo{std::min(c.bottomLeft.x, c.origin), c.bottomLeft.y, 0.f};
    Vector3 hi{std::max(c.topRight.x, c.xAdvance), c.topRight.y, 0.f};
    if (!any) {
      b.min = lo;
      b.max = hi;
      any = true;
    } else {
      b.min = Vector3::Min(b.min, lo);
      b.max = Vector3::Max(b.max, hi);
    }
  }
  return b;
}

}  // namespace engine
