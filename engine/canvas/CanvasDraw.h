#pragma once
// What the backend draws for the canvases: items in drawing order (first drawn first), in
// screen pixels with the origin at the bottom left and y up, colours final (graphic colour,
// cross-fade tint and canvas-group alpha already multiplied in).
//
// A Mesh item is triangles over `texture` (uv0 in the texture's 0..1 space, v up; the white
// texture for untextured shapes). A Glyph item is one character quad: draw `glyph` rendered
// by the backend's FontProvider, uv0 running 0..1 over that glyph's metrics box (v up), so a
// quad that an effect moved or rotated still maps the whole glyph.

#include <vector>

#include "engine/Math.h"
#include "engine/canvas/TextInfo.h"
#include "engine/canvas/VertexHelper.h"

namespace engine {

class Canvas;
class Component;
class Material;
class Texture;

struct UIDrawItem {
  enum class Kind { Mesh, Glyph };
  Kind kind = Kind::Mesh;
  std::vector<UIVertex> vertices;
  std::vector<int> indices;  // triangles
  Texture* texture = nullptr;
  Material* material = nullptr;
  TextGlyph glyph;
  const Component* source = nullptr;
  int sortingOrder = 0;  // of the root canvas
};

namespace canvas {

// Updates the canvases (layout, meshes) and collects every root canvas in order.
void CollectDrawItems(std::vector<UIDrawItem>& out);
// One root canvas (and the sub-canvases under it); does not update it first.
void CollectDrawItems(const Canvas& canvas, std::vector<UIDrawItem>& out);

}  // namespace canvas
}  // namespace engine
