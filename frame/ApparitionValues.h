#pragma once
// At which levels the features and the introductions appear: the unlock levels of quests,
// pre-level power-ups and boosts, the levels that introduce each boost, and the element
// introductions and gameplay tutorials keyed by level name. Names compare exactly.

#include <optional>
#include <string>
#include <vector>

#include "frame/BoostName.h"
#include "gameplay/TutoGPEData.h"
#include "gameplay/TutoGameplay.h"

class ApparitionValues {
 public:
  int QuestEnableLevel = 5;
  int StartingPowerUpEnableLevel = 2;
  int BoostEnableLevel = 10;
  // Level file names; none while no level introduces the boost.
  std::optional<std::string> HammerLevelName;
  std::optional<std::string> LaserLevelName;
  std::optional<std::string> RocketLevelName;
  std::optional<std::string> ShuffleLevelName;
  std::vector<TutoGPEData> _tutoGpeDatas;
  std::vector<TutoGameplay> _tutoGameplayDatas;

  std::optional<std::string> GetBoostApparitionLevel(BoostName boost) const;
  // The first boost, in BoostName order, whose level is `level`; Hammer and false otherwise.
  bool IsBoostApparitionLevel(const std::string& level, BoostName& boost) const;
  bool IsGPETutoApparitionLevel(const std::string& levelName, const TutoGPEData*& tutoGpeData) const;
  // `moveIndex` is not read: a level has one tutorial whatever the move.
  bool IsGameplayTutoApparitionLevel(const std::string& levelName, int moveIndex,
                                     const TutoGameplay*& tutoStep) const;
};
