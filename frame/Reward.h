#pragma once
// One quest reward: coins, pre-level power-ups (counted or timed) or boosts.

#include <optional>
#include <string>

#include "board/Level.h"
#include "engine/draw/Sprite.h"
#include "frame/BoostName.h"
#include "frame/RewardItem.h"
#include "frame/RewardType.h"

namespace Quests {

class Reward {
 public:
  RewardItem Item = RewardItem::SoftCurrency;
  RewardType Type = RewardType::Quantity;
  // A count for Quantity, minutes for Time.
  int Amount = 0;

  Reward() = default;
  Reward(RewardItem item, RewardType type, int amount) : Item(item), Type(type), Amount(amount) {}

  static Reward AmountReward(RewardItem item, int amount) { return Reward(item, RewardType::Quantity, amount); }
  static Reward TimeReward(RewardItem item, int amount) { return Reward(item, RewardType::Time, amount); }
  // The item by its exact enumerator name; an unknown name throws.
  static Reward AmountReward(const std::string& item, int amount);
  static Reward TimeReward(const std::string& item, int amount);

  // The pre-level power-up kind of a power-up item.
  std::optional<Grid::Level::Cell::TileItem> GetPUItem() const;
  // The boost of a boost item.
  std::optional<BoostName> GetBoostName() const;

  engine::Sprite* GetPicto() const;
  // Grants the reward and records the gain under the context.
  void Collect(const std::string& trackingContext) const;
};

}  // namespace Quests
