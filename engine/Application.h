#pragma once
// The frame loop. One Step() runs, in order: input, Start of new components, fixed steps
// (as many 0.02 s steps as the accumulated game time holds), Update, routines, the Tweens
// hooks, LateUpdate, the Draw hooks, end-of-frame routines, deferred destroys.

#include <functional>
#include <string>

namespace engine {

enum class FramePhase {
  BeginFrame,  // after input, before Start and the fixed steps
  Tweens,      // after routines, before LateUpdate
  Draw,        // after LateUpdate, before end-of-frame routines
  EndFrame,    // after deferred destroys
};

using FrameHookToken = int;

class Application {
 public:
  // Each frame advances exactly `seconds` of unscaled time (tests, tools, headless runs).
  static void UseFixedStep(float seconds);
  static void UseRealClock();
  static bool usingFixedStep();

  static void Step();
  static void RunFrames(int frames);
  static bool inFrame();

  // OnApplicationPause(paused) / OnApplicationQuit to every component of an active object.
  static void Pause(bool paused);
  static bool isPaused();
  static void Quit();
  static bool isQuitting();
  static bool isPlaying() { return true; }
  // There is no editor: editor-only debug drawing never runs.
  static bool isEditor() { return false; }

  static FrameHookToken AddFrameHook(FramePhase phase, std::function<void()> hook);
  static void RemoveFrameHook(FrameHookToken token);

  // Unloads every scene, stops routines, clears frame hooks and input, resets time, the
  // screen and layer names, sets the clock to a 1/60 s fixed step, and runs every reset of
  // the process's statics (TestReset.h). Events owned elsewhere are left alone.
  static void ResetForTests();

  static std::string productName() { return "Tollamer"; }
  static std::string version();
};

}  // namespace engine
