#pragma once

#include <optional>
#include <string>

namespace Quests {

// Time rewards count minutes of unlimited use, Quantity rewards a number of items.
enum class RewardType : int { Time = 0, Quantity = 1 };

std::string ToString(RewardType type);
std::optional<RewardType> ParseRewardType(const std::string& name);

}  // namespace Quests
