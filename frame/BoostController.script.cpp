// BoostController as scripts see it.
#include "frame/BoostController.h"

#include "board/LevelView.h"
#include "frame/GameManager.h"
#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(BoostController) {
  ZibScript::TypeBuilder<BoostController>("BoostController")
      .Base<engine::Component>()
      .Field("BoostUsedCount", &BoostController::BoostUsedCount)
      .Method("Init", &BoostController::Init)
      .Property("BoostEnabled", &BoostController::BoostEnabled);
}
