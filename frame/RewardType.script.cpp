// RewardType as scripts see it.
#include "frame/RewardType.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(RewardType) {
  // The names match those ToString gives, so script and C++ spellings stay the same.
  ZibScript::TypeBuilder<Quests::RewardType>("Quests.RewardType")
      .EnumMember("Time", Quests::RewardType::Time)
      .EnumMember("Quantity", Quests::RewardType::Quantity);
}
