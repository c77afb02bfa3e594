#include "engine/Application.h"

#include <bit>
#include <chrono>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/TestReset.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

struct Hook {
  FrameHookToken token;
  FramePhase phase;
  std::function<void()> fn;
  bool removed;
};

struct AppState {
  bool fixedStep = true;
  float step = 1.f / 60.f;
  bool haveLastFrame = false;
  Clock::time_point lastFrame;
  double fixedAccumulator = 0.0;
  bool inFrame = false;
  bool paused = false;
  bool quitting = false;
  std::vector<Hook> hooks;
  int hookDepth = 0;
  FrameHookToken nextToken = 1;
};

AppState& A() {
  static AppState state;
  return state;
}

void RunHooks(FramePhase phase) {
  auto& a = A();
  ++a.hookDepth;
  const std::size_t count = a.hooks.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (a.hooks[i].removed || a.hooks[i].phase != phase) continue;
    std::function<void()> fn = a.hooks[i].fn;
    try {
      fn();
    } catch (const std::exception& ex) {
      Log::Error(std::string("Exception in frame hook: ") + ex.what());
    } catch (...) {
      Log::Error("Exception in frame hook: unknown error");
    }
  }
  if (--a.hookDepth == 0) std::erase_if(a.hooks, [](const Hook& h) { return h.removed; });
}

// Calls `callback` on every component that `wanted` accepts, in creation order, each call
// guarded. Components added meanwhile wait for the next frame; removed ones leave a null slot.
template <class P, class F>
void ForEachComponent(const char* what, P wanted, F callback) {
  std::vector<Component*>& list = World::Components();
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (!c || !wanted(c)) continue;
    try {
      callback(c);
    } catch (const std::exception& ex) {
      World::LogException(c, what, ex.what());
    } catch (...) {
      World::LogException(c, what, "unknown error");
    }
  }
}

// Started, enabled components of active objects: the per-frame callbacks. Most registered
// components (transforms, those without the callback, those never started) take none: the world
// keeps a bit per registry slot for the started ones that may take each callback, and a frame
// walks those bits. Each is checked again, enabled and active, when its turn comes; once a
// callback changes the run state, the rest of the registry is walked whole.
bool Running(Component* c) {
  const Component::LifeState& s = c->State();
  return s.started && !s.destroying && c->enabled() && c->gameObject()->activeInHierarchy();
}

// Inlined into the frame loop: it runs for every per-frame callback.
template <class F>
[[gnu::always_inline]] inline void RunOne(const char* what, Component* c, F& callback) {
  try {
    callback(c);
  } catch (const std::exception& ex) {
    World::LogException(c, what, ex.what());
  } catch (...) {
    World::LogException(c, what, "unknown error");
  }
}

// `empty` is the callback's bit among the defaults a component is known to have.
template <class F>
void ForEachRunning(const char* what, std::uint8_t empty, F callback) {
  std::vector<Component*>& list = World::Components();
  auto wanted = [empty](Component* c) { return c && !(c->State().emptyCallbacks & empty) && Running(c); };
  const std::vector<std::uint64_t>& listed = World::Listed(empty);
  const std::uint64_t version = World::RunVersion();
  const std::size_t count = list.size();
  std::size_t next = 0;
  bool changed = false;
  for (std::size_t w = 0; w * 64 < count && w < listed.size() && !changed; ++w) {
    std::uint64_t bits = listed[w];
    // Components added during the pass wait for the next frame.
    if (count - w * 64 < 64) bits &= (std::uint64_t{1} << (count - w * 64)) - 1;
    while (bits) {
      const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
      bits &= bits - 1;
      Component* c = list[i];
      next = i + 1;
      // A set bit already says started, not dying and not known to lack the callback: whatever
      // changes those changes the run version and ends this loop. A slot emptied meanwhile is null.
      if (!c || !c->enabled() || !c->gameObject()->activeInHierarchy()) continue;
      RunOne(what, c, callback);
      if (World::RunVersion() != version) {
        changed = true;
        break;
      }
    }
  }
  if (!changed) return;
  for (std::size_t i = next; i < count && i < list.size(); ++i) {
    Component* c = list[i];
    if (wanted(c)) RunOne(what, c, callback);
  }
}

// Every awake component of an active object, started or not: pause and quit notices.
template <class F>
void ForEachActive(const char* what, F callback) {
  ForEachComponent(
      what,
      [](Component* c) {
        return !c->State().destroying && c->State().awoken && c->gameObject()->activeInHierarchy();
      },
      callback);
}

double NextDelta() {
  auto& a = A();
  if (a.fixedStep) return a.step;
  Clock::time_point now = Clock::now();
  double dt = a.haveLastFrame ? std::chrono::duration<double>(now - a.lastFrame).count() : 1.0 / 60.0;
  a.lastFrame = now;
  a.haveLastFrame = true;
  if (dt > Time::maximumDeltaTime()) dt = Time::maximumDeltaTime();
  if (dt < 0.0) dt = 0.0;
  return dt;
}

}  // namespace

void Application::UseFixedStep(float seconds) {
  A().fixedStep = true;
  A().step = seconds > 0.f ? seconds : 0.f;
}

void Application::UseRealClock() {
  A().fixedStep = false;
  A().haveLastFrame = false;
}

bool Application::usingFixedStep() { return A().fixedStep; }
bool Application::inFrame() { return A().inFrame; }

void Application::Step() {
  auto& a = A();
  if (a.inFrame) throw std::logic_error("Application::Step called during a frame");
  a.inFrame = true;
  // Callbacks are caught one by one; this only matters if the loop itself fails.
  struct FrameGuard {
    ~FrameGuard() { A().inFrame = false; }
  } guard;
  const Clock::time_point frameStart = Clock::now();

  Time::BeginFrame(NextDelta());
  SceneManager::CompleteAsyncOperations();
  Input::BeginFrame();
  RunHooks(FramePhase::BeginFrame);
  World::RunStarts();

  // Fixed steps consume scaled time; the remainder carries over to the next frame.
  a.fixedAccumulator += static_cast<double>(Time::deltaTime());
  const double fixedStep = static_cast<double>(Time::fixedDeltaTime());
  while (a.fixedAccumulator + 1e-6 >= fixedStep) {
    a.fixedAccumulator -= fixedStep;
    Time::BeginFixedStep();
    ForEachRunning("FixedUpdate", Component::FIXED_UPDATE, [](Component* c) { c->FixedUpdate(); });
    Time::EndFixedStep();
  }
  if (a.fixedAccumulator < 0.0) a.fixedAccumulator = 0.0;

  World::RunStarts();
  ForEachRunning("Update", Component::UPDATE, [](Component* c) { c->Update(); });
  RoutineRunner::ResumeFramePhase();
  RunHooks(FramePhase::Tweens);
  ForEachRunning("LateUpdate", Component::LATE_UPDATE, [](Component* c) { c->LateUpdate(); });
  RunHooks(FramePhase::Draw);
  RoutineRunner::ResumeEndOfFramePhase();
  World::RunDeferredDestroys(Time::deltaTime());
  World::FreeBuried();
  World::Compact();
  RunHooks(FramePhase::EndFrame);

  if (!a.fixedStep && Time::targetFrameRate() > 0) {
    auto budget = std::chrono::duration<double>(1.0 / Time::targetFrameRate());
    std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(budget));
  }
}

void Application::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void Application::Pause(bool paused) {
  A().paused = paused;
  ForEachActive("OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}

bool Application::isPaused() { return A().paused; }

void Application::Quit() {
  if (A().quitting) return;
  ForEachActive("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
  A().quitting = true;
}

bool Application::isQuitting() { return A().quitting; }

FrameHookToken Application::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  if (!hook) return 0;
  auto& a = A();
  FrameHookToken token = a.nextToken++;
  a.hooks.push_back(Hook{token, phase, std::move(hook), false});
  return token;
}

void Application::RemoveFrameHook(FrameHookToken token) {
  auto& a = A();
  for (Hook& h : a.hooks) {
    if (h.token == token) h.removed = true;
  }
  if (a.hookDepth == 0) std::erase_if(a.hooks, [](const Hook& h) { return h.removed; });
}

void Application::ResetForTests() {
  auto& a = A();
  RoutineRunner::StopAll();
  SceneManager::UnloadAll();
  RoutineRunner::StopAll();
  World::Clear();
  Time::Reset();
  Input::Reset();
  Screen::Reset();
  LayerMask::ResetLayerNames();
  // A test must not depend on the clock the global generator was seeded from.
  Random::SetSource(std::make_unique<XorShiftSource>());
  CosmeticRandom::InitState(0x2545F491);
  a.fixedStep = true;
  a.step = 1.f / 60.f;
  a.haveLastFrame = false;
  a.fixedAccumulator = 0.0;
  a.inFrame = false;
  a.paused = false;
  a.quitting = false;
  a.hooks.clear();
  a.hookDepth = 0;
  TestReset::RunAll();
}

std::string Application::version() {
#ifdef TOLLAMER_VERSION
  return TOLLAMER_VERSION;
#else
  return "1.0.0";
#endif
}

}  // namespace engine
