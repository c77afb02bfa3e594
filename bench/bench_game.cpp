// Frames of the real game scene with a shipped level started from the menu: the in-level screen
// (the board, the top and boost bars) drawn
// at 540x960 in the software renderer, with and without a popup over the blurred background
// (targets: 8 ms and 5 ms a frame), a headless frame (target: 20 us), and start-up to the main
// menu in fresh processes, headless and drawn (target: 100 ms each). Frame figures are the
// medians of repeated runs (ms_per_frame, us_per_frame); --screenshot=<prefix> saves the last
// frame of each drawn scenario as <prefix>-<name>.png to check the picture.
//
// For instruction counts, one scenario runs a fixed number of frames with only those frames
// collected:  valgrind --tool=callgrind --collect-atstart=no build/bench/bench_game
//             --scenario=level|popup|headless --frames=100   (or startup, startup-drawn,
//             startup-once, startup-drawn-once)
// --data=<folder> keeps the data folder (and its sound and sprite caches) for the next run, so a
// later launch can be measured on its own.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/sdl/Display.h"
#include "engine/sdl/SdlImageCodec.h"
#include "frame/GameManager.h"
#include "frame/TrackingManager.h"
#include "ui/UIController.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

std::string screenshotPrefix;
std::string dataRoot;

// A fresh data folder under the benchmark's own temporary root.
void UseFreshDataFolder() {
  static int count = 0;
  std::filesystem::path dir = std::filesystem::path(dataRoot) / ("run" + std::to_string(count++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Platform::SetPersistentDataPath(dir.string());
}

void ResetProcess() {
  Application::ResetForTests();
  GameManager::ResetStaticsForTests();
  TrackingManager::ResetForTests();
}

// The game as the executable starts it, run until the main menu is up. False after 600 frames.
bool StartGame(sdl::Display* display) {
  ResetProcess();
  if (display) Application::AddFrameHook(FramePhase::Draw, [display] { display->DrawFrame(); });
  return bench::RunGameToMainMenu(19);  // the same board every run, so pictures and counts compare
}

// The level the in-level figures are taken on: one of the largest boards of the shipped list
// (8x9) that brings no tutorial, introduction or new boost over it.
constexpr int BENCH_LEVEL = 20;

// A second after start-up, the menu's play and the pre-level popup's START as a player would
// press them, then the board's slide-in and a rest; the top bar is up and the board is still.
bool PlayLevel() {
  Application::RunFrames(60);  // a tap within half a second of the start is dropped
  GameManager* game = GameManager::Instance();
  game->SetLevelIndex(BENCH_LEVEL);
  if (!Console::Execute("StartLevel").ok) return false;
  for (int frame = 0; frame < 600; ++frame) {
    Application::Step();
    Grid::LevelView* board = game->LevelView.Get();
    if (game->IsLevelReady() && board && board->IsBoardStable()) {
      Application::RunFrames(60);
      return true;
    }
  }
  return false;
}

void OpenPopupOverBlur() {
  GameManager::Instance()->ShowBlur();
  UI::UIController::Instance()->ShowMessage("Out of moves", "Buy 5 more moves?", "Yes", "No", nullptr);
  Application::RunFrames(60);
}

void Measure(benchmark::State& state, double scale, const char* counter) {
  double total = 0.0;
  for (auto _ : state) {
    auto start = Clock::now();
    Application::Step();
    benchmark::ClobberMemory();
    total += std::chrono::duration<double>(Clock::now() - start).count();
  }
  state.counters[counter] = state.iterations() > 0 ? total * scale / static_cast<double>(state.iterations()) : 0.0;
}

void DrawnLevel(benchmark::State& state, bool popup, const char* name) {
  UseFreshDataFolder();
  std::string error;
  auto display = sdl::Display::OpenOffscreen(540, 960, error);
  if (!display) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (!StartGame(display.get())) {
    state.SkipWithError("the game did not reach the main menu");
    return;
  }
  if (!PlayLevel()) {
    state.SkipWithError("the level did not start");
    return;
  }
  if (popup) OpenPopupOverBlur();
  Measure(state, 1e3, "ms_per_frame");
  if (!screenshotPrefix.empty()) display->SaveScreenshot(screenshotPrefix + "-" + name + ".png");
  ResetProcess();
}

void BM_InLevelFrame(benchmark::State& state) { DrawnLevel(state, false, "level"); }
void BM_InLevelPopupFrame(benchmark::State& state) { DrawnLevel(state, true, "popup"); }

void BM_HeadlessLevelFrame(benchmark::State& state) {
  UseFreshDataFolder();
  if (!StartGame(nullptr)) {
    state.SkipWithError("the game did not reach the main menu");
    return;
  }
  if (!PlayLevel()) {
    state.SkipWithError("the level did not start");
    return;
  }
  Measure(state, 1e6, "us_per_frame");
  ResetProcess();
}

// One scenario set up, then `frames` frames collected by callgrind (when it runs the program).
int RunScenario(const std::string& scenario, int frames) {
  if (scenario.rfind("startup", 0) == 0) {
    // Start-up alone, the caches warm from a first run in this process; "-once" runs it once,
    // as a launch with the caches of the data folder (warm when --data names a folder used before).
    const bool once = scenario.find("-once") != std::string::npos;
    Platform::SetPersistentDataPath((std::filesystem::path(dataRoot) / "startup").string());
    for (int run = once ? 1 : 0; run < 2; ++run) {
      std::unique_ptr<sdl::Display> display;
      std::string error;
      auto start = Clock::now();
      if (run == 1) CALLGRIND_TOGGLE_COLLECT;
      if (scenario.rfind("startup-drawn", 0) == 0) display = sdl::Display::OpenOffscreen(540, 960, error);
      bool ok = StartGame(display.get());
      if (run == 1) CALLGRIND_TOGGLE_COLLECT;
      std::printf("%s: %s in %.1f ms\n", scenario.c_str(), ok ? "main menu" : "failed",
                  std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      if (display && run == 1 && !screenshotPrefix.empty()) display->SaveScreenshot(screenshotPrefix + "-menu.png");
      ResetProcess();
    }
    return 0;
  }
  UseFreshDataFolder();
  std::unique_ptr<sdl::Display> display;
  std::string error;
  if (scenario != "headless") {
    display = sdl::Display::OpenOffscreen(540, 960, error);
    if (!display) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  if (!StartGame(display.get()) || !PlayLevel()) return 1;
  if (scenario == "popup") OpenPopupOverBlur();
  auto start = Clock::now();
  CALLGRIND_TOGGLE_COLLECT;
  for (int i = 0; i < frames; ++i) Application::Step();
  CALLGRIND_TOGGLE_COLLECT;
  double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  std::printf("%s: %d frames, %.1f us a frame\n", scenario.c_str(), frames, us / std::max(1, frames));
  if (display && !screenshotPrefix.empty()) display->SaveScreenshot(screenshotPrefix + "-" + scenario + ".png");
  ResetProcess();
  return 0;
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// Start-up in a fresh process each time (a forked child), from the first scene's load to the
// main menu; drawn runs open the offscreen target first and draw every frame. The sound cache of
// the data folder is warm from an earlier child, as on every launch after the first.
double StartupMilliseconds(bool drawn, const std::string& data) {
  int channel[2];
  if (pipe(channel) != 0) return -1.0;
  std::fflush(stdout);
  pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    Platform::SetPersistentDataPath(data);
    auto start = Clock::now();
    std::unique_ptr<sdl::Display> display;
    std::string error;
    if (drawn) display = sdl::Display::OpenOffscreen(540, 960, error);
    bool ok = (!drawn || display) && StartGame(display.get());
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!ok) ms = -1.0;
    bool sent = write(channel[1], &ms, sizeof ms) == static_cast<ssize_t>(sizeof ms);
    _exit(sent ? 0 : 1);
  }
  close(channel[1]);
  double ms = -1.0;
  if (child > 0 && read(channel[0], &ms, sizeof ms) != static_cast<ssize_t>(sizeof ms)) ms = -1.0;
  close(channel[0]);
  if (child > 0) {
    int status = 0;
    waitpid(child, &status, 0);
  }
  return ms;
}

void ReportStartup(bool drawn) {
  constexpr int RUNS = 11;
  std::string data = (std::filesystem::path(dataRoot) / (drawn ? "startup-drawn" : "startup-headless")).string();
  std::filesystem::create_directories(data);
  double first = StartupMilliseconds(drawn, data);
  std::vector<double> times;
  for (int run = 0; run < RUNS; ++run) {
    double ms = StartupMilliseconds(drawn, data);
    if (ms >= 0.0) times.push_back(ms);
  }
  if (times.empty()) {
    std::printf("start-up to the main menu, %s: failed\n", drawn ? "drawn" : "headless");
    return;
  }
  std::sort(times.begin(), times.end());
  std::printf("start-up to the main menu, %s: %.1f ms median of %zu fresh processes (%.1f to %.1f); first launch %.1f ms\n",
              drawn ? "drawn" : "headless", times[times.size() / 2], times.size(), times.front(), times.back(), first);
}

}  // namespace

BENCHMARK(BM_InLevelFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Min);
BENCHMARK(BM_InLevelPopupFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Min);
BENCHMARK(BM_HeadlessLevelFrame)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Min);

int main(int argc, char** argv) {
  std::vector<char*> args;
  std::string keptData;
  bool startup = true;
  std::string scenario;
  int frames = 100;
  for (int i = 0; i < argc; ++i) {
    auto option = [&](const char* prefix, std::string& out) {
      if (i == 0 || std::strncmp(argv[i], prefix, std::strlen(prefix)) != 0) return false;
      out = argv[i] + std::strlen(prefix);
      return true;
    };
    std::string framesText;
    if (option("--screenshot=", screenshotPrefix) || option("--scenario=", scenario) || option("--data=", keptData)) {
    } else if (option("--frames=", framesText)) {
      frames = std::atoi(framesText.c_str());
    } else if (i > 0 && std::strcmp(argv[i], "--no-startup") == 0) {
      startup = false;
    } else {
      args.push_back(argv[i]);
    }
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "tollamer-bench-XXXXXX").string();
  if (!keptData.empty()) {
    std::filesystem::create_directories(keptData);
    pattern = keptData;
  } else if (!mkdtemp(pattern.data())) {
    std::fprintf(stderr, "cannot make a temporary folder\n");
    return 1;
  }
  dataRoot = pattern;
  Log::SetTerminalEnabled(false);
  sdl::SdlImageCodec::Install();
  if (!scenario.empty()) {
    int rc = RunScenario(scenario, frames);
    std::error_code ec;
    if (keptData.empty()) std::filesystem::remove_all(dataRoot, ec);
    return rc;
  }
  if (startup) {
    std::printf("(targets: start-up to the main menu under 100 ms, headless and drawn)\n");
    ReportStartup(false);
    ReportStartup(true);
  }
  std::printf("(targets: in-level frame under 5 ms, with a popup over the blur under 8 ms, ms_per_frame median; "
              "headless frame under 20 us, us_per_frame median)\n");
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  if (keptData.empty()) std::filesystem::remove_all(dataRoot, ec);
  return 0;
}
