#pragma once
// Collects the vertices and triangles of a graphic's mesh while it is being filled.

#include <array>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct UIVertex {
  Vector3 position;  // local to the graphic's rectangle
  Color32 color{255, 255, 255, 255};
  Vector2 uv0;
};

class VertexHelper {
 public:
  void Clear() {
    _vertices.clear();
    _indices.clear();
  }
  int currentVertCount() const { return static_cast<int>(_vertices.size()); }
  int currentIndexCount() const { return static_cast<int>(_indices.size()); }

  void AddVert(const Vector3& position, Color32 color, Vector2 uv0) { _vertices.push_back({position, color, uv0}); }
  void AddVert(const UIVertex& v) { _vertices.push_back(v); }
  // Throws when an index is not a vertex added so far.
  void AddTriangle(int a, int b, int c);
  // Four corners in order around the quad.
  void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
  void PopulateUIVertex(UIVertex& v, int index) const { v = _vertices.at(static_cast<std::size_t>(index)); }
  void SetUIVertex(const UIVertex& v, int index) { _vertices.at(static_cast<std::size_t>(index)) = v; }

  const std::vector<UIVertex>& vertices() const { return _vertices; }
  const std::vector<int>& indices() const { return _indices; }

 private:
  std::vector<UIVertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace engine
