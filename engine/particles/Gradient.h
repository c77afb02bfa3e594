#pragma once
// A colour over a 0..1 time: colour keys and alpha keys, blended linearly, flat outside.

#include <vector>

#include "engine/Color.h"

namespace engine {

class Gradient {
 public:
  struct ColorKey {
    Color color;
    float time = 0.f;
  };
  struct AlphaKey {
    float alpha = 1.f;
    float time = 0.f;
  };

  Gradient() = default;
  // From one colour (alpha included) to another over the whole range.
  static Gradient FromTo(const Color& start, const Color& end);

  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;

  // White and opaque where no key says otherwise.
  Color Evaluate(float time) const;
};

}  // namespace engine
