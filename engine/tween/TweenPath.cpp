/*
 * Maps a fraction of a path's length to a point. The constructor walks the segments and records
 * the running length at each sample; Evaluate searches that table for the wanted length and passes
 * the matching segment and local parameter to SegmentPoint. Both sides rely on the same
 * _resolution to turn a sample index into a segment.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution)
    : _points(std::move(points)), _type(type), _resolution(type == PathType::Linear ? 1 : std::max(resolution, 1)) {
  // Leaves the table empty and the length 0; Evaluate answers for such paths before it searches.
  if (_points.size() < 2) return;
  const int segments = static_cast<int>(_points.size()) - 1;
  _lengths.reserve(static_cast<std::size_t>(segments * _resolution + 1));
  _lengths.push_back(0.f);
  Vector3 previous = _points.front();
  for (int i = 0; i < segments; ++i) {
    // Starts at 1 because a segment's first point is already recorded as the end of the one
    // before.
    for (int k = 1; k <= _resolution; ++k) {
      Vector3 p = SegmentPoint(i, static_cast<float>(k) / static_cast<float>(_resolution));
      _length += Vector3::Distance(previous, p);
      _lengths.push_back(_length);
      previous = p;
    }
  }
}

Vector3 TweenPath::SegmentPoint(int segment, float s) const {
  const int last = static_cast<int>(_points.size()) - 1;
  const Vector3& p1 = _points[static_cast<std::size_t>(segment)];
  const Vector3& p2 = _points[static_cast<std::size_t>(segment + 1)];
  if (_type == PathType::Linear) return p1 + (p2 - p1) * s;
  // The ends are continued by mirroring their neighbour, so the curve leaves and arrives straight.
  Vector3 p0 = segment > 0 ? _points[static_cast<std::size_t>(segment - 1)] : p1 * 2.f - p2;
  Vector3 p3 = segment + 2 <= last ? _points[static_cast<std::size_t>(segment + 2)] : p2 * 2.f - p1;
  float s2 = s * s;
  float s3 = s2 * s;
  // At s = 0 this gives p1 and at s = 1 it gives p2, so neighbouring segments meet at their
  // waypoint.
  return (p1 * 2.f + (p2 - p0) * s + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * s2 + (p1 * 3.f - p0 - p2 * 3.f + p3) * s3) *
         0.5f;
}

Vector3 TweenPath::Evaluate(float t) const {
  if (_points.empty()) return Vector3::zero;
  if (_points.size() == 1 || t <= 0.f) return _points.front();
  if (t >= 1.f || _length <= 0.f) return t >= 1.f ? _points.back() : _points.front();
  const float target = t * _length;
  auto it = std::lower_bound(_lengths.begin(), _lengths.end(), target);
  // At least 1, so that the sample before it exists.
  std::size_t sample = static_cast<std::size_t>(std::max<std::ptrdiff_t>(it - _lengths.begin(), 1));
  float before = _lengths[sample - 1];
  float after = _lengths[sample];
  float within = after > before ? (target - before) / (after - before) : 0.f;
  const int index = static_cast<int>(sample) - 1;
  const int segment = index / _resolution;
  // With resolution 10, sample 14 and within 0.5, index is 13, segment is 1 and s is (3 + 0.5) /
  // 10 = 0.35.
  const float s = (static_cast<float>(index % _resolution) + within) / static_cast<float>(_resolution);
  return SegmentPoint(segment, s);
}

}  // namespace engine
