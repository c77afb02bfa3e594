#include "script/grammar/PredictionSimulator.h"

#include <memory>
#include <unordered_map>

namespace ZibScript {

using antlr4::atn::ATNConfig;
using antlr4::atn::ATNConfigSet;
using antlr4::atn::ATNState;
using antlr4::atn::PredictionContext;
using antlr4::atn::Transition;

// The run time's closure tells states and transitions apart with dynamic_cast,
// which fails most of the time and then compares type names: about a third of
// a first parse went there. The same walk below asks for the kind instead.
namespace {

bool IsRuleStop(ATNState* state) {
  return state->getStateType() == ATNState::RULE_STOP;
}

// The alternatives seen for one group of configurations: the first, and
// whether another one came.
struct Alternatives {
  size_t first = 0;
  bool several = false;

  void Add(size_t alt) {
    if (first == 0) {
      first = alt;
    } else if (alt != first) {
      several = true;
    }
  }
};

// Configurations grouped by state and prediction context.
struct StateAndContextHash {
  size_t operator()(const ATNConfig* config) const {
    return config->state->stateNumber * 31 + config->context->hashCode();
  }
};
struct StateAndContextEqual {
  bool operator()(const ATNConfig* a, const ATNConfig* b) const {
    return a == b || (a->state->stateNumber == b->state->stateNumber && *a->context == *b->context);
  }
};

}  // namespace

void PredictionSimulator::InstallOn(antlr4::Parser& parser) {
  auto* current = parser.getInterpreter<antlr4::atn::ParserATNSimulator>();
  auto* replacement =
      new PredictionSimulator(&parser, current->atn, current->decisionToDFA, current->getSharedContextCache());
  replacement->setPredictionMode(current->getPredictionMode());
  parser.setInterpreter(replacement);  // deletes the one it replaces
}

PredictionSimulator::PredictionSimulator(antlr4::Parser* parser, const antlr4::atn::ATN& atn,
                                         std::vector<antlr4::dfa::DFA>& decisionToDFA,
                                         antlr4::atn::PredictionContextCache& sharedContextCache)
    : ParserATNSimulator(parser, atn, decisionToDFA, sharedContextCache) {}

size_t PredictionSimulator::adaptivePredict(antlr4::TokenStream* input, size_t decision,
                                            antlr4::ParserRuleContext* outerContext) {
  // Between predictions nothing of the run time's is half done.
  if (_budget != nullptr && _budget->spent) {
    throw TooComplex(*_budget);
  }
  const size_t alt = ParserATNSimulator::adaptivePredict(input, decision, outerContext);
  // The merge cache is emptied after every prediction, but it keeps the bucket
  // array of its largest use and clearing that costs every later prediction
  // as much again: start each one from a fresh, small cache.
  mergeCache = antlr4::atn::PredictionContextMergeCache();
  return alt;
}

void PredictionSimulator::Budget::Spend(const antlr4::Token* at) {
  if (spent) {
    return;
  }
  spent = true;
  line = at != nullptr ? at->getLine() : 0;
  column = at != nullptr ? at->getCharPositionInLine() : 0;
}

PredictionSimulator::TooComplex::TooComplex(const Budget& budget)
    : std::length_error("script too complex to parse"), line(budget.line), column(budget.column) {}

antlr4::dfa::DFAState* PredictionSimulator::computeTargetState(antlr4::dfa::DFA& dfa,
                                                              antlr4::dfa::DFAState* previousD, size_t t) {
  std::unique_ptr<ATNConfigSet> reach = computeReachSet(previousD->configs.get(), t, false);
  if (reach == nullptr) {
    addDFAEdge(dfa, previousD, t, ERROR.get());
    return ERROR.get();
  }
  auto* target = new antlr4::dfa::DFAState(std::move(reach));
  ATNConfigSet* configs = target->configs.get();
  const size_t predicted = getUniqueAlt(configs);
  if (predicted != antlr4::atn::ATN::INVALID_ALT_NUMBER) {
    target->isAcceptState = true;
    configs->uniqueAlt = predicted;
    target->prediction = predicted;
  } else if (ConflictEndsPrediction(configs)) {
    // Simple prediction settles for the smallest alternative here; full
    // prediction goes on with the whole context.
    configs->conflictingAlts = getConflictingAlts(configs);
    target->requiresFullContext = true;
    target->isAcceptState = true;
    target->prediction = configs->conflictingAlts.nextSetBit(0);
  }
  if (target->isAcceptState && configs->hasSemanticContext) {
    predicateDFAState(target, atn.getDecisionState(dfa.decision));
    if (!target->predicates.empty()) {
      target->prediction = antlr4::atn::ATN::INVALID_ALT_NUMBER;
    }
  }
  antlr4::dfa::DFAState* state = addDFAEdge(dfa, previousD, t, target);
  if (state != target) {
    delete target;  // an equal state was there already
  }
  return state;
}

bool PredictionSimulator::ConflictEndsPrediction(ATNConfigSet* configs) {
  bool allStopped = true;
  for (const auto& config : configs->configs) {
    if (!IsRuleStop(config->state)) {
      allStopped = false;
      break;
    }
  }
  if (allStopped) {
    return true;
  }
  const auto mode = getPredictionMode();
  if (mode != antlr4::atn::PredictionMode::SLL && configs->hasSemanticContext) {
    // Full prediction with predicates compares without them: rare enough
    // to leave to the run time.
    return antlr4::atn::PredictionModeClass::hasSLLConflictTerminatingPrediction(mode, configs);
  }
  std::unordered_map<const ATNConfig*, Alternatives, StateAndContextHash, StateAndContextEqual> byStateAndContext;
  byStateAndContext.reserve(configs->configs.size());
  bool conflict = false;
  for (const auto& config : configs->configs) {
    Alternatives& alternatives = byStateAndContext[config.get()];
    alternatives.Add(config->alt);
    conflict = conflict || alternatives.several;
  }
  if (!conflict) {
    return false;
  }
  std::unordered_map<const ATNState*, Alternatives> byState;
  byState.reserve(configs->configs.size());
  for (const auto& config : configs->configs) {
    byState[config->state].Add(config->alt);
  }
  for (const auto& [state, alternatives] : byState) {
    if (!alternatives.several) {
      return false;
    }
  }
  return true;
}

void PredictionSimulator::closureCheckingStopState(Ref<ATNConfig> const& config, ATNConfigSet* configs,
                                                   ATNConfig::Set& closureBusy, bool collectPredicates, bool fullCtx,
                                                   int depth, bool treatEofAsEpsilon) {
  if (IsRuleStop(config->state)) {
    const Ref<PredictionContext>& context = config->context;
    if (!context->isEmpty()) {
      // Return to every caller the context holds.
      for (size_t i = 0; i < context->size(); i++) {
        if (context->getReturnState(i) == PredictionContext::EMPTY_RETURN_STATE) {
          if (fullCtx) {
            configs->add(std::make_shared<ATNConfig>(config, config->state, PredictionContext::EMPTY), &mergeCache);
          } else {
            // No context left: follow what may come after the rule.
            closure_(config, configs, closureBusy, collectPredicates, fullCtx, depth, treatEofAsEpsilon);
          }
          continue;
        }
        ATNState* returnState = atn.states[context->getReturnState(i)];
        auto popped =
            std::make_shared<ATNConfig>(returnState, config->alt, context->getParent(i), config->semanticContext);
        // Keeps how far the configuration reached outside the decision rule,
        // and with it the precedence-filter flag.
        popped->reachesIntoOuterContext = config->reachesIntoOuterContext;
        closureCheckingStopState(popped, configs, closureBusy, collectPredicates, fullCtx, depth - 1,
                                 treatEofAsEpsilon);
      }
      return;
    }
    if (fullCtx) {
      // The end of the start rule.
      configs->add(config, &mergeCache);
      return;
    }
  }
  closure_(config, configs, closureBusy, collectPredicates, fullCtx, depth, treatEofAsEpsilon);
}

void PredictionSimulator::closure_(Ref<ATNConfig> const& config, ATNConfigSet* configs, ATNConfig::Set& closureBusy,
                                   bool collectPredicates, bool fullCtx, int depth, bool treatEofAsEpsilon) {
  if (_budget != nullptr && ++_budget->work > _budget->workLimit) {
    _budget->Spend(_input != nullptr ? _input->get(_startIndex) : nullptr);
  }
  ATNState* state = config->state;
  // A state with a consuming transition belongs to the set; an EOF edge can
  // act both ways, so the walk goes on.
  if (!state->epsilonOnlyTransitions) {
    configs->add(config, &mergeCache);
  }
  const bool fromRuleStop = IsRuleStop(state);
  for (size_t i = 0; i < state->transitions.size(); i++) {
    if (i == 0 && canDropLoopEntryEdgeInLeftRecursiveRule(config.get())) {
      continue;
    }
    Transition* transition = state->transitions[i];
    const auto kind = transition->getSerializationType();
    const bool continueCollecting = kind != Transition::ACTION && collectPredicates;
    Ref<ATNConfig> target =
        getEpsilonTarget(config, transition, continueCollecting, depth == 0, fullCtx, treatEofAsEpsilon);
    if (target == nullptr) {
      continue;
    }
    int newDepth = depth;
    if (fromRuleStop) {
      // Fell off the end of the rule into the outer context; a right-recursive
      // rule would bring us back here for ever.
      if (!closureBusy.insert(target).second) {
        continue;
      }
      if (_dfa != nullptr && _dfa->isPrecedenceDfa()) {
        const size_t outermost = static_cast<antlr4::atn::EpsilonTransition*>(transition)->outermostPrecedenceReturn();
        if (outermost == _dfa->atnStartState->ruleIndex) {
          target->setPrecedenceFilterSuppressed(true);
        }
      }
      target->reachesIntoOuterContext++;
      if (!transition->isEpsilon()) {
        continue;  // already in closureBusy, as the check for EOF edges below would find
      }
      configs->dipsIntoOuterContext = true;
      newDepth--;
    } else if (!transition->isEpsilon()) {
      // An EOF edge taken as epsilon: EOF* and EOF+ would loop.
      if (!closureBusy.insert(target).second) {
        continue;
      }
    }
    if (kind == Transition::RULE && newDepth >= 0) {
      // Once out of the entry context the depth stays negative.
      newDepth++;
    }
    closureCheckingStopState(target, configs, closureBusy, continueCollecting, fullCtx, newDepth, treatEofAsEpsilon);
  }
}

}  // namespace ZibScript
