#pragma once
// How a tween turns its eased progress into a value: the plugin reads the start value
// when the tween starts and writes the value at every step. ValuePlugin covers any
// type with a getter and a setter; transform shortcuts add their own.

#include <cmath>
#include <functional>
#include <typeinfo>
#include <type_traits>

#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/Vector.h"

namespace engine {

// Interpolation rules per value type: numbers and vectors by their operators,
// integers rounded, rotations by spherical interpolation.
template <class T>
struct TweenValueTraits {
  static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
  static T Add(const T& a, const T& b) { return a + b; }
  static T Diff(const T& from, const T& to) { return to - from; }
  static T Repeat(const T& change, int times) { return change * static_cast<float>(times); }
};

template <>
struct TweenValueTraits<int> {
  static int Lerp(int a, int b, float t) {
    // Halves to even, as Mathf::RoundToInt does.
    return static_cast<int>(std::nearbyint(static_cast<double>(a) + static_cast<double>(b - a) * t));
  }
  static int Add(int a, int b) { return a + b; }
  static int Diff(int from, int to) { return to - from; }
  static int Repeat(int change, int times) { return change * times; }
};

template <>
struct TweenValueTraits<double> {
  static double Lerp(double a, double b, float t) { return a + (b - a) * static_cast<double>(t); }
  static double Add(double a, double b) { return a + b; }
  static double Diff(double from, double to) { return to - from; }
  static double Repeat(double change, int times) { return change * times; }
};

template <>
struct TweenValueTraits<Quaternion> {
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }
  static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
  static Quaternion Diff(const Quaternion& from, const Quaternion& to) { return Quaternion::Inverse(from) * to; }
  static Quaternion Repeat(const Quaternion& change, int times) {
    Quaternion result = Quaternion::identity;
    for (int i = 0; i < times; ++i) result = result * change;
    return result;
  }
};

class TweenPlugin {
 public:
  virtual ~TweenPlugin() = default;
  // Reads what the tween starts from; called once, when the tween first plays.
  virtual void Startup() = 0;
  // Writes the value at eased progress t; loop is the loop index for incremental loops, else 0.
  virtual void Apply(float t, int loop) = 0;
  // True once the object the setter writes to is gone; the tween is then killed quietly.
  virtual bool TargetGone() const { return false; }
  virtual void SetRelative(bool relative) { (void)relative; }
  // From(): the given value becomes the start, the current value the end; set at once.
  virtual void MakeFrom() {}
  // From(value): an explicit start value of the plugin's own type (or a number for numeric plugins).
  virtual bool SetFromValue(const void* value, const std::type_info& type) {
    (void)value;
    (void)type;
    return false;
  }
  virtual bool SetFromNumber(double value) {
    (void)value;
    return false;
  }
};

template <class T>
class ValuePlugin : public TweenPlugin {
 public:
  using Traits = TweenValueTraits<T>;

  ValuePlugin(std::function<T()> getter, std::function<void(T)> setter, T endValue)
      : _getter(std::move(getter)), _setter(std::move(setter)), _given(endValue) {}

  void Startup() override {
    if (!_fixed) {
      _start = _getter ? _getter() : T{};
      _end = _relative ? Traits::Add(_start, _given) : _given;
      _fixed = true;
    }
    _change = Traits::Diff(_start, _end);
  }

  void Apply(float t, int loop) override {
    if (!_setter) return;
    if (loop == 0) {
      _setter(Traits::Lerp(_start, _end, t));
    } else {
      T offset = Traits::Repeat(_change, loop);
      _setter(Traits::Lerp(Traits::Add(_start, offset), Traits::Add(_end, offset), t));
    }
  }

  void SetRelative(bool relative) override { _relative = relative; }

  void MakeFrom() override {
    T current = _getter ? _getter() : T{};
    _end = current;
    _start = _relative ? Traits::Add(current, _given) : _given;
    Fix();
  }

  bool SetFromValue(const void* value, const std::type_info& type) override {
    if (type != typeid(T)) return false;
    SetStart(*static_cast<const T*>(value));
    return true;
  }

  bool SetFromNumber(double value) override {
    if constexpr (std::is_same_v<T, int>) {
      SetStart(static_cast<int>(std::nearbyint(value)));
      return true;
    } else if constexpr (std::is_arithmetic_v<T>) {
      SetStart(static_cast<T>(value));
      return true;
    } else if constexpr (std::is_same_v<T, Vector2>) {
      // One number for a vector: that number on every axis, as a uniform scale.
      const float f = static_cast<float>(value);
      SetStart(Vector2(f, f));
      return true;
    } else if constexpr (std::is_same_v<T, Vector3>) {
      const float f = static_cast<float>(value);
      SetStart(Vector3(f, f, f));
      return true;
    } else if constexpr (std::is_same_v<T, Vector4>) {
      const float f = static_cast<float>(value);
      SetStart(Vector4(f, f, f, f));
      return true;
    } else {
      (void)value;
      return false;
    }
  }

 private:
  void SetStart(const T& start) {
    _start = start;
    _end = _relative ? Traits::Add(_getter ? _getter() : T{}, _given) : _given;
    Fix();
  }
  void Fix() {
    _fixed = true;
    _change = Traits::Diff(_start, _end);
    if (_setter) _setter(_start);
  }

  std::function<T()> _getter;
  std::function<void(T)> _setter;
  T _given{};
  T _start{};
  T _end{};
  T _change{};
  bool _relative = false;
  bool _fixed = false;  // start and end known (a "from" tween fixes them when it is made)
};

// A value tween that writes into an engine object (transform, renderer, graphic, material)
// and stops writing once that object is gone.
template <class T>
class ObjectValuePlugin : public ValuePlugin<T> {
 public:
  ObjectValuePlugin(const Object* object, std::function<T()> getter, std::function<void(T)> setter, T end)
      : ValuePlugin<T>(std::move(getter), std::move(setter), end), _object(object) {}
  bool TargetGone() const override { return !_object; }
  void Startup() override {
    if (_object) ValuePlugin<T>::Startup();
  }
  void Apply(float t, int loop) override {
    if (_object) ValuePlugin<T>::Apply(t, loop);
  }

 private:
  Ref<const Object> _object;
};

}  // namespace engine
