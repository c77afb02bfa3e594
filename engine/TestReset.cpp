#include "engine/TestReset.h"

#include <vector>

namespace engine {

namespace {

// Filled by static initialisers, so made on first use.
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

TestReset::TestReset(void (*reset)()) { Resets().push_back(reset); }

void TestReset::RunAll() {
  for (void (*reset)() : Resets()) reset();
}

}  // namespace engine
