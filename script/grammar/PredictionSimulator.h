// The parser's prediction engine with the closure walk and the per-prediction
// merge cache made cheaper. Predictions and the DFA it builds are the same as
// the run time's own simulator: only the costs differ.
#pragma once

#include <antlr4-runtime.h>

#include <cstdint>
#include <stdexcept>

namespace ZibScript {

class PredictionSimulator : public antlr4::atn::ParserATNSimulator {
public:
  // Takes the place of the parser's own simulator, sharing its DFA and caches.
  static void InstallOn(antlr4::Parser& parser);

  PredictionSimulator(antlr4::Parser* parser, const antlr4::atn::ATN& atn, std::vector<antlr4::dfa::DFA>& decisionToDFA,
                      antlr4::atn::PredictionContextCache& sharedContextCache);

  size_t adaptivePredict(antlr4::TokenStream* input, size_t decision, antlr4::ParserRuleContext* outerContext) override;

  // What one parse may spend on prediction: closure steps, and tokens stepped
  // over (matching and every look-ahead, so that predictions walking DFA states
  // already built count too). Some texts make every prediction read to the end
  // of the input (a flat chain of parenthesised terms joined by operators that
  // may also be prefixes), which is quadratic time. Once spent, the token
  // stream shows the end of the input, so the prediction under way ends, and
  // TooComplex is thrown from the next prediction's start: the run time's
  // full-context prediction leaks what it holds when an exception passes it.
  struct Budget {
    size_t work = 0;
    size_t workLimit = SIZE_MAX;
    size_t steps = 0;
    size_t stepLimit = SIZE_MAX;
    bool spent = false;
    size_t line = 0;
    size_t column = 0;

    void Spend(const antlr4::Token* at);
  };
  void UseBudget(Budget* budget) { _budget = budget; }

  class TooComplex : public std::length_error {
  public:
    explicit TooComplex(const Budget& budget);
    size_t line;
    size_t column;
  };

protected:
  antlr4::dfa::DFAState* computeTargetState(antlr4::dfa::DFA& dfa, antlr4::dfa::DFAState* previousD,
                                            size_t t) override;
  void closureCheckingStopState(Ref<antlr4::atn::ATNConfig> const& config, antlr4::atn::ATNConfigSet* configs,
                                antlr4::atn::ATNConfig::Set& closureBusy, bool collectPredicates, bool fullCtx,
                                int depth, bool treatEofAsEpsilon) override;
  void closure_(Ref<antlr4::atn::ATNConfig> const& config, antlr4::atn::ATNConfigSet* configs,
                antlr4::atn::ATNConfig::Set& closureBusy, bool collectPredicates, bool fullCtx, int depth,
                bool treatEofAsEpsilon) override;

private:
  // Whether simple prediction stops at a state whose configurations do not
  // predict one alternative: all reached the end of the decision rule, or
  // some (state, context) pair leads to several alternatives while no state
  // leads to only one.
  bool ConflictEndsPrediction(antlr4::atn::ATNConfigSet* configs);

  Budget* _budget = nullptr;
};

}  // namespace ZibScript
