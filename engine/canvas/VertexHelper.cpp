/*
 * Appends bounds-checked triangles and whole quads to the vertex and index lists.
 */
#include "engine/canvas/VertexHelper.h"

#include <stdexcept>

namespace engine {

void VertexHelper::AddTriangle(int a, int b, int c) {
  int n = currentVertCount();
  if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) throw std::out_of_range("Triangle index out of range");
  _indices.insert(_indices.end(), {a, b, c});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
  int start = currentVertCount();
  for (const UIVertex& v : quad) _vertices.push_back(v);
  // With 4 vertices already present this adds triangles 4, 5, 6 and 6, 7, 4.
  _indices.insert(_indices.end(), {start, start + 1, start + 2, start + 2, start + 3, start});
}

}  // namespace engine
