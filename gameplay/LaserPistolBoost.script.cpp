// LaserPistolBoost as scripts see it.
#include "gameplay/LaserPistolBoost.h"

#include "board/CellView.h"
#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(LaserPistolBoost) { ZibScript::TypeBuilder<LaserPistolBoost>("LaserPistolBoost").Base<Boost>(); }
