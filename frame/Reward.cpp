#include "frame/Reward.h"

#include <stdexcept>

#include "engine/Log.h"
#include "frame/CurrencyManager.h"
#include "frame/GameManager.h"
#include "frame/TrackingManager.h"

namespace Quests {

using TileItem = Grid::Level::Cell::TileItem;

namespace {

RewardItem ItemNamed(const std::string& name) {
  std::optional<RewardItem> item = ParseRewardItem(name);
  if (!item) throw std::invalid_argument("Unknown reward item: " + name);
  return *item;
}

void TrackGain(const std::string& name, int amount, const std::string& context) {
  if (TrackingManager* tracking = TrackingManager::Instance()) tracking->TrackResourceGain(name, amount, context);
}

}  // namespace

Reward Reward::AmountReward(const std::string& item, int amount) { return AmountReward(ItemNamed(item), amount); }

Reward Reward::TimeReward(const std::string& item, int amount) { return TimeReward(ItemNamed(item), amount); }

std::optional<TileItem> Reward::GetPUItem() const {
  switch (Item) {
    case RewardItem::Bomb:
      return TileItem::BombPU;
    case RewardItem::Firework:
      return TileItem::FireworkHPU;
    case RewardItem::DiscoBall:
      return TileItem::DiscoBallPU;
    default:
      return std::nullopt;
  }
}

std::optional<int> Reward::GetBoostName() const {
  switch (Item) {
    case RewardItem::Hammer:
      return 0;
    case RewardItem::LaserPistol:
      return 1;
    case RewardItem::Rocket:
      return 2;
    case RewardItem::Shuffle:
      return 3;
    default:
      return std::nullopt;
  }
}

engine::Sprite* Reward::GetPicto() const {
  GameManager* game = GameManager::Instance();
  if (!game) return nullptr;
  if (Item == RewardItem::SoftCurrency) {
    ::CurrencyManager* currency = game->CurrencyManager.Get();
    return currency ? currency->softCurrency.GetSprite() : nullptr;
  }
  if (std::optional<TileItem> kind = GetPUItem()) return game->GetItemData(*kind).Image;
  // Boost pictures come with the boost records, which the boost controller does not hold yet.
  if (GetBoostName()) engine::Log::Info("The picture of a boost reward is not built yet");
  return nullptr;
}

void Reward::Collect(const std::string& trackingContext) const {
  GameManager* game = GameManager::Instance();
  if (!game || !game->Save()) {
    engine::Log::Error("A quest reward was collected with no save loaded: " + ToString(Item));
    return;
  }
  if (Item == RewardItem::SoftCurrency) {
    ::CurrencyManager* currency = game->CurrencyManager.Get();
    if (!currency) {
      engine::Log::Error("A coin reward was collected with no currency manager");
      return;
    }
    currency->softCurrency.Add(Amount);
    TrackGain("SoftCurrency", Amount, trackingContext);
    return;
  }
  if (std::optional<TileItem> kind = GetPUItem()) {
    if (Type == RewardType::Quantity) {
      game->AddPowerUpInInventory(*kind, Amount);
      TrackGain(TrackingManager::FormatPU(*kind), Amount, trackingContext);
    } else {
      game->AddPowerUpMinutesInInventory(*kind, static_cast<float>(Amount));
    }
    return;
  }
  if (std::optional<int> boost = GetBoostName()) {
    // A boost reward always adds a count, whatever its type.
    TrackGain(ToString(Item), Amount, trackingContext);
    std::optional<std::vector<int>>& boosts = game->Save()->Boosts;
    if (!boosts) boosts.emplace();
    if (static_cast<int>(boosts->size()) <= *boost) boosts->resize(*boost + 1, 0);
    (*boosts)[*boost] += Amount;
  }
}

}  // namespace Quests
