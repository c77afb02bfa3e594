/*
 * Empties, measures and checks a mesh's vertex lists. The lists are public and can disagree while
 * being filled, so Validate must run before code indexes one by another.
 */
#include "engine/draw/Mesh.h"

#include <stdexcept>

namespace engine {

void Mesh::Clear() {
  vertices.clear();
  uv.clear();
  colors.clear();
  triangles.clear();
}

Bounds Mesh::bounds() const {
  // No vertices give a default box, since front() needs an element.
  if (vertices.empty()) return Bounds();
  Bounds b(vertices.front(), Vector3());
  for (const Vector3& v : vertices) b.Encapsulate(v);
  return b;
}

// Empty uv and colors pass, as both are optional.
void Mesh::Validate() const {
  if (!uv.empty() && uv.size() != vertices.size()) throw std::invalid_argument("Mesh uv count differs from vertex count");
  if (!colors.empty() && colors.size() != vertices.size())
    throw std::invalid_argument("Mesh color count differs from vertex count");
  if (triangles.size() % 3 != 0) throw std::invalid_argument("Mesh triangle list is not a multiple of 3");
  for (int i : triangles) {
    if (i < 0 || i >= vertexCount()) throw std::invalid_argument("Mesh triangle index out of range");
  }
}

}  // namespace engine
