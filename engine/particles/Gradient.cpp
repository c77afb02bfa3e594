/*
 * Sorts copies of the colour keys and alpha keys, samples the two lists separately and joins the
 * results, so they may differ in length and times.
 */
#include "engine/particles/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

// Keys come by value, so sorting leaves the gradient's own order alone.
template <class Key, class Value, class Get>
Value Sample(std::vector<Key> keys, float t, Value fallback, Get get) {
  if (keys.empty()) return fallback;
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  if (t <= keys.front().time) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      float span = keys[i].time - keys[i - 1].time;
      // With keys at 0.2 and 0.6, t = 0.3 gives k = 0.25.
      float k = span > 0.f ? (t - keys[i - 1].time) / span : 1.f;
      return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * k;
    }
  }
  return get(keys.back());
}

}  // namespace

Gradient Gradient::FromTo(const Color& start, const Color& end) {
  Gradient g;
  g.colorKeys = {{start, 0.f}, {end, 1.f}};
  g.alphaKeys = {{start.a, 0.f}, {end.a, 1.f}};
  return g;
}

Color Gradient::Evaluate(float time) const {
  // Alpha inside a colour key is ignored here, which is why FromTo also writes it to alphaKeys.
  Color rgb = Sample(colorKeys, time, Color::white, [](const ColorKey& k) { return k.color; });
  float a = Sample(alphaKeys, time, 1.f, [](const AlphaKey& k) { return k.alpha; });
  return {rgb.r, rgb.g, rgb.b, a};
}

}  // namespace engine
