/*
 * Schedules coroutines that belong to components. Starting one creates a shared state, runs the
 * coroutine to its first wait and keeps the state in a single list; each awaitable only records in
 * that state what it waits for. The two phase functions walk the list once per call and resume
 * what is ready, then wake routines waiting on others and drop ended entries. Nested routines
 * share the state of the outermost one, so a whole chain waits, fails and stops as one. A frame is
 * not destroyed while it is executing.
 */
#include "engine/Routine.h"

#include <stdexcept>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

enum class RoutineWait { None, NextFrame, Seconds, RealSeconds, Until, While, EndOfFrame, Routine };

struct RoutineState {
  Routine::Handle root;
  std::coroutine_handle<> current;  // the innermost routine, resumed next
  Component* owner = nullptr;
  std::shared_ptr<ObjectLife> ownerLife;
  RoutineWait wait = RoutineWait::None;
  double until = 0.0;
  std::function<bool()> condition;
  std::shared_ptr<RoutineState> target;
  // Frame number at the last wait; the frame phase resumes the routine only once the frame count
  // is larger.
  int suspendFrame = 0;
  int suspendEndPhase = 0;
  bool running = false;
  bool ended = false;    // finished, failed or stopped
  bool released = false; // owner's count already lowered
  std::exception_ptr error;

  RoutineState() = default;
  RoutineState(const RoutineState&) = delete;
  RoutineState& operator=(const RoutineState&) = delete;
  ~RoutineState() {
    if (root) root.destroy();
  }
};

namespace {

constexpr double TIME_EPSILON = 1e-5;

struct RunnerState {
  std::vector<std::shared_ptr<RoutineState>> routines;
  int endPhase = 0;
};

RunnerState& R() {
  static RunnerState state;
  return state;
}

std::string OwnerName(const RoutineState& s) {
  if (s.ownerLife && s.ownerLife->alive && s.owner && s.owner->gameObject()) return s.owner->gameObject()->name;
  return "?";
}

// Lowers the owner's count once, however often End runs for the same state. The life record is
// tested before the owner pointer is used, since the component may already be gone.
void ReleaseOwner(RoutineState& s) {
  if (s.released) return;
  s.released = true;
  if (s.ownerLife && s.ownerLife->alive && s.owner) --s.owner->State().routineCount;
}

void DestroyFrames(RoutineState& s) {
  if (s.running || !s.root) return;  // a running routine is destroyed when it suspends
  Routine::Handle root = s.root;
  // Both handles are cleared before the destroy, because destructors in the frame can call back
  // into Stop or End and must find nothing left to destroy.
  s.root = nullptr;
  s.current = nullptr;
  root.destroy();
}

void End(RoutineState& s) {
  s.ended = true;
  ReleaseOwner(s);
  DestroyFrames(s);
}

void Resume(const std::shared_ptr<RoutineState>& sp) {
  RoutineState& s = *sp;
  if (s.ended || !s.current) return;
  s.running = true;
  // The old wait is cleared before resuming, since the coroutine records its next wait during
  // resume(). Clearing afterwards would wipe that new wait.
  s.wait = RoutineWait::None;
  s.condition = nullptr;
  s.target = nullptr;
  s.current.resume();
  s.running = false;
  if (s.error) {
    try {
      std::rethrow_exception(s.error);
    } catch (const std::exception& ex) {
      Log::Error("Exception in routine of '" + OwnerName(s) + "': " + ex.what());
    } catch (...) {
      Log::Error("Exception in routine of '" + OwnerName(s) + "': unknown error");
    }
    s.error = nullptr;
    End(s);
  } else if (s.ended || (s.root && s.root.done())) {
    // A routine that stops itself reaches End while running is true, which marks it ended but
    // leaves its frames. This second End, with running now false, destroys them.
    End(s);
  }
}

RoutineState& StateOf(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  if (!s) throw std::logic_error("A routine must be started with StartRoutine before it waits");
  return *s;
}

void Suspend(Routine::Handle h, RoutineWait wait) {
  RoutineState& s = StateOf(h);
  s.wait = wait;
  s.suspendFrame = Time::frameCount();
}

bool Live(const RoutineState& s) {
  if (s.ended) return false;
  return true;
}

// Resumes routines waiting on a routine that has ended; loops because those may end too.
void ResumeHandleWaiters() {
  auto& r = R();
  bool progress = true;
  while (progress) {
    progress = false;
    for (std::size_t i = 0; i < r.routines.size(); ++i) {
      std::shared_ptr<RoutineState> s = r.routines[i];
      if (!Live(*s) || s->running || s->wait != RoutineWait::Routine) continue;
      // A waiter with no target counts as ready; otherwise the target must have ended, whether by
      // finishing, failing or being stopped.
      if (s->target && !s->target->ended) continue;
      Resume(s);
      progress = true;
    }
  }
}

void CompactRoutines() {
  std::erase_if(R().routines, [](const std::shared_ptr<RoutineState>& s) { return s->ended && !s->running; });
}

bool CheckCondition(RoutineState& s, bool wanted) {
  try {
    return s.condition && s.condition() == wanted;
  } catch (const std::exception& ex) {
    Log::Error("Exception in routine condition of '" + OwnerName(s) + "': " + ex.what());
  } catch (...) {
    Log::Error("Exception in routine condition of '" + OwnerName(s) + "': unknown error");
  }
  // A condition that throws ends its routine, so the caller must test ended again before it
  // resumes anything.
  End(s);
  return false;
}

bool ReadyInFramePhase(RoutineState& s, int frame) {
  if (s.wait == RoutineWait::EndOfFrame || s.wait == RoutineWait::Routine) return false;
  if (frame <= s.suspendFrame) return false;
  switch (s.wait) {
    case RoutineWait::Seconds:
      // The small tolerance absorbs rounding in summed frame times: with until at 2.0, a clock of
      // 1.999995 already counts as reached.
      return Time::timeAsDouble() + TIME_EPSILON >= s.until;
    case RoutineWait::RealSeconds:
      return Time::unscaledTimeAsDouble() + TIME_EPSILON >= s.until;
    case RoutineWait::Until:
      return CheckCondition(s, true);
    case RoutineWait::While:
      return CheckCondition(s, false);
    default:
      return true;  // NextFrame, or a foreign awaitable
  }
}

}  // namespace

// ---- Routine ----

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = other._handle;
    other._handle = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

void Routine::promise_type::unhandled_exception() {
  // Without a state there is no scheduler to report to, so the exception leaves through whoever
  // resumed the coroutine. Otherwise it is stored, and Resume logs it once control is back.
  if (!state) throw;
  state->error = std::current_exception();
}

// A nested routine that ends normally hands control straight to its parent within the same Resume
// call. After an error the parent is not resumed: the no-op handle returns to Resume, which ends
// the whole chain, so a parent cannot catch an exception from a routine it awaits.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& p = finished.promise();
  if (p.continuation && p.state && !p.state->error) {
    p.state->current = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

// Runs the child at once under the parent's state. current moves to the child so that later
// resumes go to the innermost frame, and moves back in the final awaiter. The child's frame still
// belongs to the Routine object being awaited.
std::coroutine_handle<> Routine::await_suspend(Handle parent) {
  RoutineState& s = StateOf(parent);
  _handle.promise().state = &s;
  _handle.promise().continuation = parent;
  s.current = _handle;
  return _handle;
}

// ---- RoutineHandle ----

bool RoutineHandle::IsRunning() const { return _state && !_state->ended; }

void RoutineHandle::Stop() {
  if (!_state || _state->ended) return;
  End(*_state);
}

bool RoutineHandle::Awaiter::await_ready() const noexcept { return !target || target->ended; }

void RoutineHandle::Awaiter::await_suspend(Routine::Handle waiting) {
  Suspend(waiting, RoutineWait::Routine);
  StateOf(waiting).target = target;
}

// ---- awaitables ----

void NextFrame::await_suspend(Routine::Handle h) const { Suspend(h, RoutineWait::NextFrame); }

void WaitSeconds::await_suspend(Routine::Handle h) const {
  Suspend(h, RoutineWait::Seconds);
  StateOf(h).until = Time::timeAsDouble() + static_cast<double>(seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  Suspend(h, RoutineWait::RealSeconds);
  StateOf(h).until = Time::unscaledTimeAsDouble() + static_cast<double>(seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  Suspend(h, RoutineWait::Until);
  StateOf(h).condition = condition;
}

void WaitWhile::await_suspend(Routine::Handle h) const {
  Suspend(h, RoutineWait::While);
  StateOf(h).condition = condition;
}

void WaitEndOfFrame::await_suspend(Routine::Handle h) const {
  Suspend(h, RoutineWait::EndOfFrame);
  // The end phase raises its counter before it resumes anything. A wait begun during pass 5
  // records 5 and is skipped in that pass; one begun between passes 5 and 6 also records 5 and
  // resumes in pass 6.
  StateOf(h).suspendEndPhase = R().endPhase;
}

// ---- RoutineRunner ----

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  if (!Alive(owner) || !owner->gameObject() || owner->State().destroying || !owner->gameObject()->activeInHierarchy()) {
    std::string name = Alive(owner) && owner->gameObject() ? owner->gameObject()->name : std::string("?");
    Log::Error("Routine not started: '" + name + "' is inactive or destroyed");
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->root = routine.Release();
  // The promise needs its state before the first resume, because any wait inside the routine looks
  // it up and throws when it is null.
  state->root.promise().state = state.get();
  state->current = state->root;
  state->owner = owner;
  state->ownerLife = owner->Life();
  ++owner->State().routineCount;
  R().routines.push_back(state);
  Resume(state);
  if (state->ended) ResumeHandleWaiters();
  return RoutineHandle(state);
}

void RoutineRunner::ResumeFramePhase() {
  auto& r = R();
  const int frame = Time::frameCount();
  // The size is read before the loop, so routines appended by a resumed one are not visited here;
  // Start has already run those to their first wait.
  const std::size_t count = r.routines.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy of the pointer, not a reference: resuming may start routines and reallocate the
    // vector.
    std::shared_ptr<RoutineState> s = r.routines[i];
    if (!Live(*s) || s->running) continue;
    if (!s->ownerLife || !s->ownerLife->alive) {
      End(*s);
      continue;
    }
    if (ReadyInFramePhase(*s, frame) && !s->ended) Resume(s);
  }
  ResumeHandleWaiters();
  CompactRoutines();
}

void RoutineRunner::ResumeEndOfFramePhase() {
  auto& r = R();
  ++r.endPhase;
  const std::size_t count = r.routines.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<RoutineState> s = r.routines[i];
    if (!Live(*s) || s->running || s->wait != RoutineWait::EndOfFrame) continue;
    if (s->suspendEndPhase >= r.endPhase) continue;
    Resume(s);
  }
  ResumeHandleWaiters();
  CompactRoutines();
}

void RoutineRunner::StopOwner(const Component* owner) {
  // The count gives a quick exit for components with no routines, without walking the list.
  if (!owner || owner->State().routineCount <= 0) return;
  // Index walk: stopping runs frame destructors, which may start or stop routines.
  auto& r = R();
  for (std::size_t i = 0; i < r.routines.size(); ++i) {
    std::shared_ptr<RoutineState> s = r.routines[i];
    // Ended entries stay in the list until a later compaction, as erasing here would shift the
    // indexes of a walk in progress.
    if (s->owner == owner && !s->ended) End(*s);
  }
}

void RoutineRunner::StopAll() {
  auto& r = R();
  // The size is read again on each step, so routines started by frame destructors during the walk
  // are stopped too. One that is running now is only marked ended, and its frames go when it
  // suspends.
  for (std::size_t i = 0; i < r.routines.size(); ++i) {
    std::shared_ptr<RoutineState> s = r.routines[i];
    if (!s->ended) End(*s);
  }
  CompactRoutines();
}

int RoutineRunner::RunningCount() {
  int n = 0;
  for (auto& s : R().routines) {
    if (!s->ended) ++n;
  }
  return n;
}

}  // namespace engine
