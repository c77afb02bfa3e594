/*
 * Converts reward types to and from their exact, case-sensitive names.
 */
#include "frame/RewardType.h"

namespace Quests {

std::string ToString(RewardType type) {
  switch (type) {
    case RewardType::Time:
      return "Time";
    case RewardType::Quantity:
      return "Quantity";
  }
  // Reached by a value outside the enumerators: 5 prints as "5", which ParseRewardType does not
  // read back.
  return std::to_string(static_cast<int>(type));
}

std::optional<RewardType> ParseRewardType(const std::string& name) {
  if (name == "Time") return RewardType::Time;
  if (name == "Quantity") return RewardType::Quantity;
  return std::nullopt;
}

}  // namespace Quests
