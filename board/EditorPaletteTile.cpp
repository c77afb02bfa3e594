/*
 * Lets each palette tile carry the kind it paints and answer its own clicks. The palette fills a
 * copy through SetItem or SetSurface; a click hands the tile to SelectTile, which calls back into
 * SetSelected. The tile keeps no selection flag: the frame's active state is the answer.
 */
#include "board/EditorPaletteTile.h"

#include "board/EditorPalette.h"
#include "engine/CloneMap.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "frame/ItemTypeData.h"
#include "frame/SurfaceTypeData.h"

void EditorPaletteTile::RemapReferences(const engine::CloneMap& map) { map.Remap(SelectedCursor); }

void EditorPaletteTile::Awake() {
  engine::Button* button = GetComponent<engine::Button>();
  if (!button) return;
  // The handler captures a Ref instead of the raw pointer and looks the palette up at click time,
  // so a click with either one absent does nothing.
  engine::Ref<EditorPaletteTile> self(this);
  button->onClick.Subscribe([self] {
    EditorPaletteTile* tile = self.Get();
    EditorPalette* palette = EditorPalette::Instance();
    if (tile && palette) palette->SelectTile(tile);
  }, this);
}

bool EditorPaletteTile::Selected() const {
  const engine::GameObject* cursor = SelectedCursor.Get();
  return cursor && cursor->activeSelf();
}

void EditorPaletteTile::SetSelected(bool value) {
  if (engine::GameObject* cursor = SelectedCursor.Get()) cursor->SetActive(value);
}

void EditorPaletteTile::SetItem(const Grid::ItemTypeData& it, Grid::Level::Cell::TileItem tileItem) {
  TileItem = tileItem;
  IsItem = true;
  if (auto* image = GetComponent<engine::Image>()) image->sprite = it.Image;
  // Named after its kind, so that a developer finds it in the scene.
  gameObject()->name = it.Name;
}

void EditorPaletteTile::SetSurface(const Grid::SurfaceTypeData& it, Grid::Level::Cell::SurfaceGPE surfaceGpe) {
  Surface = surfaceGpe;
  IsSurface = true;
  if (auto* image = GetComponent<engine::Image>()) image->sprite = it.Image;
  gameObject()->name = it.Name;
}
