// TornadoBoost as scripts see it.
#include "gameplay/TornadoBoost.h"

#include "board/CellView.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/BoostPanel.h"

// The two delays are registered as constants, so scripts read the same values that Use passes to
// its delayed calls.
ZIBSCRIPT_REGISTER(TornadoBoost) {
  ZibScript::TypeBuilder<TornadoBoost>("TornadoBoost")
      .Base<Boost>()
      .Constant("SHUFFLE_DELAY", TornadoBoost::SHUFFLE_DELAY)
      .Constant("SHAKER_LIFETIME", TornadoBoost::SHAKER_LIFETIME)
      .Method("Init", &TornadoBoost::Init);
}
