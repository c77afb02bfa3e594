#pragma once
// The player's persistent state, written whole to "save.json" by GameManager::SaveImmediate.
// The file holds the members below in this order; a key missing from a file keeps the value set
// here, and keys this record does not know are ignored.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "board/Level.h"
#include "frame/DateTime.h"

class JsonWriter;

class Save {
 public:
  using TileItem = Grid::Level::Cell::TileItem;
  static constexpr const char* DEFAULT_PANEL = "NotSet";

  bool FirstLaunch = false;
  DateTime InstallTime;
  DateTime LastSaveTime;
  DateTime LastPushAskTime;
  std::optional<std::string> LastReviewedVersion;
  DateTime LastReviewTime;
  float TotalPlayTime = 0;
  float SessionPlayTime = 0;
  int SessionIndex = 0;
  DateTime LocalInstallTime = DateTime::Now();
  DateTime LastSessionEvent;
  bool AttributionTimeEventOneSent = false;
  std::string ABTestPanel = DEFAULT_PANEL;
  std::string joinedABTestPanel = DEFAULT_PANEL;
  int LevelIndex = 1;
  bool HapticsActive = true;
  bool HintsActive = true;
  bool MagnetismActive = true;
  std::optional<std::string> CachedLevelZip;
  bool SFXActive = true;
  bool MusicActive = true;
  int Attempts = 1;
  // Indexed by BoostName; none until the first launch.
  std::optional<std::vector<int>> Boosts;
  int Coins = 0;
  // Pre-level power-up stock and end of timed unlimited use, by slot; none until the first launch.
  std::optional<std::vector<int>> PowerUpsInventory;
  std::optional<std::vector<DateTime>> PowerUpsInventoryTime;
  DateTime CurrentQuestStartTime;
  std::optional<std::string> AdsUserID;
  bool ShowAds = true;
  int RewardedAdSeen = 0;
  // Written after the fields above.
  int CurrentQuestIndex = 0;
  int CurrentQuestObjectiveCount = 0;

  Save();

  void AddPowerUp(TileItem tileItem, int amount);
  void RemovePowerUp(TileItem tileItem, int amountToRemove);
  // Extends the timed unlimited use: from its end while it runs, from now once it has expired.
  void AddPowerUp(TileItem tileItem, float minutes);
  bool IsPowerUpInfinite(TileItem tileItem, DateTime& powerUpTime) const;
  int GetPowerSecondsInInventory(TileItem tileItem) const;
  int GetPowerUpCountInInventory(TileItem tileItem) const;

  // The stock/time slot of a kind: BombPU 0, FireworkHPU 1, DiscoBallPU 2; -1 for any other.
  int SlotOf(TileItem tileItem) const;

 private:
  std::map<TileItem, int> _powerUpSlots;
};

void WriteJson(JsonWriter& writer, const Save& save);
void ReadJson(const nlohmann::ordered_json& json, Save& save);
