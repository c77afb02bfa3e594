#pragma once
// A polyline drawn as a flat band in the xy plane, width and colour blended from start to end.

#include <functional>
#include <vector>

#include "engine/draw/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  ENGINE_COMPONENT(LineRenderer)

 public:
  LineRenderer() = default;
  LineRenderer(const LineRenderer& other) = default;

  bool useWorldSpace = true;  // false: points are in the transform's local space
  bool loop = false;
  float startWidth = 1.f;
  float endWidth = 1.f;
  float widthMultiplier = 1.f;
  Color startColor = Color(1.f, 1.f, 1.f, 1.f);
  Color endColor = Color(1.f, 1.f, 1.f, 1.f);

  int positionCount() const { return static_cast<int>(_positions.size()); }
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, const Vector3& position);
  void SetPositions(const std::vector<Vector3>& positions) { _positions = positions; }
  const std::vector<Vector3>& positions() const { return _positions; }

  Bounds bounds() const override;
  void CollectBatches(std::vector<DrawBatch>& out) const override;

  // A band through world points; t runs 0..1 along the length.
  static void BuildStrip(const std::vector<Vector3>& points, bool closed, const std::function<float(float)>& widthAt,
                         const std::function<Color(float)>& colorAt, DrawBatch& batch);

 private:
  std::vector<Vector3> WorldPoints() const;
  std::vector<Vector3> _positions;
};

}  // namespace engine
