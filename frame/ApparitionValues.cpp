/*
 * Looks up what a level introduces by comparing its name with the configured ones. The boost
 * search goes through GetBoostApparitionLevel; the two tutorial searches walk their lists and hand
 * back the first match.
 */
#include "frame/ApparitionValues.h"

std::optional<std::string> ApparitionValues::GetBoostApparitionLevel(BoostName boost) const {
  switch (boost) {
    case BoostName::Hammer: return HammerLevelName;
    case BoostName::LaserPistol: return LaserLevelName;
    case BoostName::Rocket: return RocketLevelName;
    case BoostName::Shuffle: return ShuffleLevelName;
  }
  return std::nullopt;
}

bool ApparitionValues::IsBoostApparitionLevel(const std::string& level, BoostName& boost) const {
  // Hammer is also a valid answer, so only the returned bool tells a match from a miss.
  boost = BoostName::Hammer;
  for (BoostName candidate : {BoostName::Hammer, BoostName::LaserPistol, BoostName::Rocket, BoostName::Shuffle}) {
    const std::optional<std::string> name = GetBoostApparitionLevel(candidate);
    // An unset name matches nothing, not even an empty level name.
    if (name && *name == level) {
      boost = candidate;
      return true;
    }
  }
  return false;
}

bool ApparitionValues::IsGPETutoApparitionLevel(const std::string& levelName, const TutoGPEData*& tutoGpeData) const {
  tutoGpeData = nullptr;
  for (const TutoGPEData& data : _tutoGpeDatas) {
    if (data.LevelOfApparition == levelName) {
      // Points into the list itself, so it holds only until the list is changed.
      tutoGpeData = &data;
      return true;
    }
  }
  return false;
}

bool ApparitionValues::IsGameplayTutoApparitionLevel(const std::string& levelName, int /*moveIndex*/,
                                                     const TutoGameplay*& tutoStep) const {
  tutoStep = nullptr;
  for (const TutoGameplay& data : _tutoGameplayDatas) {
    if (data.LevelOfApparition == levelName) {
      tutoStep = &data;
      return true;
    }
  }
  return false;
}
