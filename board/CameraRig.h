#pragma once
// The scene singleton that holds the game camera: every conversion between screen and world goes
// through CameraRig::Instance()->Camera. It can also chase a target at a limited speed and tween
// the camera to presets (pitch, yaw, height, distance, offset), for configuration scripts.

#include "board/CameraMovementFloat.h"
#include "board/CameraMovementVector3.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
}

class CameraRig : public engine::Component {
  ENGINE_COMPONENT(CameraRig)

 public:
  struct CameraPreset {
    CameraMovementFloat HorrizontalRotation;
    CameraMovementFloat VerticalRotation;
    CameraMovementFloat CameraHeight;
    CameraMovementFloat CameraDistance;
    CameraMovementVector3 Offset;
  };

  engine::Ref<engine::Transform> Target;
  // Its local position is the preset offset.
  engine::Ref<engine::Transform> Offset;
  // Turned about y and raised to the preset height.
  engine::Ref<engine::Transform> YRotation;
  // Turned about x.
  engine::Ref<engine::Transform> xRotation;
  engine::Ref<engine::Camera> Camera;
  float DefaultSpeedLimit = 150.f;  // world units per second
  // Suspends the follow while set.
  bool Overriden = false;
  float SpeedLimit = 20.f;  // world units per second

  // The last rig created; none before that.
  static CameraRig* Instance() { return _instance.Get(); }

  void Awake() override;
  void LateUpdate() override;

  void Init(engine::Transform* target);
  // Each channel holds one tween: a new call kills the running one first, without completing it.
  // A duration of 0 or less sets the value at once.
  void SetXRotation(float angle, float duration, engine::Ease ease = engine::Ease::OutQuad, bool ignoreTimeScale = false);
  void SetYRotation(float angle, float duration, engine::Ease ease = engine::Ease::OutQuad, bool ignoreTimeScale = false);
  void SetHeight(float height, float duration, engine::Ease ease = engine::Ease::OutQuad, bool ignoreTimeScale = false);
  void SetDistance(float distance, float duration, engine::Ease ease = engine::Ease::OutQuad,
                   bool ignoreTimeScale = false);
  void SetOffset(engine::Vector3 offset, float duration, engine::Ease ease = engine::Ease::OutQuad,
                 bool ignoreTimeScale = false);
  void SetCameraPreset(const CameraPreset& preset, float durationMultiplier = 1.f,
                       engine::Ease ease = engine::Ease::OutQuad, bool ignoreTimeScale = false);
  void MoveXRotation(float angle, float angularSpeed, bool relative);
  void MoveYRotation(float angle, float angularSpeed, bool relative);
  // With relative, tgtAngle is a speed in degrees per second; otherwise x turns the shortest way
  // towards tgtAngle by at most angularSpeed per second. Scaled frame time.
  static float MoveAngleToward(float x, float tgtAngle, float angularSpeed, bool relative);
  // One step of the chase, on unscaled time.
  void SmoothMoves(engine::Vector3 position, engine::Vector3 target);

 private:
  static inline engine::Ref<CameraRig> _instance;

  engine::Tween _xrotTween;
  engine::Tween _yrotTween;
  engine::Tween _heightTween;
  engine::Tween _distTween;
  engine::Tween _offsetTween;
};
