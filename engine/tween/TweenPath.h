#pragma once
// A path through waypoints, straight or as a Catmull-Rom curve, walked at constant
// speed: Evaluate(0.5) is halfway along the path's length, not halfway through its points.

#include <vector>

#include "engine/Vector.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

class TweenPath {
 public:
  TweenPath() = default;
  // resolution: samples per curved segment used to measure length (at least 1).
  TweenPath(std::vector<Vector3> points, PathType type, int resolution = 10);

  // t in [0, 1] along the length; outside it, the end points.
  Vector3 Evaluate(float t) const;
  float length() const { return _length; }
  const std::vector<Vector3>& points() const { return _points; }

 private:
  Vector3 SegmentPoint(int segment, float s) const;

  std::vector<Vector3> _points;
  PathType _type = PathType::Linear;
  int _resolution = 10;
  // Cumulative length at each sample: sample k of segment i sits at index i * resolution + k.
  std::vector<float> _lengths;
  float _length = 0.f;
};

}  // namespace engine
