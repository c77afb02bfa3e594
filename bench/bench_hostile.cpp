// Time to refuse or read hostile text: each of these once took from seconds to minutes (or
// overflowed the stack) and must now stay far under a second.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "config/ConfigData.h"
#include "config/ConfigParser.h"
#include "config/ReflectionPatcher.h"
#include "engine/Log.h"
#include "script/grammar/Frontend.h"

namespace {

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Tokens of real scripts in no order: syntax errors everywhere, so full prediction and
// error recovery run throughout.
std::string ErroneousText(size_t bytes) {
  static const char* const TOKENS[] = {"(", ")", "[", "]", "{", "}", "a", "int", "<", ">", ",", ".", "=", ";",
                                       "if", "else", "?", ":", "1", "new", "var", "=>", "List", "+", "-", "!"};
  std::mt19937 random(5);
  std::string text;
  while (text.size() < bytes) {
    text += TOKENS[random() % (sizeof(TOKENS) / sizeof(TOKENS[0]))];
    text += ' ';
  }
  return text;
}

void BM_ParseHostile(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(ZibScript::Parse(text, ZibScript::EntryRule::StatementList));
}

void BM_ParseConfigHostile(benchmark::State& state, const std::string& text) {
  engine::Log::SetTerminalEnabled(false);
  for (auto _ : state) {
    ConfigData data;
    try {
      ConfigParser::ParseConfig(text, data);
    } catch (const std::exception&) {
    }
  }
  ReflectionPatcher::ClearAliases();
}

BENCHMARK_CAPTURE(BM_ParseHostile, casts_3200, "x = " + Repeat("(int)", 3200) + "1;")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParseHostile, prefix_26000, "x = " + Repeat("!", 26000) + "true;")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParseHostile, parenthesised_sum_3000, "x = " + Repeat("(a) + ", 3000) + "1;")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParseHostile, erroneous_2400_bytes, ErroneousText(2400))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParseHostile, erroneous_64_kb, ErroneousText(64 * 1024))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParseConfigHostile, comment_lines_640_kb, Repeat("// a comment of the configuration\n", 19000))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParseConfigHostile, string_640_kb, "$s = \"" + std::string(640 * 1024, 'x') + "\"\n")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParseConfigHostile, unclosed_comments_640_kb, Repeat("/* ", 220000))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
