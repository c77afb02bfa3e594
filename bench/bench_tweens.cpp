// One frame of the tweening library with 2,000 live float and Vector3 tweens on a mix
// of eases. Target: well under 1 ms per frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Application.h"
#include "engine/Math.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

constexpr int TWEENS = 2000;
// The index i % 8 in StartTweens relies on exactly eight entries here.
constexpr Ease EASES[] = {Ease::Linear, Ease::OutQuad, Ease::InOutSine, Ease::OutBack, Ease::OutElastic, Ease::OutBounce,
                          Ease::InOutCubic, Ease::InExpo};

// The tweens keep raw pointers to these elements, so the vectors must not be resized and must
// outlive the tweens.
struct Values {
  std::vector<float> floats = std::vector<float>(TWEENS / 2, 0.f);
  std::vector<Vector3> vectors = std::vector<Vector3>(TWEENS / 2);
};

void StartTweens(Values& values) {
  TweenManager::SetCapacity(TWEENS, 10);
  for (int i = 0; i < TWEENS / 2; ++i) {
    float* f = &values.floats[static_cast<std::size_t>(i)];
    Vector3* v = &values.vectors[static_cast<std::size_t>(i)];
    Ease ease = EASES[i % 8];
    // Runs from 0.5 s (i % 7 = 0) to 2 s (i % 7 = 6). As 7 and 8 share no factor, each ease meets
    // each duration, repeating after 56 steps.
    float duration = 0.5f + static_cast<float>(i % 7) * 0.25f;
    TweenManager::To([f] { return *f; }, [f](float x) { *f = x; }, 1.f, duration)
        .SetEase(ease)
        .SetLoops(-1, LoopType::Yoyo);
    TweenManager::To([v] { return *v; }, [v](Vector3 x) { *v = x; }, Vector3(1.f, 2.f, 3.f), duration)
        .SetEase(ease)
        .SetLoops(-1, LoopType::Yoyo);
  }
}

void BM_TweenManagerUpdate(benchmark::State& state) {
  // The library may call this function several times to settle the iteration count, so each call
  // starts by resetting the manager.
  TweenManager::Reset();
  Values values;
  StartTweens(values);
  for (auto _ : state) {
    TweenManager::Update(1.f / 60.f, 1.f / 60.f);
    benchmark::DoNotOptimize(values.floats.data());
  }
  // Read before the reset, to show how many tweens were still live after the last update.
  state.counters["tweens"] = static_cast<double>(TweenManager::ActiveTweens());
  // Comes before values goes out of scope, because the getters and setters point into it.
  TweenManager::Reset();
}
BENCHMARK(BM_TweenManagerUpdate)->Unit(benchmark::kNanosecond);

// The same through the frame loop, so the hook and the rest of an empty frame count too.
void BM_ApplicationStepWithTweens(benchmark::State& state) {
  Application::ResetForTests();
  TweenManager::Reset();
  // Set before the tweens start, with the same 1/60 s step that the direct benchmark passes to
  // Update.
  Application::UseFixedStep(1.f / 60.f);
  Values values;
  StartTweens(values);
  for (auto _ : state) {
    Application::Step();
    benchmark::DoNotOptimize(values.floats.data());
  }
  state.counters["tweens"] = static_cast<double>(TweenManager::ActiveTweens());
  TweenManager::Reset();
  Application::ResetForTests();
}
BENCHMARK(BM_ApplicationStepWithTweens)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
