#pragma once
// The limits of one script run, whatever starts it (a script, a hook, an event, a callback
// from the game): the run goes on a native stack of its own, large enough for deep
// recursion, whose use is measured as the run goes; script calls nest at most
// MAX_CALL_DEPTH deep; and a run takes at most MAX_STEPS steps (loop iterations and function
// calls), so a script that never ends stops with an error and the game goes on. A run
// started from inside another (a script that makes the game run a script) is part of it:
// same stack, same budgets.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

namespace ZibScript {

namespace detail {
// The run going on on this thread, if any. Constant-initialised, so reading it costs a load.
struct RunState {
  uintptr_t limit = ~uintptr_t{0};  // frames below it ask for room; no run: every frame does
  uintptr_t bound = 0;              // below it a run fails
  uint64_t steps = 0;
  uint64_t errorLines = 0;  // "Script error at line" lines logged by the run
  int depth = 0;
  bool active = false;
  bool deep = false;  // went past the part of the stack kept between runs
};
inline thread_local RunState runState;
}  // namespace detail

class ScriptRun {
 public:
  // Deep enough for the recursion of real programs (C# runs such code 1,000 and more deep).
  static constexpr int MAX_CALL_DEPTH = 4096;
  // No configuration script, hook or event comes near: they do tens of thousands of steps at
  // most. Ten million is a fraction of a second of a loop doing nothing.
  static constexpr uint64_t MAX_STEPS = 10'000'000;
  // Address space only: pages are used as deep runs touch them.
  static constexpr size_t STACK_SIZE = size_t{256} << 20;
  // Kept free below the deepest script frame for the game code a script calls and for error
  // handling: what a main thread's whole stack usually is.
  static constexpr size_t STACK_RESERVE = size_t{8} << 20;
  // The part of the stack kept from one run to the next; a run that went deeper gives the
  // rest back when it ends.
  static constexpr size_t STACK_KEPT = size_t{16} << 20;
  // A failure logs one line per node it leaves; past this many in one run (deep recursion)
  // the rest are counted, not logged.
  static constexpr uint64_t MAX_ERROR_LINES = 200;

  // Runs `job` as a script run (see above) and gives its result; its error goes to the caller.
  template <class F>
  static auto Run(F&& job) -> decltype(job());

  static bool Active() { return detail::runState.active; }
  // True outside any run, and when the frame that asks is deep in the run's stack: then
  // Deepen() tells whether there is room left.
  static bool StackLow() { return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) < detail::runState.limit; }
  // Within a run, past the part of the stack kept between runs: fails at the stack's bound.
  static void Deepen();
  // Whether one more node error line of the run may be logged.
  static bool ErrorLine() { return ++detail::runState.errorLines <= MAX_ERROR_LINES || !detail::runState.active; }

  // One loop iteration or function call of the run.
  static void Step() {
    if (++detail::runState.steps > MAX_STEPS) StepsExhausted();
  }

  // A script function call: counted as a step, and nested at most MAX_CALL_DEPTH deep.
  class Call {
   public:
    Call() {
      if (detail::runState.depth >= MAX_CALL_DEPTH) DepthExhausted();
      ++detail::runState.depth;
      Step();
    }
    ~Call() { --detail::runState.depth; }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
  };

  [[noreturn]] static void StackExhausted();
  [[noreturn]] static void StepsExhausted();
  [[noreturn]] static void DepthExhausted();

 private:

  static void ReportLeftOutLines();
  // Runs `body(argument)` as the outermost run.
  static void RunOutermost(void (*body)(void*), void* argument);
};

template <class F>
auto ScriptRun::Run(F&& job) -> decltype(job()) {
  using R = decltype(job());
  if (detail::runState.active) return job();
  if constexpr (std::is_void_v<R>) {
    RunOutermost([](void* f) { (*static_cast<std::remove_reference_t<F>*>(f))(); }, &job);
  } else {
    struct Call {
      std::remove_reference_t<F>* job;
      std::optional<R> result;
    } call{&job, std::nullopt};
    RunOutermost([](void* c) {
      auto* self = static_cast<Call*>(c);
      self->result.emplace((*self->job)());
    }, &call);
    return std::move(*call.result);
  }
}

}  // namespace ZibScript
