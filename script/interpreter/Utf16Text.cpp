#include "script/interpreter/Utf16Text.h"

#include <algorithm>

namespace ZibScript::Utf16Text {

namespace {

constexpr uint32_t REPLACEMENT = 0xFFFD;

struct CaseRange {
  uint32_t first;
  uint32_t last;
  int32_t offset;
  uint32_t step;
};
#include "script/interpreter/CaseRanges.inc"

bool IsAscii(const std::string& text) {
  for (unsigned char c : text)
    if (c >= 0x80) return false;
  return true;
}

// The character at `pos`, moving past it; a byte that starts no well-formed character is
// U+FFFD on its own.
uint32_t Next(const std::string& text, size_t& pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  size_t length = 0;
  uint32_t cp = 0, min = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) length = 2, cp = b0 & 0x1F, min = 0x80;
  else if (b0 >= 0xE0 && b0 <= 0xEF) length = 3, cp = b0 & 0x0F, min = 0x800;
  else if (b0 >= 0xF0 && b0 <= 0xF4) length = 4, cp = b0 & 0x07, min = 0x10000;
  if (length == 0 || pos + length > text.size()) {
    ++pos;
    return REPLACEMENT;
  }
  for (size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return REPLACEMENT;
    }
    cp = (cp << 6) | (byte(pos + i) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return REPLACEMENT;
  }
  pos += length;
  return cp;
}

int32_t UnitsOf(uint32_t cp) { return cp > 0xFFFF ? 2 : 1; }

template <size_t N>
uint32_t Map(const CaseRange (&ranges)[N], uint32_t cp) {
  const CaseRange* end = ranges + N;
  const CaseRange* range = std::upper_bound(ranges, end, cp, [](uint32_t c, const CaseRange& r) { return c < r.first; });
  if (range == ranges) return cp;
  --range;
  if (cp > range->last || (cp - range->first) % range->step != 0) return cp;
  return static_cast<uint32_t>(static_cast<int64_t>(cp) + range->offset);
}

template <class F>
std::string MapText(const std::string& text, F map) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    const uint32_t cp = Next(text, pos);
    const uint32_t mapped = map(cp);
    // Characters without a mapping keep their bytes, not-UTF-8 ones included.
    if (mapped == cp) out.append(text, start, pos - start);
    else AppendUtf8(out, mapped);
  }
  return out;
}

bool IsWhiteSpace(uint32_t cp) {
  return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) ||
         cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

}  // namespace

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

int32_t Length(const std::string& text) {
  if (IsAscii(text)) return static_cast<int32_t>(text.size());
  int32_t units = 0;
  for (size_t pos = 0; pos < text.size();) units += UnitsOf(Next(text, pos));
  return units;
}

bool UnitAt(const std::string& text, int32_t index, char16_t& unit) {
  if (index < 0) return false;
  if (IsAscii(text)) {
    if (static_cast<size_t>(index) >= text.size()) return false;
    unit = static_cast<char16_t>(text[static_cast<size_t>(index)]);
    return true;
  }
  int32_t at = 0;
  for (size_t pos = 0; pos < text.size();) {
    const uint32_t cp = Next(text, pos);
    if (cp <= 0xFFFF) {
      if (at == index) {
        unit = static_cast<char16_t>(cp);
        return true;
      }
      ++at;
      continue;
    }
    if (at == index) {
      unit = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      return true;
    }
    if (at + 1 == index) {
      unit = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
      return true;
    }
    at += 2;
  }
  return false;
}

std::string Substring(const std::string& text, int32_t start, int32_t length) {
  if (IsAscii(text)) return text.substr(static_cast<size_t>(start), static_cast<size_t>(length));
  const int32_t end = start + length;
  std::string out;
  int32_t at = 0;
  for (size_t pos = 0; pos < text.size() && at < end;) {
    const size_t first = pos;
    const uint32_t cp = Next(text, pos);
    const int32_t units = UnitsOf(cp);
    if (at >= start && at + units <= end) out.append(text, first, pos - first);
    else if (at + units > start) AppendUtf8(out, REPLACEMENT);  // the half of a pair inside the range
    at += units;
  }
  return out;
}

int32_t UnitIndexOfByte(const std::string& text, size_t byteOffset) {
  int32_t units = 0;
  for (size_t pos = 0; pos < byteOffset && pos < text.size();) units += UnitsOf(Next(text, pos));
  return units;
}

std::vector<char16_t> Units(const std::string& text) {
  std::vector<char16_t> units;
  units.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const uint32_t cp = Next(text, pos);
    if (cp <= 0xFFFF) {
      units.push_back(static_cast<char16_t>(cp));
    } else {
      units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    }
  }
  return units;
}

uint32_t ToUpper(uint32_t cp) {
  if (cp < 0x80) return cp >= 'a' && cp <= 'z' ? cp - 32 : cp;
  // The invariant culture leaves the dotless i as it is.
  if (cp == 0x0131) return cp;
  return Map(UPPER_RANGES, cp);
}

uint32_t ToLower(uint32_t cp) {
  if (cp < 0x80) return cp >= 'A' && cp <= 'Z' ? cp + 32 : cp;
  // The invariant culture leaves the dotted capital I as it is.
  if (cp == 0x0130) return cp;
  return Map(LOWER_RANGES, cp);
}

std::string ToUpper(const std::string& text) {
  return MapText(text, [](uint32_t cp) { return ToUpper(cp); });
}

std::string ToLower(const std::string& text) {
  return MapText(text, [](uint32_t cp) { return ToLower(cp); });
}

std::string Trim(const std::string& text) {
  size_t begin = text.size(), end = 0;  // around the characters that are not white space
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    if (IsWhiteSpace(Next(text, pos))) continue;
    if (begin == text.size()) begin = start;
    end = pos;
  }
  return begin < end ? text.substr(begin, end - begin) : std::string();
}

}  // namespace ZibScript::Utf16Text
