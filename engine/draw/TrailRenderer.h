#pragma once
// A band behind a moving object: every LateUpdate it records the object's position once it
// has moved minVertexDistance, and points older than `time` seconds (game time) fade away.

#include <vector>

#include "engine/draw/Renderer.h"
#include "engine/particles/Gradient.h"

namespace engine {

class TrailRenderer : public Renderer {
  ENGINE_COMPONENT(TrailRenderer)

 public:
  TrailRenderer() = default;
  TrailRenderer(const TrailRenderer& other) = default;

  float time = 5.f;
  float startWidth = 1.f;  // at the object
  float endWidth = 0.f;    // at the oldest point
  float widthMultiplier = 1.f;
  Color startColor = Color(1.f, 1.f, 1.f, 1.f);
  Color endColor = Color(1.f, 1.f, 1.f, 0.f);
  // With any key, the colour along the trail (0 at the object) instead of the two colours.
  Gradient colorGradient;
  float minVertexDistance = 0.1f;
  bool emitting = true;

  void Clear() { _points.clear(); }
  int positionCount() const { return static_cast<int>(_points.size()); }

  void LateUpdate() override;
  void OnDisable() override { Clear(); }
  Bounds bounds() const override;
  void CollectBatches(std::vector<DrawBatch>& out) const override;

 private:
  struct Point {
    Vector3 position;
    float born = 0.f;
  };
  std::vector<Point> _points;  // oldest first
};

}  // namespace engine
