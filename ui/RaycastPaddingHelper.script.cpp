// RaycastPaddingHelper as scripts see it.
#include "ui/RaycastPaddingHelper.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(RaycastPaddingHelper) {
  ZibScript::TypeBuilder<UI::RaycastPaddingHelper>("UI.RaycastPaddingHelper").Base<engine::Component>();
}
