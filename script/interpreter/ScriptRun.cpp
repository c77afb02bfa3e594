#include "script/interpreter/ScriptRun.h"

#include <pthread.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <exception>
#include <string>

#include "engine/Log.h"
#include "script/interpreter/ScriptError.h"

// g++ says __SANITIZE_ADDRESS__, clang only __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define ZIB_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZIB_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(ZIB_ADDRESS_SANITIZER)
#include <sanitizer/common_interface_defs.h>
#endif

namespace ZibScript {

namespace {

// The script stack of this thread, made on the first run and kept for the next ones.
class ScriptStack {
 public:
  ScriptStack() {
    _page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* memory = mmap(nullptr, ScriptRun::STACK_SIZE + _page, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (memory == MAP_FAILED) return;
    _base = static_cast<char*>(memory);
    // A true overflow faults on this page instead of writing over other memory.
    mprotect(_base, _page, PROT_NONE);
  }
  ScriptStack(const ScriptStack&) = delete;
  ScriptStack& operator=(const ScriptStack&) = delete;

  bool Usable() const { return _base != nullptr; }
  char* Bottom() const { return _base + _page; }
  char* Top() const { return _base + _page + ScriptRun::STACK_SIZE; }

  // After a deep run: hands back the pages below the part every run uses.
  void Release() {
    char* kept = Top() - ScriptRun::STACK_KEPT;
    madvise(Bottom(), static_cast<size_t>(kept - Bottom()), MADV_DONTNEED);
  }

  ucontext_t caller{};
  ucontext_t callee{};
  void (*body)(void*) = nullptr;
  void* argument = nullptr;
  std::exception_ptr error;
#if defined(ZIB_ADDRESS_SANITIZER)
  void* fakeStack = nullptr;
  const void* callerBottom = nullptr;
  size_t callerSize = 0;
#endif

 private:
  char* _base = nullptr;
  size_t _page = 0;
};

thread_local ScriptStack* currentStack = nullptr;

ScriptStack& StackOfThisThread() {
  // Never destroyed: hooks may still fire while the process tears down its objects.
  thread_local ScriptStack* stack = new ScriptStack();
  return *stack;
}

void Trampoline() {
  ScriptStack& stack = *currentStack;
#if defined(ZIB_ADDRESS_SANITIZER)
  __sanitizer_finish_switch_fiber(nullptr, &stack.callerBottom, &stack.callerSize);
#endif
  try {
    stack.body(stack.argument);
  } catch (...) {
    stack.error = std::current_exception();
  }
#if defined(ZIB_ADDRESS_SANITIZER)
  __sanitizer_start_switch_fiber(nullptr, stack.callerBottom, stack.callerSize);
#endif
  // Returning resumes the caller through uc_link.
}

// The low end of the stack this thread runs on now, for a run that cannot have its own.
char* LowEndOfCurrentStack() {
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return nullptr;
  void* address = nullptr;
  size_t size = 0;
  pthread_attr_getstack(&attributes, &address, &size);
  pthread_attr_destroy(&attributes);
  return static_cast<char*>(address);
}

}  // namespace

void ScriptRun::RunOutermost(void (*body)(void*), void* argument) {
  detail::RunState saved = detail::runState;
  detail::runState.active = true;
  detail::runState.steps = 0;
  detail::runState.errorLines = 0;
  detail::runState.depth = 0;
  detail::runState.deep = false;
  struct Restore {
    detail::RunState saved;
    ~Restore() { detail::runState = saved; }
  } restore{saved};

  ScriptStack& stack = StackOfThisThread();
  if (!stack.Usable()) {
    // No room for a stack of our own: the same bounds, on the stack we have.
    char* low = LowEndOfCurrentStack();
    detail::runState.bound = low ? reinterpret_cast<uintptr_t>(low) + (size_t{1} << 20) : 0;
    detail::runState.limit = detail::runState.bound;
    try {
      body(argument);
    } catch (...) {
      ReportLeftOutLines();
      throw;
    }
    ReportLeftOutLines();
    return;
  }

  detail::runState.bound = reinterpret_cast<uintptr_t>(stack.Bottom() + STACK_RESERVE);
  detail::runState.limit = reinterpret_cast<uintptr_t>(stack.Top() - STACK_KEPT);
  stack.body = body;
  stack.argument = argument;
  stack.error = nullptr;
  getcontext(&stack.callee);
  stack.callee.uc_stack.ss_sp = stack.Bottom();
  stack.callee.uc_stack.ss_size = STACK_SIZE;
  stack.callee.uc_link = &stack.caller;
  makecontext(&stack.callee, Trampoline, 0);
  ScriptStack* outer = currentStack;
  currentStack = &stack;
#if defined(ZIB_ADDRESS_SANITIZER)
  __sanitizer_start_switch_fiber(&stack.fakeStack, stack.Bottom(), STACK_SIZE);
#endif
  swapcontext(&stack.caller, &stack.callee);
#if defined(ZIB_ADDRESS_SANITIZER)
  __sanitizer_finish_switch_fiber(stack.fakeStack, nullptr, nullptr);
#endif
  currentStack = outer;
  std::exception_ptr error = std::move(stack.error);
  stack.error = nullptr;
  if (detail::runState.deep) stack.Release();
  ReportLeftOutLines();
  if (error) std::rethrow_exception(error);
}

void ScriptRun::ReportLeftOutLines() {
  if (detail::runState.errorLines <= MAX_ERROR_LINES) return;
  engine::Log::Error("Script error: " + std::to_string(detail::runState.errorLines - MAX_ERROR_LINES) +
                     " more lines of the same failure left out");
}

void ScriptRun::Deepen() {
  if (reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) < detail::runState.bound) StackExhausted();
  detail::runState.deep = true;
  detail::runState.limit = detail::runState.bound;
}

void ScriptRun::StackExhausted() {
  throw ScriptError("Script nested too deeply: the run reached the end of its stack");
}

void ScriptRun::StepsExhausted() {
  throw ScriptError("Script stopped after " + std::to_string(MAX_STEPS) + " steps: it would not end");
}

void ScriptRun::DepthExhausted() {
  throw ScriptError("Script functions nested too deeply (" + std::to_string(MAX_CALL_DEPTH) + " calls)");
}

}  // namespace ZibScript
