// EditorPlay as scripts see it: a marker, nothing to reach.
#include "board/EditorPlay.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(EditorPlay) { ZibScript::TypeBuilder<EditorPlay>("EditorPlay").Base<engine::Component>(); }
