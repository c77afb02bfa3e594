/*
 * Turns float and byte colours into hex texts and back, blends them, and converts between RGB and
 * HSV. Hex input goes through TryParseHex, which FromHex wraps with an exception. Float channels
 * become bytes through ToByte, so the hex texts and Color32 agree on clamping and rounding.
 */
#include "engine/Color.h"

#include <stdexcept>

#include "engine/MathText.h"

namespace engine {

using detail::Fmt;

namespace {

// The -1 for any other character lets TryParseHex refuse a text before it computes a channel.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Clamping comes before the cast, since a byte would wrap: 1.2 * 255 = 306 would end up as 50.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.f)); }

}  // namespace

const Color Color::white{1.f, 1.f, 1.f, 1.f};
const Color Color::black{0.f, 0.f, 0.f, 1.f};
const Color Color::red{1.f, 0.f, 0.f, 1.f};
const Color Color::green{0.f, 1.f, 0.f, 1.f};
const Color Color::blue{0.f, 0.f, 1.f, 1.f};
const Color Color::yellow{1.f, 0.92156863f, 0.015686275f, 1.f};
const Color Color::cyan{0.f, 1.f, 1.f, 1.f};
const Color Color::magenta{1.f, 0.f, 1.f, 1.f};
const Color Color::gray{0.5f, 0.5f, 0.5f, 1.f};
const Color Color::grey{0.5f, 0.5f, 0.5f, 1.f};
const Color Color::clear{0.f, 0.f, 0.f, 0.f};

bool Color::TryParseHex(const std::string& hex, Color& out) {
  std::string s = (!hex.empty() && hex[0] == '#') ? hex.substr(1) : hex;
  for (char c : s) {
    if (HexDigit(c) < 0) return false;
  }
  // Alpha starts at 255, so texts without an alpha part give an opaque colour.
  int channels[4] = {0, 0, 0, 255};
  if (s.size() == 3 || s.size() == 4) {
    // Times 17 doubles the digit: 'A' gives 10 * 17 = 170, the same as "AA".
    for (std::size_t i = 0; i < s.size(); ++i) channels[i] = HexDigit(s[i]) * 17;
  } else if (s.size() == 6 || s.size() == 8) {
    for (std::size_t i = 0; i < s.size() / 2; ++i) channels[i] = HexDigit(s[2 * i]) * 16 + HexDigit(s[2 * i + 1]);
  } else {
    return false;
  }
  // Written on success alone, so a failed parse leaves the caller's colour as it was.
  out = Color(channels[0] / 255.f, channels[1] / 255.f, channels[2] / 255.f, channels[3] / 255.f);
  return true;
}

Color Color::FromHex(const std::string& hex) {
  Color c;
  if (!TryParseHex(hex, c)) throw std::invalid_argument("Invalid hex colour: " + hex);
  return c;
}

std::string Color::ToHexRGB() const {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b));
  return buffer;
}

std::string Color::ToHex() const {
  char buffer[12];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
  return buffer;
}

std::string Color::ToString() const { return Fmt("RGBA(%.3f, %.3f, %.3f, %.3f)", r, g, b, a); }

Color Color::Lerp(const Color& x, const Color& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
Color Color::LerpUnclamped(const Color& x, const Color& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Color Color::HSVToRGB(float h, float s, float v) {
  if (s <= 0.f) return {v, v, v, 1.f};
  // Hue wraps, so 1.25 acts as 0.25. With h = 0.25 and s = v = 1, hh is 1.5, the sector 1, f and q
  // 0.5, and the result (0.5, 1, 0).
  float hh = Mathf::Repeat(h, 1.f) * 6.f;
  int sector = Mathf::FloorToInt(hh) % 6;
  float f = hh - std::floor(hh);
  float p = v * (1.f - s);
  float q = v * (1.f - s * f);
  float t = v * (1.f - s * (1.f - f));
  switch (sector) {
    case 0: return {v, t, p, 1.f};
    case 1: return {q, v, p, 1.f};
    case 2: return {p, v, t, 1.f};
    case 3: return {p, q, v, 1.f};
    case 4: return {t, p, v, 1.f};
    default: return {v, p, q, 1.f};
  }
}

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
  float mx = Mathf::Max(c.r, Mathf::Max(c.g, c.b));
  float mn = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
  float d = mx - mn;
  v = mx;
  s = mx > 0.f ? d / mx : 0.f;
  // Greys have no hue; returning 0 here also avoids dividing by a zero d.
  if (d <= 0.f) {
    h = 0.f;
    return;
  }
  if (mx == c.r) {
    h = (c.g - c.b) / d;
  } else if (mx == c.g) {
    h = 2.f + (c.b - c.r) / d;
  } else {
    h = 4.f + (c.r - c.g) / d;
  }
  // Red with more blue than green gives a negative h: (1, 0, 0.5) has -0.5 / 6, which wraps to
  // about 0.917.
  h = Mathf::Repeat(h / 6.f, 1.f);
}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(Color32 x, Color32 y, float t) {
  t = Mathf::Clamp01(t);
  auto mix = [t](std::uint8_t p, std::uint8_t q) {
    // The cast drops the fraction, unlike ToByte: 0 to 255 at t = 0.5 gives 127.
    return static_cast<std::uint8_t>(static_cast<float>(p) + (static_cast<float>(q) - static_cast<float>(p)) * t);
  };
  return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

}  // namespace engine
