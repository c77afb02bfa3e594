#pragma once
// World-space text. Glyphs are laid out at fontSize pixels; each pixel is characterSize / 10
// world units, so fontSize 10 at characterSize 1 makes lines one unit apart.

#include <string>

#include "engine/TextAnchor.h"
#include "engine/draw/Renderer.h"

namespace engine {

class TextMesh : public Renderer {
  ENGINE_COMPONENT(TextMesh)

 public:
  TextMesh() = default;
  TextMesh(const TextMesh& other) = default;

  enum class Alignment { Left, Center, Right };

  std::string text;
  std::string font = "DejaVuSans";
  int fontSize = 0;  // 0: 13 pixels
  bool bold = false;
  float characterSize = 1.f;
  float lineSpacing = 1.f;
  Color color = Color(1.f, 1.f, 1.f, 1.f);
  TextAnchor anchor = TextAnchor::UpperLeft;
  Alignment alignment = Alignment::Left;

  // Width and height of the text block in local world units.
  Vector2 LocalSize() const;
  Bounds bounds() const override;
  void CollectBatches(std::vector<DrawBatch>& out) const override;

 private:
  int PixelSize() const { return fontSize > 0 ? fontSize : 13; }
  // Lower-left corner of the block relative to the transform, from the anchor.
  Vector2 LocalOrigin(Vector2 size) const;
};

}  // namespace engine
