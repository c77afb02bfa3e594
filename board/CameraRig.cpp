/*
 * Keeps a rig near its target and spreads the camera's pose over several transforms: height and
 * yaw on YRotation, pitch on xRotation, an offset on Offset, and distance on the camera.
 * LateUpdate moves the rig itself, while the Set methods place one part at once or start a tween
 * for it. Each part has its own tween handle, which is ended before that part gets a new value, so
 * two writers do not compete.
 */
#include "board/CameraRig.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/tween/TransformTweens.h"

namespace {

void KillIfActive(engine::Tween& tween) {
  if (tween.IsActive()) tween.Kill();
}

}  // namespace

// The rig that woke last is the one _instance points to.
void CameraRig::Awake() { _instance = this; }

void CameraRig::LateUpdate() {
  if (Overriden || !Target) return;
  SmoothMoves(transform()->position(), Target->position());
}

void CameraRig::Init(engine::Transform* target) {
  Target = target;
  // Jumps straight to the target, so following starts with no distance to catch up. With a null
  // target the rig stays put and LateUpdate does nothing.
  if (target) transform()->SetPosition(target->position());
  SpeedLimit = DefaultSpeedLimit;
}

void CameraRig::SetXRotation(float angle, float duration, engine::Ease ease, bool ignoreTimeScale) {
  // Ended before the immediate branch too, or a tween still running would overwrite the angle set
  // there.
  KillIfActive(_xrotTween);
  if (!xRotation) return;
  if (duration <= 0.f) {
    xRotation->SetLocalEulerAngles(engine::Vector3(angle, 0.f, 0.f));
    return;
  }
  _xrotTween = engine::TransformTweens::LocalRotate(xRotation.Get(), engine::Vector3(angle, 0.f, 0.f), duration)
                   .SetEase(ease)
                   .SetUpdate(ignoreTimeScale)
                   .SetLink(Camera ? Camera->gameObject() : nullptr);
}

void CameraRig::SetYRotation(float angle, float duration, engine::Ease ease, bool ignoreTimeScale) {
  KillIfActive(_yrotTween);
  if (!YRotation) return;
  if (duration <= 0.f) {
    YRotation->SetLocalEulerAngles(engine::Vector3(0.f, angle, 0.f));
    return;
  }
  _yrotTween = engine::TransformTweens::LocalRotate(YRotation.Get(), engine::Vector3(0.f, angle, 0.f), duration)
                   .SetEase(ease)
                   .SetUpdate(ignoreTimeScale)
                   .SetLink(Camera ? Camera->gameObject() : nullptr);
}

void CameraRig::SetHeight(float height, float duration, engine::Ease ease, bool ignoreTimeScale) {
  KillIfActive(_heightTween);
  if (!YRotation) return;
  if (duration <= 0.f) {
    YRotation->SetLocalPosition(engine::Vector3(0.f, height, 0.f));
    return;
  }
  // Only the local Y position is tweened, so this can run alongside the yaw tween on the same
  // transform.
  _heightTween = engine::TransformTweens::LocalMoveY(YRotation.Get(), height, duration)
                     .SetEase(ease)
                     .SetUpdate(ignoreTimeScale)
                     .SetLink(Camera ? Camera->gameObject() : nullptr);
}

void CameraRig::SetDistance(float distance, float duration, engine::Ease ease, bool ignoreTimeScale) {
  KillIfActive(_distTween);
  if (!Camera) return;
  if (duration <= 0.f) {
    // Distance is counted backwards along the local Z axis: 10 puts the camera at z = -10.
    Camera->transform()->SetLocalPosition(engine::Vector3(0.f, 0.f, -distance));
    return;
  }
  _distTween = engine::TransformTweens::LocalMoveZ(Camera->transform(), -distance, duration)
                   .SetEase(ease)
                   .SetUpdate(ignoreTimeScale)
                   .SetLink(Camera->gameObject());
}

void CameraRig::SetOffset(engine::Vector3 offset, float duration, engine::Ease ease, bool ignoreTimeScale) {
  KillIfActive(_offsetTween);
  if (!Offset) return;
  if (duration <= 0.f) {
    Offset->SetLocalPosition(offset);
    return;
  }
  _offsetTween = engine::TransformTweens::LocalMove(Offset.Get(), offset, duration)
                     .SetEase(ease)
                     .SetUpdate(ignoreTimeScale)
                     .SetLink(Camera ? Camera->gameObject() : nullptr);
}

// The five parts start together but may end at different times. A 2 s duration with a multiplier
// of 0.5 takes 1 s, and a multiplier of 0 places every part at once.
void CameraRig::SetCameraPreset(const CameraPreset& preset, float durationMultiplier, engine::Ease ease,
                                bool ignoreTimeScale) {
  SetXRotation(preset.VerticalRotation.Value, preset.VerticalRotation.Duration * durationMultiplier, ease,
               ignoreTimeScale);
  SetYRotation(preset.HorrizontalRotation.Value, preset.HorrizontalRotation.Duration * durationMultiplier, ease,
               ignoreTimeScale);
  SetHeight(preset.CameraHeight.Value, preset.CameraHeight.Duration * durationMultiplier, ease, ignoreTimeScale);
  SetDistance(preset.CameraDistance.Value, preset.CameraDistance.Duration * durationMultiplier, ease,
              ignoreTimeScale);
  SetOffset(preset.Offset.Value, preset.Offset.Duration * durationMultiplier, ease, ignoreTimeScale);
}

void CameraRig::MoveXRotation(float angle, float angularSpeed, bool relative) {
  KillIfActive(_xrotTween);
  if (!xRotation) return;
  engine::Vector3 euler = xRotation->localEulerAngles();
  // One call turns by one frame's share, so the caller repeats it to keep turning. Only x changes
  // here, whereas SetXRotation also sets y and z to zero.
  euler.x = MoveAngleToward(euler.x, angle, angularSpeed, relative);
  xRotation->SetLocalEulerAngles(euler);
}

void CameraRig::MoveYRotation(float angle, float angularSpeed, bool relative) {
  KillIfActive(_yrotTween);
  if (!YRotation) return;
  engine::Vector3 euler = YRotation->localEulerAngles();
  euler.y = MoveAngleToward(euler.y, angle, angularSpeed, relative);
  YRotation->SetLocalEulerAngles(euler);
}

float CameraRig::MoveAngleToward(float x, float tgtAngle, float angularSpeed, bool relative) {
  const float dt = engine::Time::deltaTime();
  // In this mode tgtAngle acts as a speed in degrees per second and angularSpeed is not used.
  if (relative) return x + tgtAngle * dt;
  const float step = angularSpeed * dt;
  // DeltaAngle takes the short way round: from 350 to 10 it is 20, and a step of 9 gives 359. The
  // clamp also prevents overshooting.
  return x + engine::Mathf::Clamp(engine::Mathf::DeltaAngle(x, tgtAngle), -step, step);
}

void CameraRig::SmoothMoves(engine::Vector3 position, engine::Vector3 target) {
  engine::Vector3 delta = target - position;
  // Unscaled time keeps the rig following while the game is paused or slowed. At a speed limit of
  // 5, a 0.1 s frame covers at most 0.5 units; a target nearer than that is reached exactly.
  const float limit = engine::Time::unscaledDeltaTime() * SpeedLimit;
  if (delta.magnitude() > limit) delta = delta.normalized() * limit;
  transform()->SetPosition(position + delta);
}
