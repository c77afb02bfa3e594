/*
 * Connects the board to the scene, the console and the frame loop. Awake registers the commands
 * and creates the parent objects, and OnDestroy takes the commands back. Between them LateUpdate
 * redraws surfaces marked dirty and places leftover pregame pieces once the board has been still.
 * The static InstantPlay is shared by all views and makes DelayedCall run its callback at once.
 */
#include "board/LevelView.h"

#include <cmath>
#include <sstream>

#include "board/CameraRig.h"
#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelNames.h"
#include "engine/Console.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/TestReset.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Geometry.h"
#include "engine/draw/MeshFilter.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "gameplay/TiledSurface.h"
#include "gameplay/TutoStep.h"

namespace Grid {

LevelView::LevelView() = default;
LevelView::LevelView(const LevelView& other) = default;
LevelView::~LevelView() = default;

void LevelView::Awake() {
  RegisterCommands();
  EnsureParents();
  // The layer number becomes a bit mask: layer 8 would give 256.
  _path._cellLayer = 1 << engine::LayerMask::NameToLayer("Cell");
}

// The commands capture this, so they must not outlive the view.
void LevelView::OnDestroy() { engine::Console::UnregisterOwner(this); }

// A parent that is already set is kept, so calling this again creates nothing twice.
void LevelView::EnsureParents() {
  auto make = [this](engine::Ref<engine::Transform>& parent, const char* name) {
    if (parent) return;
    parent = engine::GameObject::Create(name, transform())->transform();
  };
  make(_scene._cellParent, "Cells");
  make(_scene._itemParent, "Items");
  make(_scene._itemInactivePool, "ItemPool");
  make(_scene._itemVisualInactivePool, "ItemVisualPool");
  // Parked pieces and visuals must neither draw nor update.
  _scene._itemInactivePool->gameObject()->SetActive(false);
  _scene._itemVisualInactivePool->gameObject()->SetActive(false);
}

void LevelView::RegisterCommands() {
  using engine::Console;
  Console::RegisterEnum<SurfaceGPE>("SurfaceGPE", SURFACE_NAMES);

  Console::Register("ShowItemTutoMask", this, &LevelView::ShowItemTutoMask);
  // The console has no list arguments: cells are given as "x,y x,y ...".
  auto parseCells = [](const std::string& coords) {
    std::vector<engine::Vector2Int> cells;
    std::istringstream words(coords);
    std::string word;
    while (words >> word) {
      int x = 0, y = 0;
      char comma = 0;
      std::istringstream pair(word);
      // "3,4 5,6" gives two cells. Words are split at spaces first, so "3, 4" fails on the word
      // "3,".
      if (!(pair >> x >> comma >> y) || comma != ',') throw std::invalid_argument("Bad cell coordinates: " + word);
      cells.emplace_back(x, y);
    }
    return cells;
  };
  Console::Register("ShowCellsByCoords", this, [this, parseCells](std::string coords, TileItem highlitedItem) {
    ShowCellsByCoords(parseCells(coords), highlitedItem);
  });
  Console::Register("DrawPath", this, [this, parseCells](std::string cells, bool release) {
    DrawPath(parseCells(cells), release);
  }).defaults = {"true"};
  Console::Register("ShowSurfaceTutoMask", this, &LevelView::ShowSurfaceTutoMask);
  Console::Register("ResetCurrentLevel", this, [this](int seed) { ResetCurrentLevel(seed); }).defaults = {"-1"};
  Console::Register("UpdateHint", this, &LevelView::UpdateHint);
  Console::Register("ShuffleBoard", this, &LevelView::ShuffleBoard);
  Console::Register("ListAllMoves", this, [this]() { ListAllMoves(); });
  Console::Register("SimulateLevel", this, &LevelView::SimulateLevel);
  Console::Register("SimulateBatch", this, &LevelView::SimulateBatch);
  Console::Register("SetInstantPlay", this, [](bool instant) { SetInstantPlay(instant); });
  Console::Register("GetPreciseObjectives", this, [this]() { GetPreciseObjectives(); });
}

int LevelView::MovesLeft() const { return _load._level ? _load._level->NbMoves - _load._movesMade : 0; }

// With InstantPlay the callback has finished before this returns, and the tween handed back is an
// empty one. Callers must therefore have their state ready before the call. Otherwise the tween
// carries the id "Gameplay" and, if an object is given, is linked to it.
engine::Tween LevelView::DelayedCall(float delay, std::function<void()> callback, engine::GameObject* linked) {
  if (InstantPlay) {
    if (callback) callback();
    return engine::Tween();
  }
  engine::Tween tween = engine::TweenManager::DelayedCall(delay, std::move(callback), false).SetId("Gameplay");
  if (linked) tween.SetLink(linked);
  return tween;
}

// Rows count downwards while local y points up, hence the minus: local (2.3, -1.6) is cell 2, 1.
// floor rather than a plain cast keeps -0.5 at -1; a cast would pull it into column or row 0.
CellView* LevelView::GetCellAtPosition(engine::Vector3 position) const {
  const engine::Vector3 local = transform()->InverseTransformPoint(position);
  return GetCellView(static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(-local.y)));
}

engine::Vector2 LevelView::MouseToWorld(engine::Vector2 mousePos) const {
  CameraRig* rig = CameraRig::Instance();
  engine::Camera* camera = rig ? rig->Camera.Get() : nullptr;
  if (!camera) return engine::Vector2(0.f, 0.f);
  const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(mousePos.x, mousePos.y, 0.f));
  // The board lies in the plane z = 0, and the hit on it is the result. Without a camera or a hit
  // the result is (0, 0), which a caller cannot tell from a real hit there.
  const engine::Plane plane(engine::Vector3(0.f, 0.f, -1.f), engine::Vector3(0.f, 0.f, 0.f));
  float enter = 0.f;
  if (!plane.Raycast(ray, enter)) return engine::Vector2(0.f, 0.f);
  const engine::Vector3 hit = ray.GetPoint(enter);
  return engine::Vector2(hit.x, hit.y);
}

// Only a cell of type Inside makes the area occupied. Positions without a cell view count as
// empty, so the area may reach past the grid, and a width or height of 0 gives true.
bool LevelView::AreaIsEmpty(int x, int y, int width, int height) const {
  for (int cx = x; cx < x + width; ++cx) {
    for (int cy = y; cy < y + height; ++cy) {
      const CellView* cell = GetCellView(cx, cy);
      if (cell && cell->Cell && cell->Cell->Type == Grid::Level::Cell::CellType::Inside) return false;
    }
  }
  return true;
}

void LevelView::LateUpdate() {
  if (!_load._level) return;
  // Surface changes of a whole frame are drawn once.
  if (_load._aboveIsDirty) {
    // Cleared before the redraw, so a change marked during Refresh is kept for the next frame
    // instead of being lost.
    _load._aboveIsDirty = false;
    if (::TiledSurface* s = AboveSurface.Get()) s->Refresh();
  }
  if (_load._aboveIceIsDirty) {
    _load._aboveIceIsDirty = false;
    if (::TiledSurface* s = AbovePUSurface.Get()) s->Refresh();
  }
  // Waits until _stableFrames reaches 5, so that leftovers are not placed while pieces may still
  // be moving.
  GameManager* game = GameManager::Instance();
  if (game && _gravity._stableFrames > 4 && game->IsLevelReady() && game->LeftoversPregamePUsNotPlaced())
    game->TryPlaceLeftoversPregamePUs();
}

}  // namespace Grid

// InstantPlay is static and would otherwise carry over from one test to the next.
ENGINE_RESET_FOR_TESTS(LevelView) { Grid::LevelView::InstantPlay = false; }
