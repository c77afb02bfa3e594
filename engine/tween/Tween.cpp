/*
 * Each call on a handle looks the core up again by index and generation, then reads a field,
 * writes a setting or hands the core to TweenRunner. The handle holds no tween state itself, so
 * copies always agree. When the lookup gives null, getters return zero, false or an empty id, and
 * the setters skip their write.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/tween/TweenRunner.h"

namespace engine {

namespace {
// id() returns a reference, so an inactive handle needs a string that outlives the call.
const std::string EMPTY;
}

TweenCore* TweenBase::Core() const { return TweenRunner::Resolve(_index, _generation); }

TweenBase TweenBase::FromCore(const TweenCore* core) {
  TweenBase handle;
  if (core && core->alive) {
    handle._index = core->index;
    handle._generation = core->generation;
  }
  return handle;
}

bool TweenBase::IsActive() const { return Core() != nullptr; }

bool TweenBase::IsPlaying() const {
  const TweenCore* core = Core();
  return core && core->playing && !core->complete;
}

bool TweenBase::IsComplete() const {
  const TweenCore* core = Core();
  return core && core->complete;
}

float TweenBase::Elapsed(bool includeLoops) const {
  const TweenCore* core = Core();
  if (!core) return 0.f;
  if (!includeLoops) return core->position;
  // A complete tween counts one loop fewer because position supplies the last one: 3 loops of 2 s
  // with position at 2 give 2 * 2 + 2 = 6. Endless loops (-1) are raised to 1 first, leaving just
  // the position.
  int loops = core->complete ? std::max(core->loops, 1) - 1 : core->completedLoops;
  return static_cast<float>(loops) * core->duration + core->position;
}

float TweenBase::Duration(bool includeLoops) const {
  const TweenCore* core = Core();
  if (!core) return 0.f;
  return includeLoops ? core->TotalDuration() : core->duration;
}

int TweenBase::CompletedLoops() const {
  const TweenCore* core = Core();
  return core ? core->completedLoops : 0;
}

float TweenBase::Delay() const {
  const TweenCore* core = Core();
  return core ? core->delay : 0.f;
}

float TweenBase::timeScale() const {
  const TweenCore* core = Core();
  return core ? core->timeScale : 0.f;
}

const std::string& TweenBase::id() const {
  const TweenCore* core = Core();
  return core ? core->id : EMPTY;
}

void TweenBase::Kill(bool complete) { TweenRunner::Kill(Core(), complete); }
void TweenBase::Complete(bool withCallbacks) { TweenRunner::Complete(Core(), withCallbacks); }

void TweenBase::Pause() {
  // A nested tween is driven by its sequence, so pausing it through its own handle is ignored;
  // Play and TogglePause follow the same rule.
  if (TweenCore* core = Core(); core && !core->parent) core->playing = false;
}

void TweenBase::Play() {
  if (TweenCore* core = Core(); core && !core->parent) core->playing = true;
}

void TweenBase::TogglePause() {
  if (TweenCore* core = Core(); core && !core->parent) core->playing = !core->playing;
}

void TweenBase::Restart(bool includeDelay) { TweenRunner::Restart(Core(), includeDelay); }
void TweenBase::Goto(float position, bool andPlay) { TweenRunner::Goto(Core(), position, andPlay); }

void TweenBase::DoSetId(std::string id) {
  if (TweenCore* core = Core()) {
    core->id = std::move(id);
    // Tells an id that was set, even to an empty string, from none at all; lookups by id test this
    // flag.
    core->hasId = true;
  }
}

void TweenBase::DoSetTarget(const void* target) {
  if (TweenCore* core = Core()) TweenRunner::SetTarget(core, target);
}

void TweenBase::DoSetLink(GameObject* gameObject, LinkBehaviour behaviour) {
  if (TweenCore* core = Core()) TweenRunner::SetLink(core, gameObject, behaviour);
}

void TweenBase::DoSetEase(Ease ease, float overshootOrAmplitude, float period) {
  if (TweenCore* core = Core()) {
    core->ease = ease;
    core->easeParam = overshootOrAmplitude;
    core->easePeriod = period;
    // EasedProgress prefers a curve over the ease, so one left from an earlier call would hide
    // this setting.
    core->curve.reset();
  }
}

void TweenBase::DoSetEase(std::shared_ptr<const Curve> curve) {
  // The ease fields stay as they were, so a null curve falls back to them.
  if (TweenCore* core = Core()) core->curve = std::move(curve);
}

void TweenBase::DoSetDelay(float delay) {
  if (TweenCore* core = Core()) {
    core->delay = std::max(delay, 0.f);
    if (!core->started) core->delayDone = false;
  }
}

void TweenBase::DoSetLoops(int loops, LoopType loopType) {
  if (TweenCore* core = Core()) {
    // Any negative count becomes -1, the endless mark, and 0 becomes 1: -5 gives -1, 0 gives 1, 3
    // stays 3.
    core->loops = loops < 0 ? -1 : std::max(loops, 1);
    core->loopType = loopType;
  }
}

void TweenBase::DoSetRelative(bool relative) {
  // Sequences and delayed calls have no plugin and ignore this. ValuePlugin reads the flag when it
  // fixes start and end, so a change after From or after the start has no effect on them.
  if (TweenCore* core = Core(); core && core->plugin) core->plugin->SetRelative(relative);
}

void TweenBase::DoSetUpdate(bool ignoreTimeScale) {
  if (TweenCore* core = Core()) core->ignoreTimeScale = ignoreTimeScale;
}

void TweenBase::DoSetAutoKill(bool autoKill) {
  if (TweenCore* core = Core()) core->autoKill = autoKill;
}

void TweenBase::DoSetTimeScale(float timeScale) {
  if (TweenCore* core = Core()) core->timeScale = timeScale;
}

void TweenBase::DoSetCallback(int which, std::function<void()> callback) {
  TweenCore* core = Core();
  if (!core) return;
  // The numbers must match those passed by the On... methods in TweenSettings; OnKill's 4 lands in
  // the default.
  switch (which) {
    case 0: core->onStart = std::move(callback); break;
    case 1: core->onUpdate = std::move(callback); break;
    case 2: core->onStepComplete = std::move(callback); break;
    case 3: core->onComplete = std::move(callback); break;
    default: core->onKill = std::move(callback); break;
  }
}

void TweenBase::DoFrom() {
  if (TweenCore* core = Core(); core && core->plugin) core->plugin->MakeFrom();
}

void TweenBase::DoFromValue(const void* value, const std::type_info& type) {
  TweenCore* core = Core();
  if (!core || !core->plugin) return;
  // ValuePlugin wants exactly its own type, so a Vector2 start on a Vector3 tween throws. An
  // inactive handle has returned before this check.
  if (!core->plugin->SetFromValue(value, type)) throw std::invalid_argument("Tween start value has the wrong type");
}

void TweenBase::DoFromNumber(double value) {
  TweenCore* core = Core();
  if (!core || !core->plugin) return;
  // Numeric and vector plugins accept a number; a Quaternion one refuses it and ends up here.
  if (!core->plugin->SetFromNumber(value)) throw std::invalid_argument("Tween start value has the wrong type");
}

}  // namespace engine
