// The parser's own prediction engine must decide exactly as the run time's:
// same trees, same error reports, with simple and with full prediction.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "script/grammar/Frontend.h"
#include "script/grammar/PredictionSimulator.h"

namespace {

// Gathers syntax errors as one "line:column message" entry each, so the reports of two parses can
// be compared as plain text. The base class's other callbacks stay empty, so reports of
// ambiguities do not take part.
class Reports : public antlr4::BaseErrorListener {
public:
  std::string text;
  void syntaxError(antlr4::Recognizer* /*recognizer*/, antlr4::Token* /*offendingSymbol*/, size_t line,
                   size_t column, const std::string& message, std::exception_ptr /*e*/) override {
    text += std::to_string(line) + ":" + std::to_string(column) + " " + message + "\n";
  }
};

enum class Mode { Simple, Full };

// The tree and the reports of one parse, from empty prediction caches.
std::string ParseWith(const std::string& text, bool ours, Mode mode) {
  antlr4::ANTLRInputStream input(text);
  csharp_grammar::CSharpLexer lexer(&input);
  // Only the parser's reports are compared, so lexer errors are dropped here.
  lexer.removeErrorListeners();
  antlr4::CommonTokenStream tokens(&lexer);
  csharp_grammar::CSharpParser parser(&tokens);
  if (ours) {
    // This must come before the simulator is fetched: clearDFA and the prediction mode below have
    // to reach the simulator that will do the parsing.
    ZibScript::PredictionSimulator::InstallOn(parser);
  }
  auto* simulator = parser.getInterpreter<antlr4::atn::ParserATNSimulator>();
  // ANTLR's generated parsers share their prediction cache between instances, so without this a
  // parse could reuse decisions learnt in an earlier one.
  simulator->clearDFA();
  Reports reports;
  parser.removeErrorListeners();
  parser.addErrorListener(&reports);
  // Simple mode stops at an error by throwing. Full mode keeps the default strategy, which
  // reports, recovers and goes on.
  if (mode == Mode::Simple) {
    parser.setErrorHandler(std::make_shared<antlr4::BailErrorStrategy>());
    simulator->setPredictionMode(antlr4::atn::PredictionMode::SLL);
  }
  try {
    // The reports are bound by reference and read only when they are appended, which is after the
    // parse that fills them.
    return ZibScript::TreeToString(parser.statement_list(), false) + "\n" + reports.text;
  } catch (const antlr4::ParseCancellationException&) {
    return "gave up\n" + reports.text;
  }
}

TEST(Prediction, DecidesAsTheRunTimeDoes) {
  const char* const texts[] = {
      "x = a + b * c - d / e % f << 2 >= g == h & i ^ j | k && l || m ?? n;",
      "var v = (int) x + (a) - (b)(c) + (List<int>) y;",
      "if (a < b && c > d) f(a < b, c > d); else g(x<int>(1));",
      "List<Dictionary<string, int[]>> m = new List<Dictionary<string, int[]>> { null };",
      "Func<int, int> f = x => x * 2; var g = (int a, int b = 3) => { return a + b; };",
      "for (int i = 0, j = 1; i < 10; i++, j--) { switch (i) { case 1: case 2: break; default: continue; } }",
      "foreach (var item in list) do { n >>= 1; m <<= 2; } while (n > 0 && m is int);",
      "x = cond ? a is int : b as string ?? c; t = typeof(Dictionary<,>);",
      "a.b.c[1, 2].d(e)(f)++; --g; h = !i; j = ~k; @ui/panel.alpha = -0.5f;",
      "int Twice(int v) => v * 2; void Reset() { score = 0; }",
      // Broken texts: full prediction with recovery, and where simple prediction gives up.
      "x = (1 + ; y = 2;",
      "if (a { b(); } else c(;",
      "List<int l = new List<int>(); z = a ? : b;",
      "for (;;) { x = = 1; } while",
      "f(a, , b); g(() => ); h[1,];",
      "Dictionary<string, List<int>> map (n = new Dictionary<string, List<int>>();",
  };
  for (const char* text : texts) {
    for (Mode mode : {Mode::Simple, Mode::Full}) {
      // The trees and reports are compared as one string, so a difference in either shows up.
      EXPECT_EQ(ParseWith(text, true, mode), ParseWith(text, false, mode))
          << text << (mode == Mode::Simple ? " (simple)" : " (full)");
    }
  }
}

}  // namespace
