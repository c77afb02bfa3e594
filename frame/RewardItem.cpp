/*
 * Converts reward items to and from their names through one table indexed by enumerator value.
 */
#include "frame/RewardItem.h"

#include <array>

namespace Quests {

namespace {
// Must stay in the order of the enumerator values: Hammer is 4 and sits at index 4.
constexpr std::array<const char*, 8> NAMES{"SoftCurrency", "Bomb", "Firework", "DiscoBall",
                                          "Hammer", "LaserPistol", "Rocket", "Shuffle"};
}

std::string ToString(RewardItem item) {
  // A negative value becomes a huge unsigned index, so the single size check also catches it and
  // the number is printed.
  const auto index = static_cast<size_t>(item);
  return index < NAMES.size() ? NAMES[index] : std::to_string(static_cast<int>(item));
}

std::optional<RewardItem> ParseRewardItem(const std::string& name) {
  for (size_t i = 0; i < NAMES.size(); ++i) {
    if (name == NAMES[i]) return static_cast<RewardItem>(i);
  }
  return std::nullopt;
}

}  // namespace Quests
