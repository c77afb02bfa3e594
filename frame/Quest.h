#pragma once
// A collection goal with one or more rewards.

#include <string>
#include <vector>

#include "frame/AnalyticsParameters.h"
#include "frame/Objective.h"
#include "frame/Reward.h"
#include "ui/QuestRewardDisplayData.h"

namespace Quests {

class Quest {
 public:
  using TileItem = Grid::Level::Cell::TileItem;

  Quests::Objective Objective;
  std::vector<Reward> Rewards;

  Quest() = default;
  // A quest needs at least one reward; the item names are the exact enumerator names.
  Quest(TileItem item, int amount, std::vector<Reward> rewards);
  Quest(TileItem item, int amount, Reward reward);
  Quest(const std::string& item, int amount, std::vector<Reward> rewards);
  Quest(const std::string& item, int amount, Reward reward);

  engine::Sprite* GetObjectivePicto() const;
  // The single reward's picture, or the chest of the quest manager when there are several.
  engine::Sprite* GetRewardPicto() const;
  // One display record per reward, in order: a timed reward shows its minutes, a counted one
  // its amount.
  std::vector<UI::QuestRewardDisplayData> GetQuestRewardDisplayData() const;
  void AddTracking(AnalyticsParameters& parameters) const;
};

// The piece kind of that exact enumerator name; an unknown name throws.
Grid::Level::Cell::TileItem ParseTileItem(const std::string& name);

}  // namespace Quests
