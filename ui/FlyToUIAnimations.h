#pragma once
// The interface's flights for the board: a visual spawned from a template under the in-level
// screen flies from a world point to a UI target (or to another world point) at constant
// speed, calls back on arrival, then shrinks and is destroyed. Under the board's instant play
// nothing is spawned and only the callback runs (the emission flight excepted). Also the
// popping texts over the board and the popping messages. Sits on the UI controller's object.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Curve.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

namespace UI {

class PoppingText;

class FlyToUIAnimations : public engine::Component {
  ENGINE_COMPONENT(FlyToUIAnimations)
  friend class FlyToUITemplates;

 public:
  using Callback = std::function<void()>;

  // The flights' own scale: in-level screen height / camera orthographic size x this.
  static constexpr float FLY_SCALE_FACTOR = 0.0052f;

  FlyToUIAnimations() = default;
  FlyToUIAnimations(const FlyToUIAnimations& other) = default;
  ~FlyToUIAnimations() override = default;

  static FlyToUIAnimations* Instance();

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Straight: y out-quad and x in-out-quad over the constant-speed duration.
  static void FlyToUI(const engine::GameObject* prefab, engine::Vector3 startPosWorld, engine::Transform* target,
                      Callback onComplete = nullptr);
  // Swings out behind the start, then a spline to the target.
  static void FlyToUIWithPath(const engine::GameObject* prefab, engine::Vector3 startPosWorld,
                              engine::Transform* target, Callback onComplete = nullptr);
  static void FlyToWorldWithPath(const engine::GameObject* prefab, engine::Vector3 startPosWorld,
                                 engine::Vector3 endPosWorld, Callback onComplete = nullptr);
  // A Bezier arc eased by `curve`; to a world point it lasts 1.5 times as long.
  static void FlyToUIWithCurve(const engine::GameObject* prefab, engine::Vector3 startPosWorld,
                               engine::Transform* target, const engine::Curve& curve, Callback onComplete = nullptr);
  static void FlyWithCurve(const engine::GameObject* prefab, engine::Vector3 startPosWorld,
                           engine::Vector3 endPosWorld, const engine::Curve& curve, Callback onComplete = nullptr);
  // An item sent out by a gameplay element: rises one world unit, bursts (uiFX), then arcs to
  // the target 0.9 s after the call. Runs under instant play too.
  static void TweenTheEmission(const engine::GameObject* prefab, const engine::GameObject* uiFX,
                               engine::Vector3 startPosWorld, engine::Transform* target, const engine::Curve& curve,
                               float startScale, Callback onComplete = nullptr);
  // The quadratic Bezier point; t is not clamped.
  static engine::Vector3 Curve(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2);

  // "+amount" over a world point; nothing under instant play or when no level is playing.
  void ShowPoppingText(int amount, engine::Sprite* sprite, engine::Vector3 worldPos);
  // Nothing when no level is playing.
  void ShowPoppingText(const std::string& text, engine::Sprite* sprite, engine::Vector3 worldPos,
                       engine::Vector3 screenOffset);
  // Shown wherever the message template places it, playing or not.
  void ShowPoppingMessage(const std::string& message);

  engine::Transform* PoppingTextRoot() const { return _poppingTextRoot.Get(); }

 private:
  static inline engine::Ref<FlyToUIAnimations> _instance;
  engine::Ref<engine::Transform> _poppingTextRoot;
  engine::Ref<PoppingText> _poppingTextTemplate;
  engine::Ref<PoppingText> _poppingMessageTemplate;

  // A copy of the template under the in-level screen at `start`, at the fly scale and pulsing.
  static engine::Transform* Launch(const engine::GameObject* prefab, engine::Vector3 start, float duration);
  static void SetFlyUIScale(engine::Transform* transform);
  static void SetFlyUIScaleEffect(engine::Transform* transform, float duration);
};

}  // namespace UI
