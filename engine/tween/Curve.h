#pragma once
// A keyframed curve: cubic Hermite segments between keys, each key with its own
// in and out slopes. Flat outside the first and last keys. Used as a tween's ease
// (progress = curve value at the elapsed fraction) and wherever a designer-shaped
// value over time is needed.

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;   // slope arriving at the key
  float outTangent = 0.f;  // slope leaving the key; an infinite slope holds the value (a step)

  Keyframe() = default;
  Keyframe(float time_, float value_, float inTangent_ = 0.f, float outTangent_ = 0.f)
      : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

class Curve {
 public:
  Curve() = default;
  Curve(std::initializer_list<Keyframe> keys);
  explicit Curve(std::vector<Keyframe> keys);

  // A straight line between two keys.
  static Curve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat at both ends: an S between two keys.
  static Curve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static Curve Constant(float timeStart, float timeEnd, float value);

  float Evaluate(float time) const;

  // Keeps keys sorted by time; a key at the time of an existing one replaces it. Returns its index.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  void RemoveKey(int index);
  void MoveKey(int index, const Keyframe& key);

  const std::vector<Keyframe>& keys() const { return _keys; }
  int length() const { return static_cast<int>(_keys.size()); }
  const Keyframe& operator[](int index) const { return _keys.at(static_cast<std::size_t>(index)); }

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace engine
