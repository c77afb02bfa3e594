// ApparitionValues as scripts see it.
#include "frame/ApparitionValues.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(ApparitionValues) {
  // GetBoostApparitionLevel can be registered because its answer is the return value, empty when
  // no level introduces the boost. The three searches also write to a reference parameter, so
  // scripts repeat them over the level names and the two lists registered here. The empty
  // Constructor registers the default one, which starts from the unlock levels set in the class.
  ZibScript::TypeBuilder<ApparitionValues>("ApparitionValues")
      .Field("QuestEnableLevel", &ApparitionValues::QuestEnableLevel)
      .Field("StartingPowerUpEnableLevel", &ApparitionValues::StartingPowerUpEnableLevel)
      .Field("BoostEnableLevel", &ApparitionValues::BoostEnableLevel)
      .Field("HammerLevelName", &ApparitionValues::HammerLevelName)
      .Field("LaserLevelName", &ApparitionValues::LaserLevelName)
      .Field("RocketLevelName", &ApparitionValues::RocketLevelName)
      .Field("ShuffleLevelName", &ApparitionValues::ShuffleLevelName)
      .Field("_tutoGpeDatas", &ApparitionValues::_tutoGpeDatas)
      .Field("_tutoGameplayDatas", &ApparitionValues::_tutoGameplayDatas)
      .Method("GetBoostApparitionLevel", &ApparitionValues::GetBoostApparitionLevel)
      .Unreachable({"IsBoostApparitionLevel", "IsGPETutoApparitionLevel", "IsGameplayTutoApparitionLevel"},
                   "their result comes back through an out parameter; scripts read the names and lists")
      .Constructor<>();
}
