#pragma once

#include <optional>
#include <string>

namespace Quests {

enum class RewardItem : int {
  SoftCurrency = 0,
  Bomb = 1,
  Firework = 2,
  DiscoBall = 3,
  Hammer = 4,
  LaserPistol = 5,
  Rocket = 6,
  Shuffle = 7,
};

std::string ToString(RewardItem item);
// The enumerator of that exact name (case-sensitive), or none.
std::optional<RewardItem> ParseRewardItem(const std::string& name);

}  // namespace Quests
