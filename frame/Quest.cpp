/*
 * Builds quests from an item, an amount and rewards, and describes them for the interface and for
 * analytics. The constructors that take values all end in the one that checks the reward list,
 * those with an item name passing through ParseTileItem first. Pictures come from GameManager and
 * its quest manager, and are null when these are absent.
 */
#include "frame/Quest.h"

#include <stdexcept>

#include "board/LevelNames.h"
#include "frame/GameManager.h"
#include "frame/QuestManager.h"

namespace Quests {

Quest::TileItem ParseTileItem(const std::string& name) {
  if (auto item = engine::ValueOf(Grid::TILE_ITEM_NAMES, name)) return *item;
  throw std::invalid_argument("Unknown piece kind: " + name);
}

Quest::Quest(TileItem item, int amount, std::vector<Reward> rewards)
    : Objective(item, amount), Rewards(std::move(rewards)) {
  // Tests the member, as the parameter has already been moved from.
  if (Rewards.empty()) throw std::invalid_argument("A quest needs at least one reward");
}

Quest::Quest(TileItem item, int amount, Reward reward) : Quest(item, amount, std::vector<Reward>{reward}) {}

Quest::Quest(const std::string& item, int amount, std::vector<Reward> rewards)
    : Quest(ParseTileItem(item), amount, std::move(rewards)) {}

Quest::Quest(const std::string& item, int amount, Reward reward) : Quest(ParseTileItem(item), amount, reward) {}

engine::Sprite* Quest::GetObjectivePicto() const {
  GameManager* game = GameManager::Instance();
  return game ? game->GetItemData(Objective.Item).Image : nullptr;
}

engine::Sprite* Quest::GetRewardPicto() const {
  // Any count other than one falls through to the chest, including the empty list of a
  // default-built quest.
  if (Rewards.size() == 1) return Rewards.front().GetPicto();
  GameManager* game = GameManager::Instance();
  ::QuestManager* quests = game ? game->QuestManager.Get() : nullptr;
  return quests ? quests->ChestIcon : nullptr;
}

std::vector<UI::QuestRewardDisplayData> Quest::GetQuestRewardDisplayData() const {
  std::vector<UI::QuestRewardDisplayData> data;
  const bool chest = Rewards.size() > 1;
  for (const Reward& reward : Rewards) {
    const bool timed = reward.Type == RewardType::Time;
    // A timed reward of 30 gives amount 0 and minutes 30, a counted one of 30 the reverse. The
    // chest flag is the same on every record of a quest.
    data.emplace_back(reward.GetPicto(), timed ? 0 : reward.Amount, timed ? reward.Amount : 0, chest,
                      reward.Item == RewardItem::SoftCurrency);
  }
  return data;
}

void Quest::AddTracking(AnalyticsParameters& parameters) const {
  std::string gains;
  std::string amounts;
  std::string modes;
  for (size_t i = 0; i < Rewards.size(); ++i) {
    const Reward& reward = Rewards[i];
    const std::string separator = i == 0 ? "" : ";";
    const bool timed = reward.Type == RewardType::Time;
    gains += separator + ToString(reward.Item);
    // Minutes are sent as seconds, widened before multiplying so that a large value cannot
    // overflow an int. A counted reward of 100 followed by a timed one of 30 gives "100;1800",
    // with the modes "Amount;Duration" in the same order.
    amounts += separator + std::to_string(timed ? static_cast<int64_t>(reward.Amount) * 60 : reward.Amount);
    modes += separator + (timed ? "Duration" : "Amount");
  }
  parameters.Set("goal_type", Grid::ToString(Objective.Item));
  parameters.Set("goal_amount", static_cast<int32_t>(Objective.Amount));
  parameters.Set("quest_gains", gains);
  parameters.Set("quest_gains_amounts", amounts);
  parameters.Set("quest_gains_mode", modes);
}

}  // namespace Quests
