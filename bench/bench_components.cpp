// One frame of the loop on the fixed step with 5,000 live components doing a little work
// in Update. Reports time per frame (target: under 1 ms).

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace {

class Spinner : public engine::Component {
  ENGINE_COMPONENT(Spinner)

 public:
  float angle = 0.f;
  float speed = 90.f;
  void Update() override {
    angle += speed * engine::Time::deltaTime();
    if (angle > 360.f) angle -= 360.f;
    engine::Vector3 p = transform()->localPosition();
    p.y = std::sin(angle * engine::Mathf::Deg2Rad) * 0.1f;
    transform()->SetLocalPosition(p);
  }
};

void BM_FrameWithComponents(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::Application::ResetForTests();
  engine::Application::UseFixedStep(1.f / 60.f);
  // Pieces under a few parents, like a board: 50 rows of 100.
  for (int row = 0; row < count / 100; ++row) {
    engine::GameObject* parent = engine::GameObject::Create("Row");
    for (int i = 0; i < 100; ++i) {
      engine::GameObject* go = engine::GameObject::Create("Piece", parent->transform());
      go->transform()->SetLocalPosition({static_cast<float>(i), static_cast<float>(-row), 0.f});
      go->AddComponent<Spinner>()->speed = static_cast<float>(30 + i);
    }
  }
  engine::Application::Step();  // starts everything
  for (auto _ : state) {
    engine::Application::Step();
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["frame_time"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  engine::Application::ResetForTests();
}

BENCHMARK(BM_FrameWithComponents)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
