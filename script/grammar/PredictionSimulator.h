// The parser's prediction engine with the closure walk and the per-prediction
// merge cache made cheaper. Predictions and the DFA it builds are the same as
// the run time's own simulator: only the costs differ.
#pragma once

#include <antlr4-runtime.h>

namespace ZibScript {

class PredictionSimulator : public antlr4::atn::ParserATNSimulator {
public:
  // Takes the place of the parser's own simulator, sharing its DFA and caches.
  static void InstallOn(antlr4::Parser& parser);

  PredictionSimulator(antlr4::Parser* parser, const antlr4::atn::ATN& atn, std::vector<antlr4::dfa::DFA>& decisionToDFA,
                      antlr4::atn::PredictionContextCache& sharedContextCache);

  size_t adaptivePredict(antlr4::TokenStream* input, size_t decision, antlr4::ParserRuleContext* outerContext) override;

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
};

}  // namespace ZibScript
