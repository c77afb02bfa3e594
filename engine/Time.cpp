/*
 * Holds the frame clock in one shared state. BeginFrame advances game and unscaled time; a fixed
 * step sits between BeginFixedStep and EndFixedStep, and while it runs deltaTime() and time()
 * answer from the fixed clock instead of the frame's.
 */
#include "engine/Time.h"

#include <chrono>

namespace engine {

namespace {

// Steady, so changes to the system clock do not move it. It lies outside TimeState, so Reset()
// leaves it running.
const auto g_startClock = std::chrono::steady_clock::now();

struct TimeState {
  // The totals are doubles, as a float that has grown large would lose small frame steps.
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  float deltaTime = 0.f;
  float unscaledDeltaTime = 0.f;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.f;
  float maximumDeltaTime = 1.f / 3.f;
  int frameCount = 0;
  int targetFrameRate = -1;
  bool inFixedStep = false;
};

TimeState& T() {
  static TimeState state;
  return state;
}

}  // namespace

float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }

float Time::realtimeSinceStartup() {
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - g_startClock;
  return static_cast<float>(elapsed.count());
}

int Time::frameCount() { return T().frameCount; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) { T().fixedDeltaTime = seconds > 0.0001f ? seconds : 0.0001f; }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { T().timeScale = scale > 0.f ? scale : 0.f; }
int Time::targetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { T().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1; }
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
bool Time::inFixedTimeStep() { return T().inFixedStep; }

void Time::BeginFrame(double unscaledDelta) {
  auto& t = T();
  ++t.frameCount;
  t.unscaledDeltaTime = static_cast<float>(unscaledDelta);
  // With a time scale of 0.5, a 0.02 s frame adds 0.01 to time and 0.02 to unscaledTime; a scale
  // of 0 stops time but not frameCount.
  t.deltaTime = static_cast<float>(unscaledDelta) * t.timeScale;
  t.time += static_cast<double>(t.deltaTime);
  t.unscaledTime += unscaledDelta;
}

void Time::BeginFixedStep() {
  auto& t = T();
  // Advanced on entry, so the first default step after a reset reads 0.02, not 0.
  t.fixedTime += static_cast<double>(t.fixedDeltaTime);
  t.inFixedStep = true;
}

void Time::EndFixedStep() { T().inFixedStep = false; }

void Time::Reset() { T() = TimeState{}; }

}  // namespace engine
