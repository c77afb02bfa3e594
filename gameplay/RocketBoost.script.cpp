// RocketBoost as scripts see it.
#include "gameplay/RocketBoost.h"

#include "board/CellView.h"
#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(RocketBoost) { ZibScript::TypeBuilder<RocketBoost>("RocketBoost").Base<Boost>(); }
