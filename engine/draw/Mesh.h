#pragma once
// Triangles built in code: positions in the owner's local space, optional per-vertex texture
// coordinates and colours, three indices per triangle.

#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/draw/Geometry.h"

namespace engine {

class Mesh final : public Object {
 public:
  Mesh() = default;
  Mesh(const Mesh& other) = default;

  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;        // empty, or one per vertex
  std::vector<Color> colors;      // empty, or one per vertex
  std::vector<int> triangles;

  void Clear();
  int vertexCount() const { return static_cast<int>(vertices.size()); }
  // Box around the vertices in local space.
  Bounds bounds() const;
  // Throws std::invalid_argument when an index is out of range or the lists disagree in size.
  void Validate() const;
};

}  // namespace engine
