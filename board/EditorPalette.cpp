/*
 * Fills the level editor's palette from the game's item and surface tables, tracks the selected
 * tile and switches editor mode. Start clones the template for each offered record; a click on a
 * clone comes back through Instance to SelectTile, which moves the selection frame. Toggle flips
 * the panel, then has the board update its camera.
 */
#include "board/EditorPalette.h"

#include <stdexcept>

#include "board/EditorPaletteTile.h"
#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/Scene.h"
#include "engine/TestReset.h"
#include "engine/Transform.h"
#include "engine/canvas/RectTransform.h"
#include "frame/GameManager.h"
#include "frame/ItemTypeData.h"
#include "frame/SurfaceTypeData.h"
#include "frame/UIUtility.h"

void EditorPalette::RemapReferences(const engine::CloneMap& map) {
  map.Remap(tileExemple);
  map.Remap(ScrollablePanel);
}

EditorPalette* EditorPalette::Instance() {
  if (EditorPalette* palette = _instance.Get()) return palette;
  _instance = engine::FindObjectOfType<EditorPalette>(true);
  return _instance.Get();
}

void EditorPalette::Start() {
  _instance = this;
  EditorPaletteTile* exemple = tileExemple.Get();
  engine::Transform* panel = ScrollablePanel.Get();
  if (!exemple || !panel) throw std::logic_error("The editor palette needs its tile template and its panel");
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // The i-th record paints kind i, whether or not the records before it are offered.
  for (size_t i = 0; i < game->Items.size(); ++i) {
    if (!game->Items[i].ShowInPalette) continue;
    EditorPaletteTile* tile = engine::Instantiate(exemple, panel);
    // The cast ties the table's order to TileItem: moving a record would make its tile paint
    // another kind.
    tile->SetItem(game->Items[i], static_cast<Grid::Level::Cell::TileItem>(i));
    tile->gameObject()->SetActive(true);
  }
  for (size_t i = 0; i < game->Surfaces.size(); ++i) {
    if (!game->Surfaces[i].ShowInPalette) continue;
    EditorPaletteTile* tile = engine::Instantiate(exemple, panel);
    tile->SetSurface(game->Surfaces[i], static_cast<Grid::Level::Cell::SurfaceGPE>(i));
    tile->gameObject()->SetActive(true);
  }
}

void EditorPalette::SelectTile(EditorPaletteTile* tile) {
  // The old frame goes off before the new one comes on, so selecting the same tile again leaves it
  // framed. Null just clears the selection.
  if (EditorPaletteTile* previous = _selectedTile.Get()) previous->SetSelected(false);
  _selectedTile = tile;
  if (tile) tile->SetSelected(true);
}

void EditorPalette::Toggle() {
  engine::Transform* parent = transform()->parent();
  engine::GameObject* panel = parent ? parent->gameObject() : gameObject();
  // Read before the panel changes: a shown panel gives false, so the mode goes off and the panel
  // hides.
  const bool editorMode = !panel->activeSelf();
  GameManager::SetEditorMode(editorMode);
  panel->SetActive(editorMode);
  // The board gives the palette's area back, or keeps it free.
  GameManager* game = GameManager::Instance();
  // Comes last, so the camera update runs with the new mode and panel state in place.
  if (Grid::LevelView* board = game ? game->LevelView.Get() : nullptr) board->UpdateCamera();
}

engine::Rect EditorPalette::GetPaletteArea() const {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(transform());
  return rect ? Utility::UIUtility::GetRectTransformBoundsInScreenSpace(*rect) : engine::Rect{};
}

ENGINE_RESET_FOR_TESTS(EditorPalette) { EditorPalette::ResetStaticsForTests(); }
