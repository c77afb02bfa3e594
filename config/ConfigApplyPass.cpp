/*
 * Limits how deep and how often configuration is applied in one pass. Guard objects share a single
 * state: the constructor enters a level and decides whether the work is allowed, and the
 * destructor leaves it.
 */
#include "config/ConfigApplyPass.h"

#include "engine/Log.h"

namespace {

struct PassState {
  int depth = 0;
  int applications = 0;
  // Once the budget is spent the rest of the pass is refused quietly: one error says so.
  bool exhausted = false;
  bool tooDeepReported = false;
};

PassState& State() {
  static PassState state;
  return state;
}

}  // namespace

ConfigApplyPass::ConfigApplyPass(const std::string& what, bool counted) {
  PassState& state = State();
  // Raised before any refusal, because the destructor lowers it for refused guards too.
  ++state.depth;
  if (state.exhausted) {
    _allowed = false;
  } else if (state.depth > MAX_DEPTH) {
    _allowed = false;
    if (state.tooDeepReported) return;
    state.tooDeepReported = true;
    engine::Log::Error("CFG> Configuration nested more than " + std::to_string(MAX_DEPTH) + " deep: " + what +
                       " not applied");
  } else if (counted && ++state.applications > MAX_APPLICATIONS) {
    _allowed = false;
    state.exhausted = true;
    engine::Log::Error("CFG> More than " + std::to_string(MAX_APPLICATIONS) +
                       " set applications and script runs in one pass: " + what +
                       " and the rest of the pass not applied");
  }
}

ConfigApplyPass::~ConfigApplyPass() {
  PassState& state = State();
  // The outermost guard ends the pass, and the next one starts with a full budget and fresh error
  // reports.
  if (--state.depth == 0) state = PassState();
}
