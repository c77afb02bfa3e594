// CameraRig as scripts see it.
#include "board/CameraRig.h"

#include "engine/draw/Camera.h"
#include "script/interpreter/TypeBuilder.h"

// Each string below is the name scripts use and must stay in step with the member it is bound to.
// Ease comes first, in a block of its own, so its builder is finished before the other types are
// described.
ZIBSCRIPT_REGISTER(CameraRig) {
  {
    auto ease = ZibScript::TypeBuilder<engine::Ease>("engine.Ease");
    ease.EnumMember("Linear", engine::Ease::Linear);
    // An In curve starts slowly, an Out curve ends slowly and an InOut curve does both.
    ease.EnumMember("InSine", engine::Ease::InSine);
    ease.EnumMember("OutSine", engine::Ease::OutSine);
    ease.EnumMember("InOutSine", engine::Ease::InOutSine);
    // At half the duration InQuad has covered 0.25 of the way, OutQuad 0.75 and InOutQuad 0.5.
    // OutQuad is the default for the rig's setters below.
    ease.EnumMember("InQuad", engine::Ease::InQuad);
    ease.EnumMember("OutQuad", engine::Ease::OutQuad);
    ease.EnumMember("InOutQuad", engine::Ease::InOutQuad);
    ease.EnumMember("InCubic", engine::Ease::InCubic);
    ease.EnumMember("OutCubic", engine::Ease::OutCubic);
    ease.EnumMember("InOutCubic", engine::Ease::InOutCubic);
    ease.EnumMember("InQuart", engine::Ease::InQuart);
    ease.EnumMember("OutQuart", engine::Ease::OutQuart);
    ease.EnumMember("InOutQuart", engine::Ease::InOutQuart);
    // The higher the power, the sharper the curve: at half time InQuint has covered only 1/32 of
    // the way, OutQuint 31/32.
    ease.EnumMember("InQuint", engine::Ease::InQuint);
    ease.EnumMember("OutQuint", engine::Ease::OutQuint);
    ease.EnumMember("InOutQuint", engine::Ease::InOutQuint);
    ease.EnumMember("InExpo", engine::Ease::InExpo);
    ease.EnumMember("OutExpo", engine::Ease::OutExpo);
    ease.EnumMember("InOutExpo", engine::Ease::InOutExpo);
    ease.EnumMember("InCirc", engine::Ease::InCirc);
    ease.EnumMember("OutCirc", engine::Ease::OutCirc);
    ease.EnumMember("InOutCirc", engine::Ease::InOutCirc);
    // Back and Elastic curves leave the range between start and end. A height tweened from 10 to
    // 20 with OutBack rises above 20 before it settles, so leave room for that near a limit.
    ease.EnumMember("InBack", engine::Ease::InBack);
    ease.EnumMember("OutBack", engine::Ease::OutBack);
    ease.EnumMember("InOutBack", engine::Ease::InOutBack);
    ease.EnumMember("InElastic", engine::Ease::InElastic);
    ease.EnumMember("OutElastic", engine::Ease::OutElastic);
    ease.EnumMember("InOutElastic", engine::Ease::InOutElastic);
    // Bounce curves stay within the range, but OutBounce reaches the end value and falls back from
    // it several times.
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
  // Both constructor arguments may be left out; they then become 0 and 1.
  ZibScript::TypeBuilder<CameraMovementFloat>("CameraMovementFloat")
      .Field("Value", &CameraMovementFloat::Value)
      .Field("Duration", &CameraMovementFloat::Duration)
      .Constructor<float, float>(ZibScript::Defaults(0.f, 1.f));
  // There is no constructor with values: a script makes the record first and then fills in its
  // fields.
  ZibScript::TypeBuilder<CameraMovementVector3>("CameraMovementVector3")
      .Field("Value", &CameraMovementVector3::Value)
      .Field("Duration", &CameraMovementVector3::Duration)
      .Constructor<>();
  // Built empty and filled field by field. Scripts must spell the names exactly as here,
  // HorrizontalRotation included.
  ZibScript::TypeBuilder<CameraRig::CameraPreset>("CameraRig.CameraPreset")
      .Field("HorrizontalRotation", &CameraRig::CameraPreset::HorrizontalRotation)
      .Field("VerticalRotation", &CameraRig::CameraPreset::VerticalRotation)
      .Field("CameraHeight", &CameraRig::CameraPreset::CameraHeight)
      .Field("CameraDistance", &CameraRig::CameraPreset::CameraDistance)
      .Field("Offset", &CameraRig::CameraPreset::Offset)
      .Constructor<>();
  // A pointer to a method carries no C++ default arguments, so Defaults repeats those of the
  // header and has to change along with them. They cover the last parameters: SetHeight(12, 0.5)
  // runs with OutQuad and ignoreTimeScale false. The Move methods have none, so a script passes
  // every argument.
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
