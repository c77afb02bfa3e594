#pragma once
// The tween of a title warp's grow-in.

#include "engine/tween/Tween.h"

namespace UI {

class TextFx_Warp;

class TextFx_WarpExtensions {
 public:
  // Tweens target's TextScale from its current value to endValue; every step warps again.
  // The warp is the tween's target. The caller adds start value, delay, ease and link.
  static engine::Tween DOText(TextFx_Warp* target, float endValue, float duration);
};

}  // namespace UI
