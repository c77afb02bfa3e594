/*
 * Places tweens, gaps and callbacks on a sequence core's timeline, where duration marks the
 * current end and lastItemStart the place where Join adds, and returns the handle so calls can be
 * chained.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenRunner.h"

namespace engine {

Sequence Sequence::Append(const TweenBase& tween) {
  if (TweenCore* core = Core()) TweenRunner::Insert(core, core->duration, tween.Core());
  return *this;
}

Sequence Sequence::Join(const TweenBase& tween) {
  if (TweenCore* core = Core()) TweenRunner::Insert(core, core->lastItemStart, tween.Core());
  return *this;
}

Sequence Sequence::Insert(float atPosition, const TweenBase& tween) {
  if (TweenCore* core = Core()) TweenRunner::Insert(core, atPosition, tween.Core());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
  if (TweenCore* core = Core(); core && seconds > 0.f) {
    // The gap becomes the latest item, so a following Join starts with it: 0.5 seconds added to a
    // 1 second sequence sets lastItemStart to 1 and duration to 1.5.
    core->lastItemStart = core->duration;
    core->duration += seconds;
  }
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) {
  TweenRunner::PrependInterval(Core(), seconds);
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) {
  if (TweenCore* core = Core()) TweenRunner::InsertCallback(core, core->duration, std::move(callback));
  return *this;
}

Sequence Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
  TweenRunner::InsertCallback(Core(), atPosition, std::move(callback));
  return *this;
}

}  // namespace engine
