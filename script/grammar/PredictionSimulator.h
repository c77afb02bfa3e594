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

  // Look-ahead work allowed for one parse, counted in closure steps; past it
  // a prediction throws TooComplex. Some texts make every prediction read to
  // the end of the input (a flat chain of parenthesised terms joined by
  // operators that may also be prefixes), which is quadratic time.
  void SetWorkBudget(size_t units) { _workBudget = units; _work = 0; }
  size_t Work() const { return _work; }

  class TooComplex : public std::length_error {
  public:
    explicit TooComplex(const antlr4::Token* at);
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

  size_t _workBudget = SIZE_MAX;
  size_t _work = 0;
};

}  // namespace ZibScript
