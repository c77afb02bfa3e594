// EditorPaletteTile as scripts see it.
#include "board/EditorPaletteTile.h"

#include "frame/ItemTypeData.h"
#include "frame/SurfaceTypeData.h"
#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(EditorPaletteTile) {
  // Writing Selected shows or hides the frame but leaves the palette's SelectedTile as it was.
  // Writing TileItem or Surface directly leaves the kind flags, picture and object name unchanged;
  // SetItem and SetSurface update them together.
  ZibScript::TypeBuilder<EditorPaletteTile>("EditorPaletteTile")
      .Base<engine::Component>()
      .Field("SelectedCursor", &EditorPaletteTile::SelectedCursor)
      .Field("IsItem", &EditorPaletteTile::IsItem)
      .Field("IsSurface", &EditorPaletteTile::IsSurface)
      .Field("TileItem", &EditorPaletteTile::TileItem)
      .Field("Surface", &EditorPaletteTile::Surface)
      .Property("Selected", &EditorPaletteTile::Selected, &EditorPaletteTile::SetSelected)
      .Method("SetItem", &EditorPaletteTile::SetItem)
      .Method("SetSurface", &EditorPaletteTile::SetSurface);
}
