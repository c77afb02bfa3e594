// ZibScript run speed: a recursive fib(27) and a 3,000,000-step loop summing i % 7, the
// same program in CPython and Lua 5.4 when they are installed (each is skipped when it is
// not), and the ratios; then the plain counting loop per iteration.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/Value.h"

extern char** environ;

namespace {

constexpr const char* EXPECTED = "196418 8999997";
constexpr int LOOP_STEPS = 3000000;

const char* const ZIB_PROGRAM = R"(
int fib(int n) { if (n < 2) return n; return fib(n - 1) + fib(n - 2); }
long s = 0;
int i = 1;
while (i <= 3000000) { s += i % 7; i++; }
$out = fib(27) + " " + s;
)";

const char* const PYTHON_PROGRAM = R"(
def fib(n):
    if n < 2:
        return n
    return fib(n - 1) + fib(n - 2)
s = 0
i = 1
while i <= 3000000:
    s += i % 7
    i += 1
print(fib(27), s)
)";

const char* const LUA_PROGRAM = R"(
local function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end
local s = 0
local i = 1
while i <= 3000000 do s = s + i % 7; i = i + 1 end
print(fib(27) .. " " .. s)
)";

const char* const PLAIN_LOOP = "int i = 0; while (i < 3000000) i++; $out = i;";

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Runs a script in a fresh context; the text of "$out", or none when the run failed.
std::optional<std::string> RunZib(const std::string& source) {
  ZibScript::ScriptContext context;
  try {
    ZibScript::Script script(source);
    script.Run(&context);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ZibScript failed: %s\n", error.what());
    return std::nullopt;
  }
  return context.GetVariable("$out").ToString();
}

// Wall time of `interpreter file` with its output checked; none when it cannot run here.
std::optional<double> RunExternal(const char* interpreter, const char* program) {
  char path[] = "/tmp/tollamer-bench-XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) return std::nullopt;
  const std::string text = program;
  bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  int channel[2];
  if (!written || pipe(channel) != 0) {
    unlink(path);
    return std::nullopt;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, channel[1], 1);
  posix_spawn_file_actions_addclose(&actions, channel[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
  char* argv[] = {const_cast<char*>(interpreter), path, nullptr};
  pid_t child = 0;
  const auto start = std::chrono::steady_clock::now();
  const int spawned = posix_spawnp(&child, interpreter, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(channel[1]);
  std::string output;
  char buffer[256];
  for (ssize_t n; spawned == 0 && (n = read(channel[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
  close(channel[0]);
  int status = 1;
  if (spawned == 0) waitpid(child, &status, 0);
  const auto end = std::chrono::steady_clock::now();
  unlink(path);
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
  if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  if (output != EXPECTED) {
    std::fprintf(stderr, "%s printed \"%s\", not \"%s\"\n", interpreter, output.c_str(), EXPECTED);
    return std::nullopt;
  }
  return Seconds(end - start);
}

// The machine is shared: the median of a few runs.
template <class F>
std::optional<double> Median(int runs, F run) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    std::optional<double> t = run();
    if (!t) return std::nullopt;
    times.push_back(*t);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void ReportComparison() {
  constexpr int RUNS = 5;
  std::optional<double> zib = Median(RUNS, []() -> std::optional<double> {
    const auto start = std::chrono::steady_clock::now();
    std::optional<std::string> out = RunZib(ZIB_PROGRAM);
    const auto end = std::chrono::steady_clock::now();
    if (!out) return std::nullopt;
    if (*out != EXPECTED) {
      std::fprintf(stderr, "ZibScript gave \"%s\", not \"%s\"\n", out->c_str(), EXPECTED);
      return std::nullopt;
    }
    return Seconds(end - start);
  });
  if (!zib) return;
  std::printf("fib(27) and a %d-step loop (median of %d runs):\n", LOOP_STEPS, RUNS);
  std::printf("  ZibScript   %7.3f s\n", *zib);
  struct Other {
    const char* name;
    const char* command;
    const char* program;
  };
  for (const Other& other : {Other{"CPython", "python3", PYTHON_PROGRAM}, Other{"Lua 5.4", "lua5.4", LUA_PROGRAM}}) {
    std::optional<double> t = Median(RUNS, [&] { return RunExternal(other.command, other.program); });
    if (!t) {
      std::printf("  %-10s  skipped (%s is not installed here)\n", other.name, other.command);
      continue;
    }
    std::printf("  %-10s  %7.3f s   ZibScript / %s = %.2f\n", other.name, *t, other.name, *zib / *t);
  }
  std::printf("(targets: below 1.0 against CPython, on the way to 5 against Lua)\n");
}

void BM_FibAndLoop(benchmark::State& state) {
  for (auto _ : state) {
    std::optional<std::string> out = RunZib(ZIB_PROGRAM);
    if (!out || *out != EXPECTED) {
      state.SkipWithError("wrong result");
      break;
    }
  }
}
BENCHMARK(BM_FibAndLoop)->Unit(benchmark::kMillisecond);

// `while (i < 3000000) i++;`: the cost of one iteration is the time over the step count.
void BM_PlainLoop(benchmark::State& state) {
  for (auto _ : state) {
    std::optional<std::string> out = RunZib(PLAIN_LOOP);
    if (!out || *out != std::to_string(LOOP_STEPS)) {
      state.SkipWithError("wrong result");
      break;
    }
  }
  // Seconds per step, shown with an SI prefix ("430n" is 430 ns).
  state.counters["s/iteration"] =
      benchmark::Counter(LOOP_STEPS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // With a filter only the named benchmarks run (for profiling one of them).
  bool filtered = false;
  for (int i = 1; i < argc; ++i) filtered = filtered || std::string(argv[i]).rfind("--benchmark_filter", 0) == 0;
  if (!filtered) ReportComparison();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
