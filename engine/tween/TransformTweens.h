#pragma once
// Tween shortcuts for transforms. Each tween has the transform as its target (so
// TweenManager::KillByTarget(transform) stops it) and dies quietly if the transform is
// destroyed; link it to an object for kill or complete on disable.

#include <vector>

#include "engine/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

class Transform;

class TransformTweens {
 public:
  static Tween Move(Transform* transform, const Vector3& end, float duration);
  static Tween MoveX(Transform* transform, float end, float duration);
  static Tween MoveY(Transform* transform, float end, float duration);
  static Tween MoveZ(Transform* transform, float end, float duration);
  static Tween LocalMove(Transform* transform, const Vector3& end, float duration);
  static Tween LocalMoveX(Transform* transform, float end, float duration);
  static Tween LocalMoveY(Transform* transform, float end, float duration);
  static Tween LocalMoveZ(Transform* transform, float end, float duration);

  // Local scale. One number is an absolute uniform scale, not a factor.
  static Tween Scale(Transform* transform, const Vector3& end, float duration);
  static Tween Scale(Transform* transform, float end, float duration);

  // Euler angles in degrees.
  static Tween Rotate(Transform* transform, const Vector3& end, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform* transform, const Vector3& end, float duration,
                           RotateMode mode = RotateMode::Fast);

  // Out towards the punch and back to rest, swinging `vibrato` times with the swings to
  // the other side scaled by elasticity (0 to 1). Position and rotation are local.
  static Tween PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                             float elasticity = 1.f);
  static Tween PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                          float elasticity = 1.f);
  static Tween PunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                             float elasticity = 1.f);

  // Random jolts around the rest value, about `vibrato` per second, each turned from the
  // last by 180 degrees give or take `randomness`; back at rest at the end. One number
  // shakes the position in x and y, the rotation about z and the scale on every axis.
  static Tween ShakePosition(Transform* transform, float duration, float strength = 1.f, int vibrato = 10,
                             float randomness = 90.f, bool fadeOut = true);
  static Tween ShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                             float randomness = 90.f, bool fadeOut = true);
  static Tween ShakeRotation(Transform* transform, float duration, float strength = 90.f, int vibrato = 10,
                             float randomness = 90.f, bool fadeOut = true);
  static Tween ShakeRotation(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                             float randomness = 90.f, bool fadeOut = true);
  static Tween ShakeScale(Transform* transform, float duration, float strength = 1.f, int vibrato = 10,
                          float randomness = 90.f, bool fadeOut = true);
  static Tween ShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                          float randomness = 90.f, bool fadeOut = true);

  // From the current position through the waypoints, at constant speed along the path.
  static Tween Path(Transform* transform, std::vector<Vector3> waypoints, float duration,
                    PathType type = PathType::Linear, int resolution = 10);
  static Tween LocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
                         PathType type = PathType::Linear, int resolution = 10);

  // The offset of a punch at progress t (0 at both ends), for one unit of punch.
  static float PunchWave(float t, int vibrato, float elasticity);
};

}  // namespace engine
