#pragma once
// Triangles ready for the backend: world-space positions with colour and texture coordinates,
// material effects already applied. An additive colour is drawn by the backend as a second
// pass of the texture's silhouette; a text batch asks the backend to rasterise its string.

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/draw/Material.h"

namespace engine {

class Texture;

struct DrawVertex {
  Vector3 position;
  Color color = Color(1.f, 1.f, 1.f, 1.f);
  Vector2 uv;  // 0..1, v growing upwards
};

// A string (or one glyph, cropped to its box, when glyph is set) rasterised white.
struct DrawText {
  std::string text;
  char32_t glyph = 0;
  std::string font;
  int pixelSize = 32;
  bool bold = false;
  int alignment = 0;  // 0 left, 1 centre, 2 right
};

struct DrawBatch {
  Texture* texture = nullptr;  // null: untextured
  BlendMode blend = BlendMode::Alpha;
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;  // triangles
  std::optional<Color> addColor;
  std::optional<DrawText> text;  // the texture is then the rasterised string

  void AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d);
  // Keeps the part of every triangle where dot(plane.xyz, p) + plane.w >= 0.
  void ClipByPlane(const Vector4& plane);
};

}  // namespace engine
