/*
 * Turns a reward item into what it pays out: coins, a power-up or a boost. GetPUItem and
 * GetBoostName sort the item into its family, and GetPicto and Collect both test coins first, then
 * power-ups, then boosts. A new item therefore needs a case in one of the two switches before it
 * can show a picture or be granted. Collect reaches the stock through the GameManager singleton,
 * and a missing save, currency manager or boost controller ends in a log line, not an exception.
 */
#include "frame/Reward.h"

#include <stdexcept>

#include "engine/Log.h"
#include "frame/BoostController.h"
#include "frame/CurrencyManager.h"
#include "gameplay/Boost.h"
#include "frame/GameManager.h"
#include "frame/TrackingManager.h"

namespace Quests {

using TileItem = Grid::Level::Cell::TileItem;

namespace {

// Turns a failed parse into an exception, so a misspelt name stops where the reward is built:
// "Bomb" gives RewardItem::Bomb, while "bomb" throws because the match is case-sensitive.
RewardItem ItemNamed(const std::string& name) {
  std::optional<RewardItem> item = ParseRewardItem(name);
  if (!item) throw std::invalid_argument("Unknown reward item: " + name);
  return *item;
}

// Tracking is optional: with no TrackingManager the gain goes unrecorded and the grant itself is
// unaffected.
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

// Shares no case with GetPUItem, so the order in which callers try the two does not change the
// result.
std::optional<BoostName> Reward::GetBoostName() const {
  switch (Item) {
    case RewardItem::Hammer:
      return BoostName::Hammer;
    case RewardItem::LaserPistol:
      return BoostName::LaserPistol;
    case RewardItem::Rocket:
      return BoostName::Rocket;
    case RewardItem::Shuffle:
      return BoostName::Shuffle;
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
  if (std::optional<BoostName> boost = GetBoostName()) {
    ::BoostController* boosts = game->BoostController.Get();
    if (!boosts) return nullptr;
    auto found = boosts->BoostDic.find(*boost);
    // A boost with no entry in the dictionary gives no picture, which callers must accept like the
    // other null results.
    return found != boosts->BoostDic.end() ? found->second->Image : nullptr;
  }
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
    // Type decides the unit of Amount: a Bomb reward of 30 adds 30 bombs as Quantity and 30
    // minutes of use as Time.
    if (Type == RewardType::Quantity) {
      game->AddPowerUpInInventory(*kind, Amount);
      TrackGain(TrackingManager::FormatPU(*kind), Amount, trackingContext);
    } else {
      game->AddPowerUpMinutesInInventory(*kind, static_cast<float>(Amount));
    }
    return;
  }
  if (std::optional<BoostName> boost = GetBoostName()) {
    // A boost reward always adds a count, whatever its type.
    TrackGain(ToString(Item), Amount, trackingContext);
    ::BoostController* boosts = game->BoostController.Get();
    if (!boosts) {
      engine::Log::Error("A boost reward was collected with no boost controller: " + ToString(Item));
      return;
    }
    boosts->AddBoost(*boost, Amount);
  }
}

}  // namespace Quests
