// FlyVisual as scripts see it.
#include "gameplay/FlyVisual.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(FlyVisual) {
  ZibScript::TypeBuilder<FlyVisual>("FlyVisual").Base<engine::Component>().Method("Init", &FlyVisual::Init);
}
