#pragma once
// One tile of the level editor's palette: the picture of the piece or surface kind it paints,
// and its selection frame. A tile that paints neither kind clears a cell's start piece.

#include "board/Level.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Grid {
struct ItemTypeData;
struct SurfaceTypeData;
}  // namespace Grid

class EditorPaletteTile : public engine::Component {
  ENGINE_COMPONENT(EditorPaletteTile)

 public:
  // ---- editor data ----
  // Shown only on the selected tile.
  engine::Ref<engine::GameObject> SelectedCursor;

  bool IsItem = false;
  bool IsSurface = false;
  Grid::Level::Cell::TileItem TileItem = Grid::Level::Cell::TileItem::Empty;
  Grid::Level::Cell::SurfaceGPE Surface = Grid::Level::Cell::SurfaceGPE::None;

  EditorPaletteTile() = default;
  EditorPaletteTile(const EditorPaletteTile& other) = default;
  void RemapReferences(const engine::CloneMap& map) override;
  // Each copy answers its own click by becoming the palette's selection.
  void Awake() override;

  bool Selected() const;
  void SetSelected(bool value);
  void SetItem(const Grid::ItemTypeData& it, Grid::Level::Cell::TileItem tileItem);
  void SetSurface(const Grid::SurfaceTypeData& it, Grid::Level::Cell::SurfaceGPE surfaceGpe);
};
