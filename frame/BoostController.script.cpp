// BoostController and its boost record as scripts see them.
#include "frame/BoostController.h"

#include "board/CellView.h"
#include "board/LevelView.h"
#include "frame/GameManager.h"
#include "gameplay/Boost.h"
#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(BoostController) {
  using Data = BoostController::BoostData;
  // The record is registered as a type of its own because GetBoostData hands out pointers to it.
  // That call gives null for a boost without a record, so a script has to check before reading a
  // text.
  ZibScript::TypeBuilder<Data>("BoostController.BoostData")
      .Field("DisplayName", &Data::DisplayName)
      .Field("Boost", &Data::Boost)
      .Field("BoostDescription", &Data::BoostDescription)
      .Field("TutoDescription", &Data::TutoDescription)
      .Unreachable({"Sprite"}, "drawing types (materials, renderers, meshes, sprites, textures, particles, animators) have no script type yet");

  // BoostEnabled, BoostUsedCount and BoostUsed are given a getter alone, since the controller
  // works them out or counts them itself. Counts are better changed through AddBoost or
  // RemoveBoost than SetBoostNumber, which writes the save without raising OnUpdateBoost. The two
  // guard constants let a script wait the right time: a use straight after a first selection is
  // ignored until SELECT_GUARD has passed.
  ZibScript::TypeBuilder<BoostController>("BoostController")
      .Base<engine::Component>()
      .Constant("SELECT_GUARD", BoostController::SELECT_GUARD)
      .Constant("USE_GUARD", BoostController::USE_GUARD)
      .Field("BoostDic", &BoostController::BoostDic)
      .Field("CurrentBoost", &BoostController::CurrentBoost)
      .Method("Init", &BoostController::Init)
      .Property("BoostEnabled", &BoostController::BoostEnabled)
      .Method("GetBoostNumber", &BoostController::GetBoostNumber)
      .Method("SetBoostNumber", &BoostController::SetBoostNumber)
      .Method("AddBoost", &BoostController::AddBoost)
      .Method("RemoveBoost", &BoostController::RemoveBoost)
      .Method("SelectBoost", &BoostController::SelectBoost)
      .Method("UseBoost", &BoostController::UseBoost)
      .Method("CancelBoost", &BoostController::CancelBoost)
      .Method("StopUseBoost", &BoostController::StopUseBoost)
      .Method("LockBoost", &BoostController::LockBoost)
      .Method("GetBoostData", &BoostController::GetBoostData)
      .Property("BoostUsedCount", &BoostController::BoostUsedCount)
      .Property("BoostUsed", &BoostController::BoostUsed)
      .Unreachable({"OnUseBoost", "OnCancelBoost", "OnUpdateBoost", "OnLockBoost", "OnUnlockBoost", "OnClick"},
                   "scripts have no form for C++ events and callbacks");
}
