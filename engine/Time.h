#pragma once
// Frame time. Game time is scaled by timeScale; unscaled time follows the loop's clock
// (the real clock in play, a fixed step in tests). Inside FixedUpdate, deltaTime is the
// fixed step.

namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  static float fixedTime();
  static float realtimeSinceStartup();  // the real clock, also under a fixed step
  static int frameCount();              // frames begun so far; 1 during the first frame
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values are taken as 0
  // -1 means no limit. Only the real-clock loop sleeps to honour it.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  // Longest unscaled step one real-clock frame may take (a long stall is not replayed).
  static float maximumDeltaTime();
  static bool inFixedTimeStep();

  // Driven by Application.
  static void BeginFrame(double unscaledDelta);
  static void BeginFixedStep();
  static void EndFixedStep();
  static void Reset();
};

}  // namespace engine
