/*
 * Holds a colour as four floats that may leave 0..1, or as four bytes, with implicit conversion
 * both ways. The operators work on the floats without clamping and treat alpha like the other
 * channels. Going to Color32 or to a hex text clamps and rounds each channel.
 */
#pragma once
// Float and byte colours, with hex texts and HSV conversion.

#include <cstdint>
#include <string>

#include "engine/Mathf.h"
#include "engine/Vector.h"

namespace engine {

// Default construction gives transparent black, while three channels without an alpha give an
// opaque colour.
struct Color {
  float r = 0.f;
  float g = 0.f;
  float b = 0.f;
  float a = 0.f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

  static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, grey, clear;

  // Index 3, like any other value outside 0..2, selects alpha.
  float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
  float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
  // The weights add up to 1, so white gives 1; alpha is left out.
  float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
  // Same colour with another alpha.
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // "#RRGGBB", "#RRGGBBAA", "#RGB" or "#RGBA" (the '#' is optional). Throws std::invalid_argument.
  static Color FromHex(const std::string& hex);
  static bool TryParseHex(const std::string& hex, Color& out);
  // "#RRGGBBAA", upper case.
  std::string ToHex() const;
  // "RRGGBB", upper case, no '#'.
  std::string ToHexRGB() const;
  std::string ToString() const;

  static Color Lerp(const Color& a, const Color& b, float t);
  // A t outside 0..1 extrapolates, so channels can leave 0..1.
  static Color LerpUnclamped(const Color& a, const Color& b, float t);
  // Hue, saturation and value all in 0..1.
  static Color HSVToRGB(float h, float s, float v);
  // Alpha is not carried over and HSVToRGB sets it to 1, so a round trip loses it.
  static void RGBToHSV(const Color& c, float& h, float& s, float& v);
};

inline Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
inline Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
inline Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
// Alpha is scaled too: white * 0.5 is (0.5, 0.5, 0.5, 0.5).
inline Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
inline Color operator*(float s, const Color& x) { return x * s; }
inline Color operator/(const Color& x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
inline Color& operator*=(Color& x, const Color& y) { return x = x * y; }
// Goes by Vector4's ==, so that operator decides when two colours count as equal.
inline bool operator==(const Color& x, const Color& y) {
  return Vector4(x.r, x.g, x.b, x.a) == Vector4(y.r, y.g, y.b, y.a);
}

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
      : r(r_), g(g_), b(b_), a(a_) {}
  Color32(const Color& c);
  // Dividing by 255 undoes ToByte's scaling: 51 becomes 0.2, and converting back gives 51.
  operator Color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

  friend constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
  static Color32 Lerp(Color32 x, Color32 y, float t);
};

}  // namespace engine
