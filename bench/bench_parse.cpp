// ZibScript parse speed: lines per second for a script of the statement and
// expression forms the configuration scripts use, cold (empty prediction
// caches, as at start-up) and warm.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "script/grammar/Frontend.h"

namespace {

std::string Script(int lines) {
  static const char* const FORMS[] = {
      "var x{i} = {i} + 2 * (y - 3) / 4 % 5;",
      "$result = Items[{i} % 3].Name + \"-\" + {i}.ToString();",
      "if (x{i} > 10 && !done || a{i} == null) { count += 1; } else if (b < c) { count -= 1; } else count = 0;",
      "for (int k = 0; k < {i}; k++) { total = total + k * k; }",
      "foreach (var item in list) { Debug.Log(item.name, item.value); }",
      "function f{i} = (int a, int b = 2) => a * b + {i};",
      "GameManager.Instance.Save.Coins = Mathf.Max(0, coins - {i});",
      "List<int> l{i} = new List<int> { 1, 2, {i} };",
      "int[] arr{i} = new int[] { 1, 2, 3 };",
      "x{i} = cond ? a{i} : b ?? c;",
      "int Twice{i}(int v) => v * 2;",
      "while (n > 0) { n--; }",
      "switch (v) { case 1: f(); break; case 2: case 3: g(1.5f); break; default: h(); }",
      "s = (float) v / 3.5f + (a) - (int) 2;",
      "t = typeof(Dictionary<,>);",
      "@ui/panel.alpha = 0.5f; // fade the panel",
      "config.Set(\"key\", 1.ToString(), new Vector3(1, 2, 3));",
      "flags >>= 1; mask = mask << 2 | bits & 0xFF ^ other;",
      "if (x is int && y as string != null) { return; }",
      "do { i++; } while (i < 10 && arr[i] != 0);",
      "Dictionary<string, List<int>> map{i} = new Dictionary<string, List<int>>();",
      "level.cells[i, j].item = Level.Cell.TileItem.Red;",
      "/* block comment */ a{i} = -b + ~c - !d;",
      "using Grid.*;",
      "void Reset{i}() { score = 0; moves = 10; }",
  };
  constexpr int COUNT = sizeof(FORMS) / sizeof(FORMS[0]);
  std::string text;
  for (int i = 0; i < lines; ++i) {
    std::string line = FORMS[i % COUNT];
    const std::string number = std::to_string(i);
    for (size_t at = line.find("{i}"); at != std::string::npos; at = line.find("{i}", at)) {
      line.replace(at, 3, number);
    }
    text += line;
    text += '\n';
  }
  return text;
}

// ANTLR's generated parsers and lexers share their DFA caches between instances, so clearing them
// through one finished result also empties them for the next parse. The static grammar tables stay
// built, which is why the very first parse is measured separately.
void ClearPredictionCaches(const ZibScript::ParseResult& result) {
  result.Parser()->getInterpreter<antlr4::atn::ParserATNSimulator>()->clearDFA();
  // The token source interface does not expose the interpreter; the Lexer class does.
  auto* lexer = dynamic_cast<antlr4::Lexer*>(result.Tokens()->getTokenSource());
  lexer->getInterpreter<antlr4::atn::LexerATNSimulator>()->clearDFA();
}

// Call it after the timing loop, when iterations() holds the final count. The library divides the
// total by the measured time: 300 lines over 100 iterations in 2 s shows as 15,000 lines/s.
void Report(benchmark::State& state, int lines) {
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(lines) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}

void BM_ParseWarm(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::string text = Script(lines);
  ZibScript::Parse(text, ZibScript::EntryRule::StatementList);  // fill the caches
  for (auto _ : state) {
    auto result = ZibScript::Parse(text, ZibScript::EntryRule::StatementList);
    // With a syntax error the loop would be timing error recovery, so the benchmark is marked as
    // failed; SkipWithError does not leave the loop by itself, hence the break.
    if (!result.errors.empty()) {
      state.SkipWithError(result.errors.front().message.c_str());
      break;
    }
    benchmark::DoNotOptimize(result.tree);
  }
  Report(state, lines);
}
BENCHMARK(BM_ParseWarm)->Arg(300)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_ParseCold(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::string text = Script(lines);
  for (auto _ : state) {
    auto result = ZibScript::Parse(text, ZibScript::EntryRule::StatementList);
    benchmark::DoNotOptimize(result.tree);
    // Clearing needs the parser inside the result, so it follows the parse with the clock stopped
    // and prepares the next iteration. The result is destroyed after the clock resumes, so freeing
    // it is timed, as in the warm loop.
    state.PauseTiming();
    ClearPredictionCaches(result);
    state.ResumeTiming();
  }
  Report(state, lines);
}
BENCHMARK(BM_ParseCold)->Arg(300)->Arg(2000)->Unit(benchmark::kMillisecond);

// The very first parse of a process, which also builds the static tables.
double FirstParseMilliseconds(int lines) {
  const std::string text = Script(lines);
  const auto start = std::chrono::steady_clock::now();
  auto result = ZibScript::Parse(text, ZibScript::EntryRule::StatementList);
  const auto end = std::chrono::steady_clock::now();
  // An error is only reported; the time is still returned and counted.
  if (!result.errors.empty()) {
    std::fprintf(stderr, "bench script has a syntax error: line %zu: %s\n", result.errors.front().line,
                 result.errors.front().message.c_str());
  }
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// Fresh processes, so each figure sees empty caches; the machine is shared,
// so the median of several runs is reported, with the fastest and slowest.
void ReportFirstParse(int lines) {
  constexpr int RUNS = 11;
  std::vector<double> times;
  for (int run = 0; run < RUNS; ++run) {
    int channel[2];
    if (pipe(channel) != 0) {
      return;
    }
    // The child inherits a copy of any text still buffered, so the buffer is emptied before the
    // fork.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      close(channel[0]);
      const double ms = FirstParseMilliseconds(lines);
      const bool sent = write(channel[1], &ms, sizeof ms) == static_cast<ssize_t>(sizeof ms);
      // _exit skips the exit handlers and stdio flushing that the child inherited from the parent.
      _exit(sent ? 0 : 1);
    }
    // While the parent held this write end, a child that died without writing would leave the read
    // below waiting forever instead of seeing end of file.
    close(channel[1]);
    double ms = 0;
    if (child > 0 && read(channel[0], &ms, sizeof ms) == static_cast<ssize_t>(sizeof ms)) {
      times.push_back(ms);
    }
    close(channel[0]);
    if (child > 0) {
      int status = 0;
      // Reaps the child before the next one starts, so the runs never compete with each other.
      waitpid(child, &status, 0);
    }
  }
  if (times.empty()) {
    return;
  }
  std::sort(times.begin(), times.end());
  // With all 11 runs this is index 5, the true middle; with an even count, such as 4, it is the
  // upper of the two middle values.
  const double median = times[times.size() / 2];
  std::printf("first parse in a fresh process, %d lines: %.1f ms median of %zu (%.1f to %.1f; %.0f lines/s)\n",
              lines, median, times.size(), times.front(), times.back(), lines / (median / 1000.0));
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before any parse in this process: a forked child copies the parent's memory, and
  // would inherit filled caches and built tables.
  ReportFirstParse(300);
  std::printf("(target: a 300-line configuration script parses cold in under 50 ms)\n");
  ReportFirstParse(2000);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
