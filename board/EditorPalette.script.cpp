// EditorPalette as scripts see it.
#include "board/EditorPalette.h"

#include "board/EditorPaletteTile.h"
#include "engine/Transform.h"
#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(EditorPalette) {
  // Instance and SelectedTile are registered with getters alone. Scripts change the selection
  // through SelectTile, which keeps the recorded tile and the frames in step. The reset of the
  // static instance is listed as unreachable, with its reason.
  ZibScript::TypeBuilder<EditorPalette>("EditorPalette")
      .Base<engine::Component>()
      .Field("tileExemple", &EditorPalette::tileExemple)
      .Field("ScrollablePanel", &EditorPalette::ScrollablePanel)
      .Property("Instance", &EditorPalette::Instance)
      .Property("SelectedTile", &EditorPalette::SelectedTile)
      .Method("SelectTile", &EditorPalette::SelectTile)
      .Method("Toggle", &EditorPalette::Toggle)
      .Method("GetPaletteArea", &EditorPalette::GetPaletteArea)
      .Unreachable({"ResetStaticsForTests"}, "test support that resets the process's statics");
}
