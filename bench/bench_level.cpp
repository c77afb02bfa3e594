// Seeded draws sit on every refill and disco-ball pick; level documents are read at each load.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "board/DeterministicRandom.h"
#include "board/Level.h"

namespace {

void BM_DeterministicRandomNext(benchmark::State& state) {
  Grid::DeterministicRandom random(7);
  for (auto _ : state) benchmark::DoNotOptimize(random.Next(0, 6));
}
BENCHMARK(BM_DeterministicRandomNext);

// A 9 x 11 level with a gate, spawn rules and objectives, as a typical document.
std::string TypicalLevel() {
  Grid::Level level(9, 11);
  level.Cells(2, 3).Blocker = Grid::Level::Cell::GateBlocker{3, 2, Grid::Level::Cell::TileColor::Green, 12};
  for (int x = 0; x < 9; x++) {
    level.Cells(x, 10).StartItem = Grid::Level::Cell::TileItem::BreakableBlocker2;
    level.Cells(x, 9).StartSurface = Grid::Level::Cell::SurfaceGPE::Under1;
    level.SerializedEntrySetups.push_back(
        {{{Grid::Level::Cell::TileItem::MovableBreakable1, Grid::Level::EntryItemsPolicy::DropPercent, 5}}});
  }
  nlohmann::json document = level;
  return document.dump();
}

void BM_ReadLevelDocument(benchmark::State& state) {
  const std::string text = TypicalLevel();
  for (auto _ : state) {
    auto level = Grid::Level::FromJson(text);
    benchmark::DoNotOptimize(level.get());
  }
}
BENCHMARK(BM_ReadLevelDocument);

void BM_ComputeObjectives(benchmark::State& state) {
  auto level = Grid::Level::FromJson(TypicalLevel());
  for (auto _ : state) benchmark::DoNotOptimize(level->ComputeObjectives().size());
}
BENCHMARK(BM_ComputeObjectives);

}  // namespace

BENCHMARK_MAIN();
