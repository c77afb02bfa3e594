// RewardItem as scripts see it.
#include "frame/RewardItem.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(RewardItem) {
  using Quests::RewardItem;
  // These names repeat the enumerators and the NAMES table of RewardItem.cpp by hand, so a new
  // item has to be added in all three for scripts, parsing and printing to agree.
  ZibScript::TypeBuilder<RewardItem>("Quests.RewardItem")
      .EnumMember("SoftCurrency", RewardItem::SoftCurrency)
      .EnumMember("Bomb", RewardItem::Bomb)
      .EnumMember("Firework", RewardItem::Firework)
      .EnumMember("DiscoBall", RewardItem::DiscoBall)
      .EnumMember("Hammer", RewardItem::Hammer)
      .EnumMember("LaserPistol", RewardItem::LaserPistol)
      .EnumMember("Rocket", RewardItem::Rocket)
      .EnumMember("Shuffle", RewardItem::Shuffle);
}
