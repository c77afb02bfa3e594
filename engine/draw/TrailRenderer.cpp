/*
 * Records where the object has been and turns that path into a strip. LateUpdate ages and appends
 * points, oldest first; CollectBatches reverses them, adds the live position and leaves the
 * geometry to LineRenderer::BuildStrip.
 */
#include "engine/draw/TrailRenderer.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/draw/LineRenderer.h"

namespace engine {

void TrailRenderer::LateUpdate() {
  float now = Time::time();
  // Expiry runs before the emitting test, so a trail that no longer emits still shrinks away.
  _points.erase(std::remove_if(_points.begin(), _points.end(), [&](const Point& p) { return now - p.born > time; }),
                _points.end());
  if (!emitting || !transform()) return;
  Vector3 here = transform()->position();
  // Distance is measured from the last recorded point, not the last frame: at 0.04 units a frame
  // and a minimum of 0.1, every third frame records.
  if (_points.empty() || Vector3::Distance(_points.back().position, here) >= minVertexDistance) {
    _points.push_back({here, now});
  }
}

Bounds TrailRenderer::bounds() const {
  if (_points.empty()) return Bounds(transform() ? transform()->position() : Vector3(), Vector3());
  Bounds b(_points.front().position, Vector3());
  for (const Point& p : _points) b.Encapsulate(p.position);
  if (transform()) b.Encapsulate(transform()->position());
  return b;
}

void TrailRenderer::CollectBatches(std::vector<DrawBatch>& out) const {
  std::vector<Vector3> points;
  points.reserve(_points.size() + 1);
  // Newest first, so t = 0 falls at the object, where startWidth and startColor apply.
  for (auto it = _points.rbegin(); it != _points.rend(); ++it) points.push_back(it->position);
  // The head follows the object between recorded points.
  if (emitting && transform() && (points.empty() || !(points.front() == transform()->position())))
    points.insert(points.begin(), transform()->position());
  if (points.size() < 2) return;
  RenderState state = ResolveState(nullptr);
  DrawBatch batch;
  batch.texture = state.texture;
  LineRenderer::BuildStrip(
      points, false, [&](float t) { return Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier; },
      [&](float t) {
        if (colorGradient.colorKeys.empty() && colorGradient.alphaKeys.empty()) return Color::Lerp(startColor, endColor, t);
        return colorGradient.Evaluate(t);
      },
      batch);
  FinishBatch(batch, state);
  out.push_back(std::move(batch));
}

}  // namespace engine
