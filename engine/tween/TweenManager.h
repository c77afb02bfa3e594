#pragma once
// Makes and runs every tween. Tweens advance once a frame, in the frame's tween
// phase (after routines, before LateUpdate); the manager hooks itself into the frame
// loop the first time it is used. Tests without the loop call Update directly.
//
// Creating and killing tweens from inside tween callbacks is safe: a tween made
// during an update starts with the next one.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

class TweenManager {
 public:
  static constexpr int DEFAULT_TWEEN_CAPACITY = 200;
  static constexpr int DEFAULT_SEQUENCE_CAPACITY = 50;

  // A tween of any value through a getter and a setter; the value type is the getter's.
  template <class Getter, class Setter, class V>
  static Tween To(Getter getter, Setter setter, const V& endValue, float duration) {
    using T = std::decay_t<std::invoke_result_t<Getter&>>;
    auto plugin = std::make_unique<ValuePlugin<T>>(std::function<T()>(std::move(getter)),
                                                   std::function<void(T)>(std::move(setter)),
                                                   static_cast<T>(endValue));
    return CreateTween(std::move(plugin), duration);
  }

  // The same on an engine object: the object is the tween's target, and the tween stops
  // quietly once the object is destroyed.
  template <class Getter, class Setter, class V>
  static Tween ToOn(const Object* object, Getter getter, Setter setter, const V& endValue, float duration) {
    using T = std::decay_t<std::invoke_result_t<Getter&>>;
    auto plugin = std::make_unique<ObjectValuePlugin<T>>(object, std::function<T()>(std::move(getter)),
                                                         std::function<void(T)>(std::move(setter)),
                                                         static_cast<T>(endValue));
    return CreateTween(std::move(plugin), duration).SetTarget(object);
  }

  // A value from one number to another, handed to onValue at every step.
  static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
  template <class T>
    requires(!std::is_arithmetic_v<T>)
  static Tween Value(const T& from, const T& to, float duration, std::type_identity_t<std::function<void(T)>> onValue) {
    auto value = std::make_shared<T>(from);
    return To([value] { return *value; },
              [value, onValue = std::move(onValue)](T v) {
                *value = v;
                if (onValue) onValue(v);
              },
              to, duration);
  }

  // Tweens another tween's time scale (the other tween is this tween's target).
  static Tween TimeScaleTo(const TweenBase& tween, float endValue, float duration);

  static Sequence CreateSequence();

  // Calls back after delay seconds, on real time by default or on game time.
  static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

  // Each returns how many tweens it reached. Tweens inside sequences are reached through their sequence.
  static int KillById(const std::string& id, bool complete = false);
  static int KillByTarget(const void* target, bool complete = false);
  static int KillAll(bool complete = false);
  static int CompleteById(const std::string& id, bool withCallbacks = true);
  static int CompleteByTarget(const void* target, bool withCallbacks = true);
  static int CompleteAll(bool withCallbacks = true);
  static bool IsTweening(const void* target);
  // Some tween with this id has not completed yet (delayed calls waiting included).
  static bool IsTweeningId(const std::string& id);

  // Room for this many live tweens and sequences. Going past it still works: the room
  // grows and a warning is logged.
  static void SetCapacity(int tweens, int sequences);
  static int tweenCapacity();
  static int sequenceCapacity();
  static int ActiveTweens();     // live tweens, nested ones included
  static int ActiveSequences();

  // One step of every playing tween: game time and real time in seconds.
  static void Update(float deltaTime, float unscaledDeltaTime);
  // Kills everything without callbacks and forgets the frame hook (for tests).
  static void Reset();

  // For the shortcuts: a tween around a plugin.
  static Tween CreateTween(std::unique_ptr<TweenPlugin> plugin, float duration);
  // A random source for shakes: seeded, so runs repeat.
  static uint32_t NextRandom();
};

}  // namespace engine
