/*
 * Stores a line's points and turns them into a triangle band and a bounding box. Both
 * CollectBatches and bounds start from WorldPoints, so drawing and bounds agree on where the line
 * is. BuildStrip keeps no state of its own: the caller supplies width and colour as functions of
 * the distance along the line, and it appends the vertices and indices to the given batch.
 */
#include "engine/draw/LineRenderer.h"

#include <stdexcept>

#include "engine/Transform.h"

namespace engine {

// Shrinking drops points from the end; growing keeps the existing ones and adds default points to
// be set later.
void LineRenderer::SetPositionCount(int count) {
  if (count < 0) throw std::invalid_argument("Position count must not be negative");
  _positions.resize(static_cast<std::size_t>(count));
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) throw std::out_of_range("Line position index out of range");
  return _positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= positionCount()) throw std::out_of_range("Line position index out of range");
  _positions[static_cast<std::size_t>(index)] = position;
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
  if (useWorldSpace || !transform()) return _positions;
  std::vector<Vector3> out;
  out.reserve(_positions.size());
  for (const Vector3& p : _positions) out.push_back(transform()->TransformPoint(p));
  return out;
}

Bounds LineRenderer::bounds() const {
  std::vector<Vector3> points = WorldPoints();
  // With no points there is still a box: zero size, at the object's position.
  if (points.empty()) return Bounds(transform() ? transform()->position() : Vector3(), Vector3());
  Bounds b(points.front(), Vector3());
  for (const Vector3& p : points) b.Encapsulate(p);
  float w = Mathf::Max(startWidth, endWidth) * widthMultiplier;
  // The points only trace the middle of the band, so the box grows by half the widest width in x
  // and y. The band is flat, so z stays as it is.
  b.extents += Vector3(w * 0.5f, w * 0.5f, 0.f);
  return b;
}

void LineRenderer::CollectBatches(std::vector<DrawBatch>& out) const {
  std::vector<Vector3> points = WorldPoints();
  if (points.size() < 2) return;
  RenderState state = ResolveState(nullptr);
  DrawBatch batch;
  batch.texture = state.texture;
  BuildStrip(
      points, loop, [&](float t) { return Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier; },
      [&](float t) { return Color::Lerp(startColor, endColor, t); }, batch);
  FinishBatch(batch, state);
  out.push_back(std::move(batch));
}

void LineRenderer::BuildStrip(const std::vector<Vector3>& points, bool closed, const std::function<float(float)>& widthAt,
                              const std::function<Color(float)>& colorAt, DrawBatch& batch) {
  std::vector<Vector3> pts = points;
  // A closed line repeats its first point at the end, so the closing segment is built like the
  // others. Two points cannot enclose anything and stay a single segment.
  if (closed && pts.size() > 2) pts.push_back(pts.front());
  std::size_t n = pts.size();
  if (n < 2) return;
  std::vector<float> along(n, 0.f);
  for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector3::Distance(pts[i - 1], pts[i]);
  // When all points coincide the length is 0; dividing by 1 instead keeps t at 0.
  float length = along.back() > 0.f ? along.back() : 1.f;
  auto dir2 = [](const Vector3& a, const Vector3& b) {
    Vector2 d(b.x - a.x, b.y - a.y);
    float m = d.magnitude();
    return m > 1e-6f ? d / m : Vector2(0.f, 0.f);
  };
  // The batch may already hold vertices, so the new indices must start after them.
  int first = static_cast<int>(batch.vertices.size());
  for (std::size_t i = 0; i < n; ++i) {
    Vector2 d;
    if (i == 0) {
      // Both copies of the joining point take the direction from the last real point to the second
      // one, so the band's edges line up at the seam.
      d = closed ? dir2(pts[n - 2], pts[1]) : dir2(pts[0], pts[1]);
    } else if (i == n - 1) {
      d = closed ? dir2(pts[n - 2], pts[1]) : dir2(pts[n - 2], pts[n - 1]);
    } else {
      // An inner point uses the direction between its neighbours, which splits the corner evenly
      // when the segments are equally long: for (0,0), (1,0), (1,1) the middle point gets the
      // diagonal (0.71, 0.71).
      d = dir2(pts[i - 1], pts[i + 1]);
    }
    // If the line doubles back, the neighbours coincide and give no direction. The incoming
    // segment is tried next, then the x axis, so the band never loses its width here.
    if (d.sqrMagnitude() == 0.f) d = i > 0 ? dir2(pts[i - 1], pts[i]) : Vector2(1.f, 0.f);
    if (d.sqrMagnitude() == 0.f) d = Vector2(1.f, 0.f);
    float t = along[i] / length;
    Vector2 normal(-d.y, d.x);
    float half = widthAt(t) * 0.5f;
    Color c = colorAt(t);
    DrawVertex left, right;
    left.position = pts[i] + Vector3(normal.x * half, normal.y * half, 0.f);
    right.position = pts[i] - Vector3(normal.x * half, normal.y * half, 0.f);
    left.color = right.color = c;
    left.uv = Vector2(t, 1.f);
    right.uv = Vector2(t, 0.f);
    batch.vertices.push_back(left);
    batch.vertices.push_back(right);
  }
  // Each segment joins two left/right pairs with two triangles. With first = 4 and i = 1, a is 6
  // and the indices are 6, 8, 7 and 7, 8, 9.
  for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
    int a = first + 2 * i;
    for (int k : {a, a + 2, a + 1, a + 1, a + 2, a + 3}) batch.indices.push_back(k);
  }
}

}  // namespace engine
