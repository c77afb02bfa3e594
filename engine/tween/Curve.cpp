/*
 * Keeps keyframes sorted by time and interpolates between neighbours with a cubic Hermite spline.
 * The constructor's sort and AddKey's ordered insert maintain that order, which the binary
 * searches rely on. Outside the key range the curve holds its first or last value.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

Curve::Curve(std::initializer_list<Keyframe> keys) : Curve(std::vector<Keyframe>(keys)) {}

Curve::Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
  std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return Curve({Keyframe(timeStart, valueStart)});
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  // From (0, 0) to (2, 10) both facing tangents are 5, which makes the cubic a straight line: time
  // 1 gives 5.
  return Curve({Keyframe(timeStart, valueStart, 0.f, slope), Keyframe(timeEnd, valueEnd, slope, 0.f)});
}

Curve Curve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return Curve({Keyframe(timeStart, valueStart)});
  return Curve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

Curve Curve::Constant(float timeStart, float timeEnd, float value) {
  return Curve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0.f;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *next;
  const Keyframe& k0 = *(next - 1);
  float span = k1.time - k0.time;
  if (span <= 0.f) return k1.value;
  // An infinite tangent on either side makes a step: the left value holds until the next key.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

  float s = (time - k0.time) / span;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2.f * s3 - 3.f * s2 + 1.f;
  float h10 = s3 - 2.f * s2 + s;
  float h01 = -2.f * s3 + 3.f * s2;
  float h11 = s3 - s2;
  // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span.
  return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

int Curve::AddKey(const Keyframe& key) {
  auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (at != _keys.end() && at->time == key.time) {
    *at = key;
  } else {
    at = _keys.insert(at, key);
  }
  return static_cast<int>(at - _keys.begin());
}

void Curve::RemoveKey(int index) {
  if (index < 0 || index >= length()) throw std::out_of_range("Curve key index out of range");
  _keys.erase(_keys.begin() + index);
}

// The key's index may change: with keys at 0, 1 and 2, moving index 0 to time 3 puts it at index
// 2. Landing on another key's time replaces that key. A bad index throws before anything changes.
void Curve::MoveKey(int index, const Keyframe& key) {
  RemoveKey(index);
  AddKey(key);
}

}  // namespace engine
