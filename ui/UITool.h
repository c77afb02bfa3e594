#pragma once
// Motion helpers shared by the board's flights and the menus: the constant-speed duration,
// path and curve flights of an existing object, batch spawn-and-fly, the "+value" counter
// effect, panel slides and the currency number format. Positions are screen points (the UI
// canvas is a screen-space canvas, so a UI object's position is its screen point).

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
class TextLabel;
class Transform;
}  // namespace engine

namespace UI {

class UITool {
 public:
  using Callback = std::function<void()>;
  using ObjectCallback = std::function<void(engine::GameObject*)>;

  // Seconds of flight per canvas unit of straight-line distance.
  static inline float FlyItemsSecondsPerUnits = 0.0006f;

  // Canvas scale (in-level screen height in canvas units per screen pixel) x distance x
  // seconds per unit; the distance counts z too.
  static float GetMoveDurationWithConstantSpeed(engine::Vector3 start, engine::Vector3 end);

  // A swing out behind the start, then a Catmull-Rom path to `end`, calling back on arrival
  // and then shrinking and destroying the object. The object should already sit at `start`.
  static void FlyUIWithPath(engine::Transform* transform, engine::Vector3 start, engine::Vector3 end, float duration,
                            Callback onComplete = nullptr);
  static void FlyUIWithPath(engine::Transform* transform, engine::Vector3 start, engine::Vector3 end, float duration,
                            const engine::Curve& curve, Callback onComplete = nullptr);
  // A quadratic Bezier arc bent to a random side, eased by `curve`; then shrink and destroy.
  static void FlyWithCurve(engine::Transform* transform, engine::Vector3 start, engine::Vector3 end, float duration,
                           const engine::Curve& curve, Callback onComplete = nullptr);

  // `count` copies of `prefab` appear one after another around `start` and fly to `end`,
  // each along its own bend. onEnd runs once, at the arrival of the last one. The sequences
  // are returned so that the caller can speed them up or kill them.
  static std::vector<engine::Sequence> SpawnAndMoveObjectsToTarget(
      const engine::GameObject* prefab, engine::Vector3 start, engine::Vector3 end, engine::Transform* parent, int count,
      ObjectCallback onReachEnd, ObjectCallback onSpawn, Callback onEnd, float moveDelay, float moveDuration,
      float spawnRadius, float spawnDelay, float spawnDelayInterval);
  // The same with a component as the template; the callbacks receive the copies' components.
  template <class T>
    requires std::is_base_of_v<engine::Component, T>
  static std::vector<engine::Sequence> SpawnAndMoveObjectsToTarget(
      const T* prefab, engine::Vector3 start, engine::Vector3 end, engine::Transform* parent, int count,
      std::function<void(T*)> onReachEnd, std::function<void(T*)> onSpawn, Callback onEnd, float moveDelay,
      float moveDuration, float spawnRadius, float spawnDelay, float spawnDelayInterval) {
    auto asComponent = [](std::function<void(T*)> callback) -> ObjectCallback {
      if (!callback) return nullptr;
      return [callback = std::move(callback)](engine::GameObject* go) { callback(go->GetComponent<T>()); };
    };
    return SpawnAndMoveObjectsToTarget(prefab ? prefab->gameObject() : nullptr, start, end, parent, count,
                                       asComponent(std::move(onReachEnd)), asComponent(std::move(onSpawn)),
                                       std::move(onEnd), moveDelay, moveDuration, spawnRadius, spawnDelay,
                                       spawnDelayInterval);
  }

  // Shows "+value" on the label above `start`, then lets it rise and fade after hideDelay
  // seconds of real time. The label is disabled at the end and reused by the next call.
  static void ShowAddValueEffect(engine::TextLabel* text, engine::Vector3 start, int value, float hideDelay);

  static void EnterUIOnScreenFromTop(engine::RectTransform* rect);
  static void EnterUIOnScreenFromBottom(engine::RectTransform* rect);
  static void ExitUIOnScreenFromTop(engine::RectTransform* rect);
  static void ExitUIOnScreenFromBottom(engine::RectTransform* rect);

  // Grouped thousands with commas whatever the device's language: 1234567 gives "1,234,567".
  static std::string GetCurrencyFormatString(int currency);

 private:
  static void EnterUIOnScreen(engine::RectTransform* rect, float offset);
  static void ExitUIOnScreen(engine::RectTransform* rect, float offset);
};

}  // namespace UI
