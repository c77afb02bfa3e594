// Reward as scripts see it.
#include "frame/Reward.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(Reward) {
  using Quests::Reward;
  using Quests::RewardItem;
  // AmountReward and TimeReward are overloaded on how the item is given, so a static_cast has to
  // pick the signature; the bare address would be ambiguous. Both names are registered twice,
  // letting scripts pass the enumerator or its name. An unknown name throws from the string forms.
  ZibScript::TypeBuilder<Reward>("Quests.Reward")
      .Field("Item", &Reward::Item)
      .Field("Type", &Reward::Type)
      .Field("Amount", &Reward::Amount)
      .Method("AmountReward", static_cast<Reward (*)(RewardItem, int)>(&Reward::AmountReward))
      .Method("AmountReward", static_cast<Reward (*)(const std::string&, int)>(&Reward::AmountReward))
      .Method("TimeReward", static_cast<Reward (*)(RewardItem, int)>(&Reward::TimeReward))
      .Method("TimeReward", static_cast<Reward (*)(const std::string&, int)>(&Reward::TimeReward))
      .Method("GetPUItem", &Reward::GetPUItem)
      .Method("GetBoostName", &Reward::GetBoostName)
      .Method("GetPicto", &Reward::GetPicto)
      .Method("Collect", &Reward::Collect)
      .Constructor<>()
      .Constructor<RewardItem, Quests::RewardType, int>();
}
