// FlaskShelfVisual as scripts see it.
#include "gameplay/FlaskShelfVisual.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(FlaskShelfVisual) {
  ZibScript::TypeBuilder<ItemVisuals::FlaskShelfVisual>("ItemVisuals.FlaskShelfVisual").Base<SpriteVisual>();
}
