#pragma once
// Lays out a rich text into a rectangle: parses the tags, wraps lines, aligns them and
// builds one quad per visible character.
//
// Tags: <color=#RRGGBB[AA]> or a colour name, <size=N>, <size=N%>, <size=+N>/<size=-N>,
// <font=name>, <sprite name=x>, <b>, <br>, each closed by </color>, </size>, </font>, </b>.
// Anything else between angle brackets stays in the text as written.

#include <string>

#include "engine/Math.h"
#include "engine/canvas/TextInfo.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextSettings {
  std::string text;
  std::string font = "default";
  float fontSize = 36.f;
  Color color = Color::white;
  TextAlignment alignment = TextAlignment::TopLeft;
  bool richText = true;
  bool wordWrapping = true;
  Rect rect;  // in the label's local space
};

class TextGenerator {
 public:
  static void Generate(const TextSettings& settings, TextInfo& out);
  // Size the text needs without wrapping (width) or wrapped to settings.rect (height).
  static Vector2 PreferredSize(const TextSettings& settings);
  // Bounds of the visible characters; zero for none.
  static TextBounds Bounds(const TextInfo& info);
};

}  // namespace engine
