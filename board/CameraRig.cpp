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

void CameraRig::Awake() { _instance = this; }

void CameraRig::LateUpdate() {
  if (Overriden || !Target) return;
  SmoothMoves(transform()->position(), Target->position());
}

void CameraRig::Init(engine::Transform* target) {
  Target = target;
  if (target) transform()->SetPosition(target->position());
  SpeedLimit = DefaultSpeedLimit;
}

void CameraRig::SetXRotation(float angle, float duration, engine::Ease ease, bool ignoreTimeScale) {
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
  _heightTween = engine::TransformTweens::LocalMoveY(YRotation.Get(), height, duration)
                     .SetEase(ease)
                     .SetUpdate(ignoreTimeScale)
                     .SetLink(Camera ? Camera->gameObject() : nullptr);
}

void CameraRig::SetDistance(float distance, float duration, engine::Ease ease, bool ignoreTimeScale) {
  KillIfActive(_distTween);
  if (!Camera) return;
  if (duration <= 0.f) {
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
  if (relative) return x + tgtAngle * dt;
  const float step = angularSpeed * dt;
  return x + engine::Mathf::Clamp(engine::Mathf::DeltaAngle(x, tgtAngle), -step, step);
}

void CameraRig::SmoothMoves(engine::Vector3 position, engine::Vector3 target) {
  engine::Vector3 delta = target - position;
  const float limit = engine::Time::unscaledDeltaTime() * SpeedLimit;
  if (delta.magnitude() > limit) delta = delta.normalized() * limit;
  transform()->SetPosition(position + delta);
}

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(CameraRig) {
  {
    auto ease = ZibScript::TypeBuilder<engine::Ease>("engine.Ease");
    ease.EnumMember("Linear", engine::Ease::Linear);
    ease.EnumMember("InSine", engine::Ease::InSine);
    ease.EnumMember("OutSine", engine::Ease::OutSine);
    ease.EnumMember("InOutSine", engine::Ease::InOutSine);
    ease.EnumMember("InQuad", engine::Ease::InQuad);
    ease.EnumMember("OutQuad", engine::Ease::OutQuad);
    ease.EnumMember("InOutQuad", engine::Ease::InOutQuad);
    ease.EnumMember("InCubic", engine::Ease::InCubic);
    ease.EnumMember("OutCubic", engine::Ease::OutCubic);
    ease.EnumMember("InOutCubic", engine::Ease::InOutCubic);
    ease.EnumMember("InQuart", engine::Ease::InQuart);
    ease.EnumMember("OutQuart", engine::Ease::OutQuart);
    ease.EnumMember("InOutQuart", engine::Ease::InOutQuart);
    ease.EnumMember("InQuint", engine::Ease::InQuint);
    ease.EnumMember("OutQuint", engine::Ease::OutQuint);
    ease.EnumMember("InOutQuint", engine::Ease::InOutQuint);
    ease.EnumMember("InExpo", engine::Ease::InExpo);
    ease.EnumMember("OutExpo", engine::Ease::OutExpo);
    ease.EnumMember("InOutExpo", engine::Ease::InOutExpo);
    ease.EnumMember("InCirc", engine::Ease::InCirc);
    ease.EnumMember("OutCirc", engine::Ease::OutCirc);
    ease.EnumMember("InOutCirc", engine::Ease::InOutCirc);
    ease.EnumMember("InBack", engine::Ease::InBack);
    ease.EnumMember("OutBack", engine::Ease::OutBack);
    ease.EnumMember("InOutBack", engine::Ease::InOutBack);
    ease.EnumMember("InElastic", engine::Ease::InElastic);
    ease.EnumMember("OutElastic", engine::Ease::OutElastic);
    ease.EnumMember("InOutElastic", engine::Ease::InOutElastic);
    ease.EnumMember("InBounce", engine::Ease::InBounce);
    ease.EnumMember("OutBounce", engine::Ease::OutBounce);
    ease.EnumMember("InOutBounce", engine::Ease::InOutBounce);
  }
  // The rig's camera, as far as scripts and flights need it.
  ZibScript::TypeBuilder<engine::Camera>("engine.Camera")
      .Base<engine::Component>()
      .Field("orthographicSize", &engine::Camera::orthographicSize)
      .Field("nearClipPlane", &engine::Camera::nearClipPlane)
      .Field("farClipPlane", &engine::Camera::farClipPlane)
      .Field("depth", &engine::Camera::depth)
      .Property("aspect", &engine::Camera::aspect)
      .Property("pixelWidth", &engine::Camera::pixelWidth)
      .Property("pixelHeight", &engine::Camera::pixelHeight)
      .Property("main", &engine::Camera::main)
      .Method("WorldToScreenPoint", &engine::Camera::WorldToScreenPoint)
      .Method("ScreenToWorldPoint", &engine::Camera::ScreenToWorldPoint)
      .Method("WorldToViewportPoint", &engine::Camera::WorldToViewportPoint)
      .Method("ViewportToWorldPoint", &engine::Camera::ViewportToWorldPoint);
  ZibScript::TypeBuilder<CameraMovementFloat>("CameraMovementFloat")
      .Field("Value", &CameraMovementFloat::Value)
      .Field("Duration", &CameraMovementFloat::Duration)
      .Constructor<float, float>(ZibScript::Defaults(0.f, 1.f));
  ZibScript::TypeBuilder<CameraMovementVector3>("CameraMovementVector3")
      .Field("Value", &CameraMovementVector3::Value)
      .Field("Duration", &CameraMovementVector3::Duration)
      .Constructor<>();
  ZibScript::TypeBuilder<CameraRig::CameraPreset>("CameraRig.CameraPreset")
      .Field("HorrizontalRotation", &CameraRig::CameraPreset::HorrizontalRotation)
      .Field("VerticalRotation", &CameraRig::CameraPreset::VerticalRotation)
      .Field("CameraHeight", &CameraRig::CameraPreset::CameraHeight)
      .Field("CameraDistance", &CameraRig::CameraPreset::CameraDistance)
      .Field("Offset", &CameraRig::CameraPreset::Offset)
      .Constructor<>();
  ZibScript::TypeBuilder<CameraRig>("CameraRig")
      .Base<engine::Component>()
      .Field("Target", &CameraRig::Target)
      .Field("Offset", &CameraRig::Offset)
      .Field("YRotation", &CameraRig::YRotation)
      .Field("xRotation", &CameraRig::xRotation)
      .Field("Camera", &CameraRig::Camera)
      .Field("DefaultSpeedLimit", &CameraRig::DefaultSpeedLimit)
      .Field("Overriden", &CameraRig::Overriden)
      .Field("SpeedLimit", &CameraRig::SpeedLimit)
      .Property("Instance", &CameraRig::Instance)
      .Method("Init", &CameraRig::Init)
      .Method("SetXRotation", &CameraRig::SetXRotation, ZibScript::Defaults(engine::Ease::OutQuad, false))
      .Method("SetYRotation", &CameraRig::SetYRotation, ZibScript::Defaults(engine::Ease::OutQuad, false))
      .Method("SetHeight", &CameraRig::SetHeight, ZibScript::Defaults(engine::Ease::OutQuad, false))
      .Method("SetDistance", &CameraRig::SetDistance, ZibScript::Defaults(engine::Ease::OutQuad, false))
      .Method("SetOffset", &CameraRig::SetOffset, ZibScript::Defaults(engine::Ease::OutQuad, false))
      .Method("SetCameraPreset", &CameraRig::SetCameraPreset,
              ZibScript::Defaults(1.f, engine::Ease::OutQuad, false))
      .Method("MoveXRotation", &CameraRig::MoveXRotation)
      .Method("MoveYRotation", &CameraRig::MoveYRotation)
      .Method("MoveAngleToward", &CameraRig::MoveAngleToward)
      .Method("SmoothMoves", &CameraRig::SmoothMoves);
}
