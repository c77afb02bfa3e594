#pragma once
// The standard easing functions. Each maps a progress t in [0, 1] to an eased
// progress; Back and Elastic leave [0, 1] on the way.

#include <limits>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

class Easing {
 public:
  static constexpr Ease DEFAULT_EASE = Ease::OutQuad;
  static constexpr float DEFAULT_OVERSHOOT = 1.70158f;
  static constexpr float DEFAULT_AMPLITUDE = 1.f;

  // Marks a parameter left to the ease's own default.
  static constexpr float UNSET = std::numeric_limits<float>::quiet_NaN();

  // overshootOrAmplitude: the overshoot of Back (default 1.70158), the amplitude of Elastic
  // (default 1; below 1 counts as 1). period: Elastic's period in units of t (default 0.3, 0.45 for InOut).
  static float Evaluate(Ease ease, float t, float overshootOrAmplitude = UNSET, float period = UNSET);
};

}  // namespace engine
