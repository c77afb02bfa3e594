/*
 * Sends copies of templates flying over the in-level screen and pops up texts there. Most flights
 * run alike: convert world points to screen points, derive a duration from the two ends, let
 * Launch spawn, place and scale the copy, then hand it to a tween along with the caller's
 * callback. TweenTheEmission instead spawns its own copy and chains a rise, a burst and an arc.
 * The flights are static and need the in-level screen and the game camera, while the popping texts
 * need the component for its templates.
 */
#include "ui/FlyToUIAnimations.h"

#include <algorithm>
#include <stdexcept>

#include "board/CameraRig.h"
#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/draw/Sprite.h"
#include "engine/canvas/RectTransform.h"
#include "engine/draw/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "ui/IngameScreen.h"
#include "ui/PoppingText.h"
#include "ui/UIController.h"
#include "ui/UITool.h"

namespace UI {

namespace {

using engine::Ease;
using engine::Vector3;

constexpr float PULSE_SCALE = 1.4f;
constexpr float SHRINK_SCALE = 0.5f;
constexpr float SHRINK_TIME = 0.2f;
constexpr float EMISSION_RISE_TIME = 0.3f;
constexpr float EMISSION_ARC_DELAY = 0.6f;
constexpr float EMISSION_FX_LIFETIME = 3.f;

// Throws when the controller, the screen or its RectTransform is missing, so callers use the
// result unchecked.
engine::RectTransform* IngameRect() {
  UIController* ui = UIController::Instance();
  IngameScreen* screen = ui ? ui->InGameScreen() : nullptr;
  auto* rect = screen ? dynamic_cast<engine::RectTransform*>(screen->transform()) : nullptr;
  if (!rect) throw std::runtime_error("There is no in-level screen to fly over");
  return rect;
}

// Like IngameRect, it throws instead of returning null.
engine::Camera* GameCamera() {
  CameraRig* rig = CameraRig::Instance();
  engine::Camera* camera = rig ? rig->Camera.Get() : nullptr;
  if (!camera) throw std::runtime_error("There is no game camera for the flights");
  return camera;
}

Vector3 ScreenPoint(Vector3 world) { return GameCamera()->WorldToScreenPoint(world); }

// A copy of the template under the in-level screen.
engine::Transform* Spawn(const engine::GameObject* prefab) {
  if (!prefab) throw std::runtime_error("There is no template to fly");
  return engine::Instantiate(prefab, IngameRect())->transform();
}

void ShrinkAndDestroy(engine::Transform* transform) {
  engine::GameObject* go = transform->gameObject();
  // The object is destroyed only when the shrink completes, 0.2 s after arrival. The reference is
  // checked then, because the object may have gone in the meantime.
  engine::TransformTweens::Scale(transform, SHRINK_SCALE, SHRINK_TIME)
      .SetEase(Ease::InQuad)
      .SetLink(go)
      .OnComplete([go = engine::Ref<engine::GameObject>(go)] {
        if (engine::GameObject* alive = go.Get()) engine::Destroy(alive);
      });
}

FlyToUIAnimations::Callback ArrivalThenShrink(engine::Transform* transform, FlyToUIAnimations::Callback onComplete) {
  // The caller's callback runs first, while the visual is still at full size, and does not depend
  // on the visual being alive; only the shrink does.
  return [ref = engine::Ref<engine::Transform>(transform), onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    if (engine::Transform* t = ref.Get()) ShrinkAndDestroy(t);
  };
}

}  // namespace

FlyToUIAnimations* FlyToUIAnimations::Instance() {
  // Until Awake has registered an instance, the component is looked up on the UI controller's
  // object. The result can be null when there is no controller or it has no such component.
  if (FlyToUIAnimations* found = _instance.Get()) return found;
  UIController* ui = UIController::Instance();
  return ui ? ui->gameObject()->GetComponent<FlyToUIAnimations>() : nullptr;
}

void FlyToUIAnimations::Awake() { _instance.Reset(this); }

void FlyToUIAnimations::OnDestroy() {
  // Only the registered component clears the reference, so destroying another copy leaves the
  // current one in place.
  if (_instance.Unchecked() == this) _instance.Reset();
}

void FlyToUIAnimations::RemapReferences(const engine::CloneMap& map) {
  // Only the references held per object are remapped; _instance is static and is set in Awake.
  map.Remap(_poppingTextRoot);
  map.Remap(_poppingTextTemplate);
  map.Remap(_poppingMessageTemplate);
}

// ---- scale ----

void FlyToUIAnimations::SetFlyUIScale(engine::Transform* transform) {
  // A 1920 high screen and an orthographic size of 10 give 192 * 0.0052, about 1. A smaller
  // orthographic size, which is a closer view, makes the visuals larger.
  const float scale = IngameRect()->rect().height / GameCamera()->orthographicSize * FLY_SCALE_FACTOR;
  transform->SetLocalScale(Vector3::one * scale);
}

void FlyToUIAnimations::SetFlyUIScaleEffect(engine::Transform* transform, float duration) {
  engine::GameObject* go = transform->gameObject();
  // The two parts add up to the flight's duration: over 1 s the scale reaches 1.4 at 0.3 s and is
  // back to 1 on arrival.
  engine::TransformTweens::Scale(transform, PULSE_SCALE, 0.3f * duration)
      .SetEase(Ease::OutQuad)
      .SetLink(go)
      .OnComplete([ref = engine::Ref<engine::Transform>(transform), duration] {
        engine::Transform* t = ref.Get();
        if (!t) return;
        engine::TransformTweens::Scale(t, 1.f, 0.7f * duration).SetEase(Ease::InQuad).SetLink(t->gameObject());
      });
}

// ---- flights ----

namespace {

// Under instant play a flight only calls back.
bool SkippedUnderInstantPlay(const FlyToUIAnimations::Callback& onComplete) {
  // Callers test this before anything else, so under instant play neither template, screen nor
  // camera is needed. The callback then runs inside the call, before the flight method returns.
  if (!Grid::LevelView::InstantPlay) return false;
  if (onComplete) onComplete();
  return true;
}

}  // namespace

// `start` is already a screen point. The fly scale is set before the pulse, which grows from it.
engine::Transform* FlyToUIAnimations::Launch(const engine::GameObject* prefab, Vector3 start, float duration) {
  engine::Transform* t = Spawn(prefab);
  t->SetPosition(start);
  SetFlyUIScale(t);
  SetFlyUIScaleEffect(t, duration);
  return t;
}

void FlyToUIAnimations::FlyToUI(const engine::GameObject* prefab, Vector3 startPosWorld, engine::Transform* target,
                                Callback onComplete) {
  if (SkippedUnderInstantPlay(onComplete)) return;
  // Only the start needs converting: the target's position is used as a screen point as it is.
  const Vector3 s = ScreenPoint(startPosWorld);
  // Taken once: a target that moves during the flight is not followed.
  const Vector3 e = target->position();
  const float d = UITool::GetMoveDurationWithConstantSpeed(s, e);
  engine::Transform* t = Launch(prefab, s, d);
  // Separate easings for y and x curve the path: at half time y has covered 75 percent of its way
  // and x 50 percent.
  engine::TransformTweens::MoveY(t, e.y, d).SetEase(Ease::OutQuad).SetLink(t->gameObject());
  // Both tweens last d, so the completion hangs on this one alone and runs once.
  engine::TransformTweens::MoveX(t, e.x, d)
      .SetEase(Ease::InOutQuad)
      .SetLink(t->gameObject())
      .OnComplete(ArrivalThenShrink(t, std::move(onComplete)));
}

void FlyToUIAnimations::FlyToUIWithPath(const engine::GameObject* prefab, Vector3 startPosWorld,
                                        engine::Transform* target, Callback onComplete) {
  if (SkippedUnderInstantPlay(onComplete)) return;
  const Vector3 s = ScreenPoint(startPosWorld);
  const Vector3 e = target->position();
  const float d = UITool::GetMoveDurationWithConstantSpeed(s, e);
  // The instant play test took the callback by const reference, so it is still whole and can be
  // moved on here.
  UITool::FlyUIWithPath(Launch(prefab, s, d), s, e, d, std::move(onComplete));
}

void FlyToUIAnimations::FlyToWorldWithPath(const engine::GameObject* prefab, Vector3 startPosWorld,
                                           Vector3 endPosWorld, Callback onComplete) {
  if (SkippedUnderInstantPlay(onComplete)) return;
  const Vector3 s = ScreenPoint(startPosWorld);
  // Both ends are converted once at launch, so a camera that moves during the flight does not
  // shift them.
  const Vector3 e = ScreenPoint(endPosWorld);
  const float d = UITool::GetMoveDurationWithConstantSpeed(s, e);
  UITool::FlyUIWithPath(Launch(prefab, s, d), s, e, d, std::move(onComplete));
}

void FlyToUIAnimations::FlyToUIWithCurve(const engine::GameObject* prefab, Vector3 startPosWorld,
                                         engine::Transform* target, const engine::Curve& curve, Callback onComplete) {
  if (SkippedUnderInstantPlay(onComplete)) return;
  const Vector3 s = ScreenPoint(startPosWorld);
  const Vector3 e = target->position();
  const float d = UITool::GetMoveDurationWithConstantSpeed(s, e);
  UITool::FlyWithCurve(Launch(prefab, s, d), s, e, d, curve, std::move(onComplete));
}

void FlyToUIAnimations::FlyWithCurve(const engine::GameObject* prefab, Vector3 startPosWorld, Vector3 endPosWorld,
                                     const engine::Curve& curve, Callback onComplete) {
  if (SkippedUnderInstantPlay(onComplete)) return;
  const Vector3 s = ScreenPoint(startPosWorld);
  const Vector3 e = ScreenPoint(endPosWorld);
  // Gates on the board are reached more slowly than goal tiles.
  const float d = 1.5f * UITool::GetMoveDurationWithConstantSpeed(s, e);
  UITool::FlyWithCurve(Launch(prefab, s, d), s, e, d, curve, std::move(onComplete));
}

void FlyToUIAnimations::TweenTheEmission(const engine::GameObject* prefab, const engine::GameObject* uiFX,
                                         Vector3 startPosWorld, engine::Transform* target, const engine::Curve& curve,
                                         float startScale, Callback onComplete) {
  engine::Transform* t = Spawn(prefab);
  const Vector3 from = ScreenPoint(startPosWorld);
  // One unit up in the world, so the rise in screen points depends on the camera's zoom.
  const Vector3 p1 = ScreenPoint(startPosWorld + Vector3(0.f, 1.f, 0.f));
  const Vector3 p3 = target->position();
  // The arc's control point lies 90 towards the middle of the screen and 50 below p1, but not
  // under 150. On a 1080 wide screen, p1 at (300, 180) gives (390, 150). The random shift below
  // then moves it by up to 150 in some direction, so its height can still end up under 150.
  Vector3 p2(p1.x <= static_cast<float>(engine::Screen::width()) * 0.5f ? p1.x + 90.f : p1.x - 90.f,
             std::max(p1.y - 50.f, 150.f), p3.z);
  const engine::Vector2 u = engine::Random::insideUnitCircle();
  p2.x += 150.f * u.x;
  p2.y += 150.f * u.y;
  // Measured from the top of the rise, since the arc starts there.
  const float duration = UITool::GetMoveDurationWithConstantSpeed(p1, p3);

  SetFlyUIScale(t);
  // The fly scale is read back before startScale replaces it, as the rise ends at 80 percent of
  // it: a fly scale of 1 and a startScale of 0.2 grow from 0.2 to 0.8.
  const Vector3 s = t->localScale();
  t->SetLocalScale(Vector3::one * startScale);
  engine::TransformTweens::Scale(t, s * 0.8f, EMISSION_RISE_TIME).SetEase(Ease::InQuad);
  t->SetPosition(from);

  engine::Ref<engine::Transform> ref(t);
  // The cast only serves to build the reference; the template is read back through a const
  // pointer.
  engine::Ref<engine::GameObject> fxTemplate(const_cast<engine::GameObject*>(uiFX));
  // Copied because the arc starts long after this call returns, when the caller's curve may be
  // gone.
  auto arc = std::make_shared<engine::Curve>(curve);
  // The points are captured by value, and the lambda is mutable so that onComplete can be moved on
  // to the end of the arc.
  engine::TransformTweens::Move(t, p1, EMISSION_RISE_TIME)
      .SetEase(Ease::OutQuad)
      .OnComplete([ref, fxTemplate, arc, p1, p2, p3, duration, onComplete = std::move(onComplete)]() mutable {
        engine::Transform* flying = ref.Get();
        // If the visual is gone after the rise, the flight ends here and onComplete is not called.
        if (!flying) return;
        if (const engine::GameObject* fx = fxTemplate.Get()) {
          engine::GameObject* burst = engine::Instantiate(fx, IngameRect());
          burst->transform()->SetPosition(flying->position());
          // Puts the burst behind the other children of the screen, the flying visual included.
          burst->transform()->SetAsFirstSibling();
          for (engine::ParticleSystem* ps : burst->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play(false);
          // The burst has its own 3 s lifetime and does not wait for the flight.
          engine::Destroy(burst, EMISSION_FX_LIFETIME);
        }
        // Scales relative to the current size: 0.8 goes to 1.12 in 0.1 s and returns in 0.2 s,
        // well before the 0.6 s delay of the arc is over.
        const Vector3 c = flying->localScale();
        engine::TransformTweens::Scale(flying, c * PULSE_SCALE, 0.1f)
            .SetEase(Ease::InQuad)
            .OnComplete([ref, c] {
              if (engine::Transform* back = ref.Get())
                engine::TransformTweens::Scale(back, c, 0.2f).SetEase(Ease::OutBack);
            });
        // With a duration of 1 s the arc starts 0.9 s after the call and arrives at 1.6 s.
        engine::TweenManager::Value(0.f, 1.f, 0.7f * duration,
                                    [ref, p1, p2, p3](float v) {
                                      // Curve is this class's Bezier function here, not
                                      // engine::Curve; the caller's curve is the easing that
                                      // shapes v.
                                      if (engine::Transform* moving = ref.Get()) moving->SetPosition(Curve(v, p1, p2, p3));
                                    })
            .SetDelay(EMISSION_ARC_DELAY)
            .SetEase(arc)
            .OnComplete(ArrivalThenShrink(flying, std::move(onComplete)));
      });
}

Vector3 FlyToUIAnimations::Curve(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
  const float u = 1.f - t;
  // Passes through p0 and p2 and is only pulled towards p1: heights 0, 100 and 0 give 50 at t 0.5.
  return p0 * (u * u) + p1 * (2.f * u * t) + p2 * (t * t);
}

// ---- popping texts ----

void FlyToUIAnimations::ShowPoppingText(int amount, engine::Sprite* sprite, Vector3 worldPos) {
  // Tested in this overload only; the one taking a string looks just at whether a level is
  // playing.
  if (Grid::LevelView::InstantPlay) return;
  ShowPoppingText(engine::Format("+{0}", amount), sprite, worldPos, Vector3(0.f, 50.f, 0.f));
}

void FlyToUIAnimations::ShowPoppingText(const std::string& text, engine::Sprite* sprite, Vector3 worldPos,
                                        Vector3 screenOffset) {
  Grid::LevelView* board = GameLevelView();
  // Comes before the template check, so a missing template throws only while a level is playing.
  if (!board || !board->IsPlaying()) return;
  if (!_poppingTextTemplate) throw std::runtime_error("There is no popping text template");
  PoppingText* popping = engine::Instantiate(_poppingTextTemplate.Get(), _poppingTextRoot.Get());
  // The offset is added after the conversion, so it stays the same on screen at every zoom.
  popping->transform()->SetPosition(ScreenPoint(worldPos) + screenOffset);
  popping->Show(text, sprite);
}

void FlyToUIAnimations::ShowPoppingMessage(const std::string& message) {
  // Nothing returns earlier here, so a missing template throws even when no level is playing.
  if (!_poppingMessageTemplate) throw std::runtime_error("There is no popping message template");
  PoppingText* popping = engine::Instantiate(_poppingMessageTemplate.Get(), _poppingTextRoot.Get());
  popping->Show(message, nullptr);
}

}  // namespace UI
