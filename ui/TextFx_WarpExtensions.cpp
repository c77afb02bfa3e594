/*
 * Drives TextScale through a getter and setter that hold the raw target pointer, so the warp has
 * to stay alive while the tween runs.
 */
#include "ui/TextFx_WarpExtensions.h"

#include <stdexcept>

#include "engine/tween/TweenManager.h"
#include "ui/TextFx_Warp.h"

namespace UI {

engine::Tween TextFx_WarpExtensions::DOText(TextFx_Warp* target, float endValue, float duration) {
  if (!target) throw std::invalid_argument("Tween target is null");
  return engine::TweenManager::ToOn(
      target, [target] { return target->TextScale(); }, [target](float value) { target->SetTextScale(value); },
      endValue, duration);
}

}  // namespace UI
