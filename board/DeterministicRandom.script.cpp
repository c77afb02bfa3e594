// DeterministicRandom as scripts see it.
#include "board/DeterministicRandom.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(DeterministicRandom) {
  using Grid::DeterministicRandom;
  // Both Next overloads share one script name, so each cast picks the member function meant; a
  // bare &Next would be ambiguous. Writing Seed stores the raw state directly, without the mixing
  // step and negative check of the constructor.
  ZibScript::TypeBuilder<DeterministicRandom>("Grid.DeterministicRandom")
      .Constant("a", DeterministicRandom::a)
      .Constant("c", DeterministicRandom::c)
      .Property("Seed", &DeterministicRandom::Seed, &DeterministicRandom::SetSeed)
      .Method("NextInt", &DeterministicRandom::NextInt)
      .Method("next", &DeterministicRandom::next)
      .Method("Next", static_cast<int (DeterministicRandom::*)(int, int)>(&DeterministicRandom::Next))
      .Method("Next", static_cast<int (DeterministicRandom::*)(int)>(&DeterministicRandom::Next))
      .Constructor<int64_t>();
}
