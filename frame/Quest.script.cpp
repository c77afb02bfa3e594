// Quest as scripts see it.
#include "frame/Quest.h"

#include "script/interpreter/TypeBuilder.h"

// Registers Quests.Objective and Quests.Quest with the script interpreter, so that scripts can
// build quests, read their goal and rewards, and ask for their pictures and display records.
ZIBSCRIPT_REGISTER(Quest) {
  using Quests::Quest;
  using Quests::Reward;
  using TileItem = Quest::TileItem;
  ZibScript::TypeBuilder<Quests::Objective>("Quests.Objective")
      .Field("Item", &Quests::Objective::Item)
      .Field("Amount", &Quests::Objective::Amount)
      .Constructor<>()
      .Constructor<TileItem, int>();
  // The constructors with values are the C++ ones, so an empty reward list or unknown item name
  // throws here too; the default one checks nothing.
  ZibScript::TypeBuilder<Quest>("Quests.Quest")
      .Field("Objective", &Quest::Objective)
      .Field("Rewards", &Quest::Rewards)
      .Method("GetObjectivePicto", &Quest::GetObjectivePicto)
      .Method("GetRewardPicto", &Quest::GetRewardPicto)
      .Method("GetQuestRewardDisplayData", &Quest::GetQuestRewardDisplayData)
      .Constructor<>()
      .Constructor<TileItem, int, std::vector<Reward>>()
      .Constructor<TileItem, int, Reward>()
      .Constructor<std::string, int, std::vector<Reward>>()
      .Constructor<std::string, int, Reward>()
      .Unreachable({"AddTracking"}, "analytics parameters have no script type");
}
