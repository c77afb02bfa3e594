/*
 * Builds quads from triangle pairs and cuts triangles along a plane. Clipping rebuilds both arrays
 * together, blending position, colour and texture coordinates wherever an edge crosses the plane.
 */
#include "engine/draw/DrawBatch.h"

namespace engine {

namespace {

DrawVertex Mix(const DrawVertex& a, const DrawVertex& b, float t) {
  DrawVertex v;
  v.position = Vector3::LerpUnclamped(a.position, b.position, t);
  v.color = Color::LerpUnclamped(a.color, b.color, t);
  v.uv = Vector2::LerpUnclamped(a.uv, b.uv, t);
  return v;
}

}  // namespace

void DrawBatch::AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d) {
  int first = static_cast<int>(vertices.size());
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
  vertices.push_back(d);
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(first + i);
}

void DrawBatch::ClipByPlane(const Vector4& plane) {
  // Only the sign and ratios of this value are used, so the plane need not be normalised.
  auto side = [&](const DrawVertex& v) {
    return plane.x * v.position.x + plane.y * v.position.y + plane.z * v.position.z + plane.w;
  };
  bool anyOut = false;
  for (const DrawVertex& v : vertices) {
    if (side(v) < 0.f) {
      anyOut = true;
      break;
    }
  }
  if (!anyOut) return;
  std::vector<DrawVertex> outVertices;
  std::vector<int> outIndices;
  std::vector<DrawVertex> polygon;
  // One plane cuts a triangle into at most four corners.
  polygon.reserve(4);
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const DrawVertex* tri[3] = {&vertices[static_cast<std::size_t>(indices[t])],
                                &vertices[static_cast<std::size_t>(indices[t + 1])],
                                &vertices[static_cast<std::size_t>(indices[t + 2])]};
    polygon.clear();
    for (int i = 0; i < 3; ++i) {
      const DrawVertex& p = *tri[i];
      const DrawVertex& q = *tri[(i + 1) % 3];
      float dp = side(p), dq = side(q);
      if (dp >= 0.f) polygon.push_back(p);
      // The ends lie on different sides, so the divisor is not zero: dp 1 and dq -3 put the cut at
      // 0.25.
      if ((dp >= 0.f) != (dq >= 0.f)) polygon.push_back(Mix(p, q, dp / (dp - dq)));
    }
    if (polygon.size() < 3) continue;
    int first = static_cast<int>(outVertices.size());
    outVertices.insert(outVertices.end(), polygon.begin(), polygon.end());
    // Fans out from the first corner: four corners give 0, 1, 2 and 0, 2, 3.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
      outIndices.push_back(first);
      outIndices.push_back(first + i);
      outIndices.push_back(first + i + 1);
    }
  }
  // Replaced only after the loop, since tri points into the old vertices.
  vertices = std::move(outVertices);
  indices = std::move(outIndices);
}

}  // namespace engine
