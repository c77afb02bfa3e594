// The gravity pass runs every frame, and the simulator runs several per move inside one headless
// frame: one pass on a settled board (target: under 5 us at 9 x 9), the first pass after a third
// of the pieces went and a whole refill; the cost per cell at 5 x 5, 9 x 9 and 15 x 15, and the
// heap allocations per pass. Each benchmark reports the median of its repetitions.

// Counting every allocation replaces the global operator new; GCC then takes the frees of
// inlined deletes for mismatched ones.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "board/CellView.h"
#include "board/Item.h"
#include "board/Level.h"
#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "scenes/GameTables.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Grid::LevelView;

// A game with the shipped piece tables and a board with a blank level: every cell inside, the top
// row entrances, six colours.
struct Board {
  LevelView* board = nullptr;
  int size = 0;

  explicit Board(int n) : size(n) {
    static const std::filesystem::path data = [] {
      std::filesystem::path dir = std::filesystem::temp_directory_path() / "tollamer-bench-gravity";
      std::filesystem::create_directories(dir);
      return dir;
    }();
    engine::Platform::SetPersistentDataPath(data.string());
    engine::Application::ResetForTests();
    engine::TweenManager::Reset();
    GameManager::ResetStaticsForTests();
    LevelView::InstantPlay = false;
    GameManager* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    scenes::LoadGameTables(*game);
    board = engine::GameObject::Create("Board")->AddComponent<LevelView>();
    game->LevelView = board;
    board->Load(std::make_shared<Grid::Level>(n, n), 0, 7);
    Settle();
  }
  ~Board() {
    engine::TweenManager::Reset();
    engine::Application::ResetForTests();
    GameManager::ResetStaticsForTests();
  }
  void Settle() {
    for (int frame = 0; frame < 2000 && !board->IsBoardStable(); ++frame) {
      board->IntegrateCollapseAndFlow();
      engine::Application::Step();
    }
  }
  // Every third piece, spread over the board.
  void RemoveAThird() {
    int k = 0;
    for (int x = 0; x < size; ++x)
      for (int y = 0; y < size; ++y)
        if (k++ % 3 == 0) board->GetCellView(x, y)->ClearItem();
  }
};

double Seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

void BM_PassOnSettledBoard(benchmark::State& state) {
  Board b(static_cast<int>(state.range(0)));
  const long before = allocations.load();
  for (auto _ : state) b.board->IntegrateCollapseAndFlow();
  const double cells = static_cast<double>(b.size * b.size);
  state.counters["per_cell_ns"] =
      benchmark::Counter(cells * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
  state.counters["allocs_per_pass"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PassOnSettledBoard)
    ->Arg(5)
    ->Arg(9)
    ->Arg(15)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The pass right after a third of the pieces went: it starts the most moves of the refill.
void BM_FirstPassAfterAThirdRemoved(benchmark::State& state) {
  Board b(static_cast<int>(state.range(0)));
  long allocs = 0;
  for (auto _ : state) {
    b.RemoveAThird();
    const long before = allocations.load();
    const auto start = std::chrono::steady_clock::now();
    b.board->IntegrateCollapseAndFlow();
    const auto end = std::chrono::steady_clock::now();
    allocs += allocations.load() - before;
    state.SetIterationTime(Seconds(start, end));
    b.Settle();
  }
  state.counters["allocs_per_pass"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FirstPassAfterAThirdRemoved)
    ->Arg(9)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Every pass of a whole refill, frames between them, until the board counts as settled; the time
// is the mean pass.
void BM_PassDuringRefill(benchmark::State& state) {
  Board b(static_cast<int>(state.range(0)));
  long passes = 0;
  for (auto _ : state) {
    b.RemoveAThird();
    double seconds = 0.0;
    int n = 0;
    // The board counts as settled until the first pass after the removal.
    do {
      const auto start = std::chrono::steady_clock::now();
      b.board->IntegrateCollapseAndFlow();
      seconds += Seconds(start, std::chrono::steady_clock::now());
      engine::Application::Step();
    } while (++n < 2000 && !b.board->IsBoardStable());
    passes += n;
    state.SetIterationTime(seconds / n);
  }
  state.counters["passes_per_refill"] = static_cast<double>(passes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PassDuringRefill)
    ->Arg(5)
    ->Arg(9)
    ->Arg(15)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
