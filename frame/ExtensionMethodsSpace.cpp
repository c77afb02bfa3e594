// ExtensionMethods: matrices, rotations, extents of renderers, UI rectangles and colours.
#include <array>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/draw/Geometry.h"
#include "engine/draw/MeshRenderer.h"
#include "frame/ExtensionMethods.h"

namespace {

// 180 divided by pi, to turn the radians of acos into degrees.
constexpr float RAD_TO_DEG = 57.29578f;

float Component(const engine::Vector3& v, ExtensionMethods::Axis axis) {
  switch (axis) {
    case ExtensionMethods::Axis::X:
      return v.x;
    case ExtensionMethods::Axis::Y:
      return v.y;
    case ExtensionMethods::Axis::Z:
      return v.z;
  }
  // Reached only with a number outside the enum, which is then treated as X.
  return v.x;
}

}  // namespace

// Limits how far a rotation may change in one frame; maxAngularSpeed is in degrees per second. At
// 90 degrees per second and a frame of 0.02 seconds the step is 1.8 degrees, and any smaller
// change returns after untouched.
engine::Quaternion ExtensionMethods::RemoveJitters(const engine::Quaternion& before, const engine::Quaternion& after,
                                                   float maxAngularSpeed) {
  engine::Quaternion delta = after * engine::Quaternion::Inverse(before);
  // The shorter way round.
  if (delta.w < 0.f) delta = engine::Quaternion{-delta.x, -delta.y, -delta.z, -delta.w};
  // Rounding can push w slightly past 1, where acos would return NaN.
  const float w = std::clamp(delta.w, -1.f, 1.f);
  // w is the cosine of half the angle, hence the doubling. After the sign flip above it is not
  // negative, so the angle lies between 0 and 180 degrees: a w of 0.7071 gives about 90.
  const float angle = 2.f * std::acos(w) * RAD_TO_DEG;
  const float step = maxAngularSpeed * engine::Time::deltaTime();
  if (std::abs(angle) <= step) return after;
  // This is the sine of half the angle, and dividing the vector part by it gives a unit axis. Near
  // zero the axis is undefined and the division would blow up, so up stands in.
  const float s = std::sqrt(std::max(0.f, 1.f - w * w));
  const engine::Vector3 axis = s > 1e-6f ? engine::Vector3{delta.x / s, delta.y / s, delta.z / s} : engine::Vector3::up;
  return before * engine::Quaternion::AngleAxis(angle < 0.f ? -step : step, axis);
}

// Takes radians, unlike the degrees of RemoveJitters. Y is left alone and a positive angle turns
// +X towards +Z: at pi/2 the vector (1, 0, 0) becomes (0, 0, 1).
engine::Matrix4x4 ExtensionMethods::CreateRotMatrixXZPlane(float angle) {
  engine::Matrix4x4 m = engine::Matrix4x4::identity;
  m(0, 0) = std::cos(angle);
  m(0, 2) = -std::sin(angle);
  m(2, 0) = std::sin(angle);
  m(2, 2) = std::cos(angle);
  return m;
}

// Indices are row, then column, and the translation sits in the fourth column.
engine::Vector3 ExtensionMethods::ExtractPosition(const engine::Matrix4x4& matrix) {
  return {matrix(0, 3), matrix(1, 3), matrix(2, 3)};
}

// Rebuilds the rotation from the Z column as forward and the Y column as up. The X column is not
// read, so a mirrored X axis does not show in the result.
engine::Quaternion ExtensionMethods::ExtractRotation(const engine::Matrix4x4& matrix) {
  const engine::Vector3 forward{matrix(0, 2), matrix(1, 2), matrix(2, 2)};
  const engine::Vector3 up{matrix(0, 1), matrix(1, 1), matrix(2, 1)};
  return engine::Quaternion::LookRotation(forward, up);
}

// The lengths of the first three columns are the scales. A length has no sign, so a scale of -2
// comes back as 2.
engine::Vector3 ExtensionMethods::ExtractScale(const engine::Matrix4x4& matrix) {
  return {matrix.GetColumn(0).magnitude(), matrix.GetColumn(1).magnitude(), matrix.GetColumn(2).magnitude()};
}

float ExtensionMethods::GetAxisSize(engine::Transform* transform, Axis axis) {
  // The limits start reversed so that the first renderer replaces both. Renderers at 0 and 4 with
  // extents of 1 give -1 to 5, a size of 6.
  float lowest = std::numeric_limits<float>::max();
  float highest = -std::numeric_limits<float>::max();
  if (transform) {
    for (engine::MeshRenderer* renderer : transform->gameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
      const float position = Component(renderer->transform()->position(), axis);
      const float extent = Component(renderer->bounds().extents, axis);
      highest = std::max(highest, position + extent);
      lowest = std::min(lowest, position - extent);
    }
  }
  // With no renderer the start values are left: the size of nothing is negative infinity.
  return highest - lowest;
}

// Works out the anchored position that would put the centre of to over the centre of from; neither
// rectangle is moved. A null argument gives a default vector, which callers cannot tell from a
// computed result.
engine::Vector2 ExtensionMethods::SwitchToRectTransform(engine::RectTransform* from, engine::RectTransform* to) {
  if (!from || !to) return {};
  // On an overlay canvas world units are screen pixels.
  const engine::Vector3 fromPosition = from->position();
  const engine::Vector2 screen = engine::Vector2{fromPosition.x, fromPosition.y} + from->rect().center();
  // Uses the z of to, so that the point lies at its depth before it is taken into its local space.
  const engine::Vector3 local = to->InverseTransformPoint(engine::Vector3{screen.x, screen.y, to->position().z});
  return to->anchoredPosition() + engine::Vector2{local.x, local.y} - to->rect().center();
}

// Gives the box around source along the axes of target's local space. If source is turned relative
// to target the box is larger than the rectangle: a 2 by 2 square turned by 45 degrees needs about
// 2.83 by 2.83.
engine::Bounds ExtensionMethods::TransformBoundsTo(engine::RectTransform* source, engine::Transform* target) {
  engine::Bounds bounds;
  if (!source || !target) return bounds;
  std::array<engine::Vector3, 4> corners;
  source->GetWorldCorners(corners);
  // Starts from a real corner; starting from zero would pull target's origin into the box.
  engine::Vector3 lowest = target->InverseTransformPoint(corners[0]);
  engine::Vector3 highest = lowest;
  for (const engine::Vector3& corner : corners) {
    const engine::Vector3 p = target->InverseTransformPoint(corner);
    lowest = engine::Vector3::Min(lowest, p);
    highest = engine::Vector3::Max(highest, p);
  }
  bounds.SetMinMax(lowest, highest);
  return bounds;
}

// Hands the same pointer back, null included, so calls can be chained. The alpha is stored as
// given, without a clamp.
engine::Graphic* ExtensionMethods::SetAlpha(engine::Graphic* graphic, float alpha) {
  if (graphic) graphic->color.a = alpha;
  return graphic;
}
