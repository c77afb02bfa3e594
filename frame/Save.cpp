/*
 * Keeps the power-up stock and timers of the player's state and converts the whole record to and
 * from JSON. The power-up methods go through SlotOf, which maps a kind to an index shared by the
 * count list and the end-time list. Because both lists are optional and may be shorter than the
 * slot number, a list is checked before it is indexed; a failed check makes a change do nothing
 * and a query answer zero or false. WriteJson and ReadJson name the same keys and have to be
 * changed together.
 */
#include "frame/Save.h"

#include "frame/JsonUtils.h"

// The slot numbers are positions in the saved lists, so renumbering them would hand the stock of
// existing saves to other kinds.
Save::Save()
    : _powerUpSlots{{TileItem::BombPU, 0}, {TileItem::FireworkHPU, 1}, {TileItem::DiscoBallPU, 2}} {}

int Save::SlotOf(TileItem tileItem) const {
  auto it = _powerUpSlots.find(tileItem);
  return it == _powerUpSlots.end() ? -1 : it->second;
}

// The type of the second argument picks the overload: an int adds to the count, a float adds
// minutes. AddPowerUp(BombPU, 5) gives five bombs, AddPowerUp(BombPU, 5.f) five minutes.
void Save::AddPowerUp(TileItem tileItem, int amount) {
  int slot = SlotOf(tileItem);
  // A save from before the first launch has no lists yet.
  if (slot < 0 || !PowerUpsInventory || slot >= static_cast<int>(PowerUpsInventory->size())) return;
  (*PowerUpsInventory)[slot] += amount;
}

// Negating keeps the amount an int, so this reaches the count overload and shares its slot checks.
void Save::RemovePowerUp(TileItem tileItem, int amountToRemove) { AddPowerUp(tileItem, -amountToRemove); }

void Save::AddPowerUp(TileItem tileItem, float minutes) {
  int slot = SlotOf(tileItem);
  if (slot < 0 || !PowerUpsInventoryTime || slot >= static_cast<int>(PowerUpsInventoryTime->size())) return;
  DateTime& end = (*PowerUpsInventoryTime)[slot];
  DateTime now = DateTime::UtcNow();
  // Without this step, minutes added to an expired timer would be partly or wholly in the past. At
  // 12:00, adding 30 minutes to an end of 12:10 gives 12:40, and to an end of 11:00 gives 12:30.
  if (end < now) end = now;
  end = end.AddMinutes(minutes);
}

bool Save::IsPowerUpInfinite(TileItem tileItem, DateTime& powerUpTime) const {
  // Set before the checks so that the caller gets a defined time even when the kind has no slot or
  // the list is absent. For an expired timer the past end time is handed out along with false.
  powerUpTime = DateTime::MinValue();
  int slot = SlotOf(tileItem);
  if (slot < 0 || !PowerUpsInventoryTime || slot >= static_cast<int>(PowerUpsInventoryTime->size())) return false;
  powerUpTime = (*PowerUpsInventoryTime)[slot];
  return powerUpTime > DateTime::UtcNow();
}

int Save::GetPowerSecondsInInventory(TileItem tileItem) const {
  DateTime end;
  if (!IsPowerUpInfinite(tileItem, end)) return 0;
  // Fractions are dropped: 59.9 seconds left gives 59, and under one second gives 0 while
  // IsPowerUpInfinite can still be true.
  return static_cast<int>((end - DateTime::UtcNow()).Ticks / TimeSpan::TicksPerSecond);
}

int Save::GetPowerUpCountInInventory(TileItem tileItem) const {
  int slot = SlotOf(tileItem);
  if (slot < 0 || !PowerUpsInventory || slot >= static_cast<int>(PowerUpsInventory->size())) return 0;
  return (*PowerUpsInventory)[slot];
}

// A new member needs a line here and one in ReadJson under the same key, or its value will not
// survive a save and load. The slot map is left out because the constructor rebuilds it.
void WriteJson(JsonWriter& w, const Save& s) {
  w.BeginObject();
  w.Member("FirstLaunch", s.FirstLaunch);
  w.Member("InstallTime", s.InstallTime);
  w.Member("LastSaveTime", s.LastSaveTime);
  w.Member("LastPushAskTime", s.LastPushAskTime);
  w.Member("LastReviewedVersion", s.LastReviewedVersion);
  w.Member("LastReviewTime", s.LastReviewTime);
  w.Member("TotalPlayTime", s.TotalPlayTime);
  w.Member("SessionPlayTime", s.SessionPlayTime);
  w.Member("SessionIndex", s.SessionIndex);
  w.Member("LocalInstallTime", s.LocalInstallTime);
  w.Member("LastSessionEvent", s.LastSessionEvent);
  w.Member("AttributionTimeEventOneSent", s.AttributionTimeEventOneSent);
  w.Member("ABTestPanel", s.ABTestPanel);
  w.Member("joinedABTestPanel", s.joinedABTestPanel);
  w.Member("LevelIndex", s.LevelIndex);
  w.Member("HapticsActive", s.HapticsActive);
  w.Member("HintsActive", s.HintsActive);
  w.Member("MagnetismActive", s.MagnetismActive);
  w.Member("CachedLevelZip", s.CachedLevelZip);
  w.Member("SFXActive", s.SFXActive);
  w.Member("MusicActive", s.MusicActive);
  w.Member("Attempts", s.Attempts);
  w.Member("Boosts", s.Boosts);
  w.Member("Coins", s.Coins);
  w.Member("PowerUpsInventory", s.PowerUpsInventory);
  w.Member("PowerUpsInventoryTime", s.PowerUpsInventoryTime);
  w.Member("CurrentQuestStartTime", s.CurrentQuestStartTime);
  w.Member("AdsUserID", s.AdsUserID);
  w.Member("ShowAds", s.ShowAds);
  w.Member("RewardedAdSeen", s.RewardedAdSeen);
  w.Member("CurrentQuestIndex", s.CurrentQuestIndex);
  w.Member("CurrentQuestObjectiveCount", s.CurrentQuestObjectiveCount);
  w.EndObject();
}

// Reads into an existing record, so the defaults for missing keys are whatever s holds on entry; a
// freshly built Save supplies those of the class.
void ReadJson(const nlohmann::ordered_json& j, Save& s) {
  using JsonRead::Member;
  Member(j, "FirstLaunch", s.FirstLaunch);
  Member(j, "InstallTime", s.InstallTime);
  Member(j, "LastSaveTime", s.LastSaveTime);
  Member(j, "LastPushAskTime", s.LastPushAskTime);
  Member(j, "LastReviewedVersion", s.LastReviewedVersion);
  Member(j, "LastReviewTime", s.LastReviewTime);
  Member(j, "TotalPlayTime", s.TotalPlayTime);
  Member(j, "SessionPlayTime", s.SessionPlayTime);
  Member(j, "SessionIndex", s.SessionIndex);
  Member(j, "LocalInstallTime", s.LocalInstallTime);
  Member(j, "LastSessionEvent", s.LastSessionEvent);
  Member(j, "AttributionTimeEventOneSent", s.AttributionTimeEventOneSent);
  Member(j, "ABTestPanel", s.ABTestPanel);
  Member(j, "joinedABTestPanel", s.joinedABTestPanel);
  Member(j, "LevelIndex", s.LevelIndex);
  Member(j, "HapticsActive", s.HapticsActive);
  Member(j, "HintsActive", s.HintsActive);
  Member(j, "MagnetismActive", s.MagnetismActive);
  Member(j, "CachedLevelZip", s.CachedLevelZip);
  Member(j, "SFXActive", s.SFXActive);
  Member(j, "MusicActive", s.MusicActive);
  Member(j, "Attempts", s.Attempts);
  Member(j, "Boosts", s.Boosts);
  Member(j, "Coins", s.Coins);
  Member(j, "PowerUpsInventory", s.PowerUpsInventory);
  Member(j, "PowerUpsInventoryTime", s.PowerUpsInventoryTime);
  Member(j, "CurrentQuestStartTime", s.CurrentQuestStartTime);
  Member(j, "AdsUserID", s.AdsUserID);
  Member(j, "ShowAds", s.ShowAds);
  Member(j, "RewardedAdSeen", s.RewardedAdSeen);
  Member(j, "CurrentQuestIndex", s.CurrentQuestIndex);
  Member(j, "CurrentQuestObjectiveCount", s.CurrentQuestObjectiveCount);
}
