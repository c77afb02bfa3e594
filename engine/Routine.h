#pragma once
// Routines: C++20 coroutines started on a component and resumed by the frame loop.
//
//   engine::Routine Blink() {
//     co_await engine::WaitSeconds{0.5f};   // game seconds (scaled)
//     co_await engine::NextFrame{};
//     co_await OtherRoutine();              // runs a nested routine to its end
//   }
//   RoutineHandle h = StartRoutine(Blink());
//
// A lambda's captures live in the lambda object, not in the routine, so a capturing lambda
// must go through RoutineOf, which keeps the lambda alive for as long as the routine:
//   StartRoutine(engine::RoutineOf([this, count] () -> engine::Routine { ... }));
// Parameters of a routine function are copied into the routine and are always safe.
//
// A routine runs at once up to its first wait. Waits are checked in the routine phase of
// later frames (after Update), except WaitEndOfFrame, which resumes after drawing. A wait
// never ends in the frame in which it began. Routines stop when their component's object
// is deactivated or destroyed, or through their handle; disabling the component alone
// does not stop them. Destroying a suspended routine is safe.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
struct ObjectLife;
struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;  // the routine that awaits this one, if nested

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(_handle); }
  Handle Release() {
    Handle h = _handle;
    _handle = nullptr;
    return h;
  }

  // `co_await SomeRoutine()` inside another routine: runs it now, resumes when it ends.
  bool await_ready() const noexcept { return !_handle || _handle.done(); }
  std::coroutine_handle<> await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle handle) : _handle(handle) {}
  Handle _handle;
};

// A handle to a started routine; empty when the routine could not start.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

  bool IsRunning() const;
  void Stop();
  explicit operator bool() const { return IsRunning(); }

  struct Awaiter {
    std::shared_ptr<RoutineState> target;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle waiting);
    void await_resume() const noexcept {}
  };
  // `co_await handle`: waits until that routine has ended or been stopped.
  Awaiter operator co_await() const { return Awaiter{_state}; }

  const std::shared_ptr<RoutineState>& State() const { return _state; }

 private:
  std::shared_ptr<RoutineState> _state;
};

// Resumes in the routine phase of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes once game time (scaled) has advanced by `seconds` since the wait began.
struct WaitSeconds {
  float seconds = 0.f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Like WaitSeconds on the unscaled clock.
struct WaitRealSeconds {
  float seconds = 0.f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Tests the condition once a frame, first on the next frame.
// g++ 12 can destroy a temporary awaitable twice when its lambda captures objects with
// destructors (`co_await WaitUntil{[s = std::string()] {...}}`); name the awaitable first
// (`WaitUntil wait{...}; co_await wait;`) or capture only pointers and plain values.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes after this frame's drawing (or the next frame's when already past it).
struct WaitEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Runs `fn()` (a callable returning Routine) inside a routine that owns `fn`.
template <class F>
Routine RoutineOf(F fn) {
  co_await fn();
}

// The routine scheduler, driven by Application::Step; game code uses Component::StartRoutine.
class RoutineRunner {
 public:
  static RoutineHandle Start(Component* owner, Routine routine);
  static void ResumeFramePhase();
  static void ResumeEndOfFramePhase();
  static void StopOwner(const Component* owner);
  static void StopAll();
  static int RunningCount();
};

}  // namespace engine
