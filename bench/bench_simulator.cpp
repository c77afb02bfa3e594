// The level simulator as the console runs it, headless: every level of the shipped list played
// by SimulateLevel in speed mode 2 (target: above 10,000 simulated moves a second on one core;
// moves_per_s per level, the moves being the report's explored counts), and the longest path
// through the worst group of the shipped levels' start boards, over the seeds the simulator
// draws (worst_cluster_us: the slowest search of them all, then measured on its own).
//
// --games=<n> sets the games per level (default 20). For instruction counts:
//   valgrind --tool=callgrind --collect-atstart=no build/bench/bench_simulator --level=<index>
// collects one level's simulation only. --report prints each simulation's report and win line, so
// that runs before and after a change can be compared (the global generator is seeded alike).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchGame.h"
#include "board/CellView.h"
#include "board/Hint.h"
#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "frame/GameManager.h"
#include "frame/TrackingManager.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

int gamesPerLevel = 20;
bool printReports = false;

// The game as the executable starts it, in a scratch data folder, up to its main menu.
bool StartGame() {
  static bool started = false;
  static bool ok = false;
  if (started) return ok;
  started = true;
  // One folder per process: runs from several builds at once must not wipe each other's saves.
  static const struct Scratch {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tollamer-bench-simulator-" + std::to_string(::getpid()));
    Scratch() { std::filesystem::create_directories(path); }
    ~Scratch() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  } data;
  Platform::SetPersistentDataPath(data.path.string());
  Log::SetTerminalEnabled(false);
  ok = bench::RunGameToMainMenu(23);
  return ok;
}

Grid::LevelView* Board() {
  GameManager* game = GameManager::Instance();
  return game ? game->LevelView.Get() : nullptr;
}

// The level's board built and settled, as the batch does before each simulation.
Grid::LevelView* OpenLevel(int index) {
  GameManager::Instance()->SetLevelIndex(index);
  Grid::LevelView* board = Board();
  for (int frame = 0; frame < 600 && board && !board->IsBoardStable(); ++frame) Application::Step();
  return board;
}

// The sum of the report's explored column: every move the simulation tried.
long ExploredMoves(const LogCapture& log) {
  long moves = 0;
  for (const LogEntry& entry : log.Entries()) {
    if (entry.text.rfind("Moves\tExplored\tSuccesses", 0) != 0) continue;
    std::istringstream lines(entry.text);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && !line.empty()) {
      int at = 0, explored = 0, wins = 0;
      if (std::sscanf(line.c_str(), "%d\t%d\t%d", &at, &explored, &wins) == 3) moves += explored;
    }
  }
  return moves;
}

// One simulation of `games` games; the seconds it took and the moves it tried.
std::pair<double, long> Simulate(Grid::LevelView* board, int games) {
  LogCapture log;
  const auto start = Clock::now();
  board->SimulateLevel(2, games);
  for (long frame = 0; frame < 1000000 && board->IsRunningSimulation(); ++frame) Application::Step();
  Application::Step();  // the routine's last frame
  if (printReports) {
    for (const LogEntry& entry : log.Entries()) {
      if (entry.text.rfind("Moves\tExplored\tSuccesses", 0) == 0 || entry.text.rfind("Won ", 0) == 0)
        std::printf("%s\n", entry.text.c_str());
    }
  }
  return {std::chrono::duration<double>(Clock::now() - start).count(), ExploredMoves(log)};
}

void BM_SimulateLevel(benchmark::State& state) {
  if (!StartGame()) {
    state.SkipWithError("the game did not reach the main menu");
    return;
  }
  Grid::LevelView* board = OpenLevel(static_cast<int>(state.range(0)));
  if (!board) {
    state.SkipWithError("no board");
    return;
  }
  double seconds = 0.0;
  long moves = 0;
  for (auto _ : state) {
    const auto [s, m] = Simulate(board, gamesPerLevel);
    seconds += s;
    moves += m;
    state.SetIterationTime(s);
  }
  state.counters["moves"] = static_cast<double>(moves) / static_cast<double>(state.iterations());
  state.counters["moves_per_s"] = seconds > 0.0 ? static_cast<double>(moves) / seconds : 0.0;
}

// The slowest longest-path search over every group of every shipped level's start board, for the
// seeds 1 to 29; then that search alone, again and again on the same board.
void BM_LongestPathWorstShippedCluster(benchmark::State& state) {
  if (!StartGame()) {
    state.SkipWithError("the game did not reach the main menu");
    return;
  }
  const int levels = static_cast<int>(GameManager::Instance()->Levels.size());
  double worst = -1.0;
  int worstLevel = 0, worstSeed = 0, worstCell = -1, worstSize = 0;
  for (int index = 1; index <= levels; ++index) {
    Grid::LevelView* board = OpenLevel(index);
    for (int seed = 1; seed < 30; ++seed) {
      board->ResetCurrentLevel(seed);
      board->Stabilize(500);
      Application::Step();
      std::vector<Grid::Hint*> hints = board->GetAllHints();
      for (Grid::Hint* hint : hints) {
        Grid::CellView* cell = hint->Cluster;
        hint->Release();
        if (!cell || cell->MatchSize() < 3) continue;
        const auto start = Clock::now();
        benchmark::DoNotOptimize(board->GetLongestLinkThroughCluster(cell).size());
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        if (s > worst) {
          worst = s;
          worstLevel = index;
          worstSeed = seed;
          worstSize = cell->MatchSize();
          worstCell = cell->Cell->Position.x * 1000 + cell->Cell->Position.y;
        }
      }
    }
  }
  if (worstCell < 0) {
    state.SkipWithError("no group on any shipped board");
    return;
  }
  Grid::LevelView* board = OpenLevel(worstLevel);
  board->ResetCurrentLevel(worstSeed);
  board->Stabilize(500);
  for (Grid::Hint* hint : board->GetAllHints()) hint->Release();  // the cluster pass
  Grid::CellView* cell = board->GetCellView(worstCell / 1000, worstCell % 1000);
  for (auto _ : state) benchmark::DoNotOptimize(board->GetLongestLinkThroughCluster(cell).size());
  state.SetLabel("level " + std::to_string(worstLevel) + ", seed " + std::to_string(worstSeed) + ", " +
                 std::to_string(worstSize) + " cells");
  state.counters["group_cells"] = worstSize;
}

// Callgrind's view of one level's simulation.
int RunLevel(int index) {
  if (!StartGame()) return 1;
  Grid::LevelView* board = OpenLevel(index);
  if (!board) return 1;
  CALLGRIND_TOGGLE_COLLECT;
  const auto [seconds, moves] = Simulate(board, gamesPerLevel);
  CALLGRIND_TOGGLE_COLLECT;
  std::printf("level %d: %ld moves in %.2f s, %.0f moves/s\n", index, moves, seconds,
              seconds > 0.0 ? static_cast<double>(moves) / seconds : 0.0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int level = 0;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--games=", 8) == 0)
      gamesPerLevel = std::max(1, std::atoi(argv[i] + 8));
    else if (std::strncmp(argv[i], "--level=", 8) == 0)
      level = std::atoi(argv[i] + 8);
    else if (std::strcmp(argv[i], "--report") == 0)
      printReports = true;
    else
      rest.push_back(argv[i]);
  }
  if (level > 0) return RunLevel(level);
  // One benchmark per level of the shipped list, read from the game's own table.
  if (!StartGame()) {
    std::fprintf(stderr, "the game did not reach the main menu\n");
    return 1;
  }
  const int levels = static_cast<int>(GameManager::Instance()->Levels.size());
  for (int index = 1; index <= levels; ++index) {
    benchmark::RegisterBenchmark("BM_SimulateLevel", BM_SimulateLevel)
        ->Arg(index)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("BM_LongestPathWorstShippedCluster", BM_LongestPathWorstShippedCluster)
      ->Unit(benchmark::kMicrosecond);
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
