// Building the board from a level, filling it, replaying it and leaving it.
#include <algorithm>
#include <stdexcept>

#include "board/Caretaker.h"
#include "board/CellView.h"
#include "board/Hint.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "board/PimboLevelMemento.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "frame/ItemTypeData.h"
#include "gameplay/AutoGuidedPowerUp.h"
#include "gameplay/ItemVisual.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "gameplay/TiledSurface.h"
#include "ui/IngameScreen.h"
#include "ui/LevelTopPanel.h"
#include "ui/UIController.h"

namespace Grid {

namespace {

using CellType = Level::Cell::CellType;
using CellAccess = Level::Cell::CellAccess;
using PipeType = Level::Cell::PipeType;

// Limit on the random fills tried for a start position with a move. When the last one fails too,
// its pieces stay and a warning is logged.
constexpr int MAX_FILLS = 16;

void DestroyChildren(engine::Transform* parent) {
  if (!parent) return;
  // Walks a copy of the list, so that destroying a child cannot disturb the iteration.
  for (engine::Transform* child : std::vector<engine::Transform*>(parent->children())) engine::Destroy(child->gameObject());
}

// Makes a new object for each objective, so changing the view's list leaves the level's own
// objectives alone, and the other way round. Null entries are dropped.
std::vector<std::shared_ptr<Objectives::ItemObjective>> CopyObjectives(
    const std::vector<std::shared_ptr<Objectives::ItemObjective>>& objectives) {
  std::vector<std::shared_ptr<Objectives::ItemObjective>> copies;
  for (const auto& objective : objectives)
    if (objective) copies.push_back(std::make_shared<Objectives::ItemObjective>(*objective));
  return copies;
}

void ShowCoinsOrGoals(bool coins) {
  UIController* ui = UIController::Instance();
  UI::IngameScreen* screen = ui ? ui->InGameScreen() : nullptr;
  if (UI::LevelTopPanel* top = screen ? screen->levelTopPanel.Get() : nullptr) top->ShowCoins(coins);
}

}  // namespace

// Builds the whole board for a level: it clears the old one, chooses the seed and the favoured
// colour, creates the cells and then fills them. The level is shared, not copied, and its moves,
// difficulty and cell data are changed in place. A null level throws before anything is touched.
void LevelView::Load(std::shared_ptr<Grid::Level> level, int nbMoves, int seed, LevelDifficulty difficulty) {
  if (!level) throw std::invalid_argument("No level to load");
  ResetHint();
  // The argument holds its own share of the level, so dropping the current one here works even
  // when the same level is loaded again, as Resize does.
  if (_load._level) UnloadLevel();
  ClearPools();
  _load._level = std::move(level);
  Grid::Level& lvl = *_load._level;

  // A seed of zero or below asks for a random one from 1 to 29, since the upper bound is not
  // drawn.
  if (seed <= 0) seed = engine::Random::Range(1, 30);
  _load._Seed = seed;

  GameManager* game = GameManager::Instance();
  const int attempts = game && game->Save() ? game->Save()->Attempts : 1;
  const std::vector<int> noTable;
  const std::vector<int>& table = game ? game->FavoredColorAddedPercent : noTable;
  // One percentage for each attempt, the last one serving all later attempts: with three entries,
  // attempt 1 reads index 0 and attempt 5 reads index 2. The clamp also catches an attempt count
  // of 0.
  const int p = table.empty() ? 0 : table[static_cast<size_t>(std::clamp(attempts - 1, 0, static_cast<int>(table.size()) - 1))];
  _load._favoredColorPercent = p;
  // A level without colours has nothing to favour.
  if (p < 1 || lvl.AvailableColors.empty()) {
    _load._favoredColor = -1;
  } else {
    // Follows from the seed alone: seed 7 with 4 colours favours index 3, so loading with the same
    // seed favours the same colour.
    _load._favoredColor = _load._Seed % static_cast<int>(lvl.AvailableColors.size());
    engine::Log::Info(engine::Format("Attempt {0} - Favored color: {1} +{2}%", attempts,
                                     ToString(lvl.AvailableColors[static_cast<size_t>(_load._favoredColor)]), p));
  }

  // Zero or less keeps the number of moves stored in the level.
  if (nbMoves > 0) lvl.NbMoves = nbMoves;
  lvl.Difficulty = difficulty;
  _load._movesMade = 0;

  EnsureParents();
  const int width = lvl.Width(), height = lvl.Height();
  _scene._cells = CellViewGrid{width, height, std::vector<engine::Ref<CellView>>(static_cast<size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      CellView* cell = _scene._cellTemplate
                           ? engine::Instantiate(_scene._cellTemplate.Get(), _scene._cellParent.Get())
                           : engine::GameObject::Create("", _scene._cellParent.Get())->AddComponent<CellView>();
      cell->gameObject()->SetActive(true);
      cell->_board = this;
      // Stored column by column, x * height + y: with height 9, the cell at x 3, y 2 has index 29.
      // FindBestHint turns indices back into cells by the same rule.
      _scene._cells->cells[static_cast<size_t>(x) * height + y] = cell;
      // Rows grow downwards on the board, while y grows upwards in the scene, hence the minus
      // sign.
      cell->transform()->SetPosition(engine::Vector3(static_cast<float>(x), static_cast<float>(-y), 0.f));
      cell->Init(lvl.Cells.Get(x, y));
      cell->gameObject()->name = engine::Format("{0}_{1}", x, y);
    }
  }

  // The previous level's entrances are gone with its cells.
  _wiring._entrances.clear();
  // The order of these steps matters. CleanupCurrentLevel strips misplaced entrance and exit flags
  // before WireEntriesAndExits runs, the spawn lists need the finished entrance list, and the
  // objectives must exist before InitLevelItems counts them.
  InitLevelBlockers();
  BindSurfaces();
  CleanupCurrentLevel();
  WireEntriesAndExits();
  LoadLDParamsToView();
  InitEntrancesAndObjectives();
  OnLevelViewLoaded();
  UpdateCamera();
  _end._lastMovesCompleted = false;
  _end._isLastMoves = false;
}

void LevelView::BindSurfaces() {
  const int width = _load._level->Width(), height = _load._level->Height();
  // The surfaces receive a test and not a finished map, so each question is answered from the
  // state of the cells at that moment, such as a gate that has opened since.
  if (::TiledSurface* s = AboveSurface.Get())
    s->SetGrid(width, height, ::TiledSurface::CellPresence([this](int x, int y) { return IsAboveSurfacePresent(x, y, x, y); }));
  if (::TiledSurface* s = AbovePUSurface.Get())
    s->SetGrid(width, height, ::TiledSurface::CellPresence([this](int x, int y) { return IsAbovePUSurfacePresent(x, y, x, y); }));
  if (::TiledSurface* s = BGSurface.Get())
    s->SetGrid(width, height, ::TiledSurface::CellPresence([this](int x, int y) { return IsTilePresent(x, y, x, y); }));
}

bool LevelView::IsTilePresent(int x, int y, int, int) const {
  const CellView* cell = GetCellView(x, y);
  return cell && cell->IsInside() && !cell->AreaLocked();
}

bool LevelView::IsAboveSurfacePresent(int x, int y, int, int) const {
  const CellView* cell = GetCellView(x, y);
  return cell && !cell->AreaLocked() && cell->GetSurfaceGPE() == SurfaceGPE::Above;
}

bool LevelView::IsAbovePUSurfacePresent(int x, int y, int, int) const {
  const CellView* cell = GetCellView(x, y);
  return cell && !cell->AreaLocked() && cell->GetSurfaceGPE() == SurfaceGPE::AboveIce;
}

bool LevelView::IsGoalSurfacePresent(int x, int y, int, int) const {
  const CellView* cell = GetCellView(x, y);
  return cell && cell->GolfGoal;
}

// Brings the level's own cells into a consistent state and redraws their views. It writes to the
// level data, so the result lasts for replays.
void LevelView::CleanupCurrentLevel() {
  if (!_load._level) return;
  const Grid::Level& lvl = *_load._level;
  for (int x = 0; x < lvl.Width(); ++x) {
    for (int y = 0; y < lvl.Height(); ++y) {
      Level::Cell& cell = lvl.Cells(x, y);
      CellView* view = GetCellView(x, y);
      // A pipe cell is treated as outside from here on, which also strips its access flags and
      // start contents just below.
      if (cell.Pipe != PipeType::None) cell.Type = CellType::Outside;
      if (cell.Type == CellType::Outside) {
        cell.Access = CellAccess::None;
        cell.StartItem = TileItem::RandomColor;
        cell.StartSurface = SurfaceGPE::None;
        if (view) view->ClearSurfaceGPE();
      } else {
        // Pieces enter at the top edge of a stretch of board, so a cell with board above it loses
        // both entrance flags. The column is walked downwards, so a pipe above has already become
        // outside and the entrance beneath it keeps its flags.
        const bool boardAbove = lvl.Cells.Contains(x, y - 1) && lvl.Cells(x, y - 1).Type != CellType::Outside;
        if (boardAbove && (HasFlag(cell.Access, CellAccess::Entrance) || HasFlag(cell.Access, CellAccess::ReEntrance))) {
          cell.SetAccessFlag(CellAccess::Entrance, false);
          cell.SetAccessFlag(CellAccess::ReEntrance, false);
        }
        const bool boardBelow = lvl.Cells.Contains(x, y + 1) && lvl.Cells(x, y + 1).Type != CellType::Outside;
        if (boardBelow && HasFlag(cell.Access, CellAccess::Exit)) cell.SetAccessFlag(CellAccess::Exit, false);
      }
      if (view) view->UpdateCellTypeDisplay(std::nullopt, true);
    }
  }
}

// Copies the level's settings into the view's fields, where they can be changed.
// SyncLDParamsToLevel is the way back and must follow a load, or it would overwrite the level with
// fields that were not taken from it.
void LevelView::LoadLDParamsToView() {
  Grid::Level& lvl = *_load._level;
  NBMoves = lvl.NbMoves;
  TutoHand = lvl.TutoHand;
  SuperHints = lvl.SuperHints;
  LevelCreationAvailableItems = lvl.AvailableColors;
  LevelCreationItemObjectives = CopyObjectives(lvl.SerializedItemObjectives);
  LevelCreationEntrySetups = lvl.SerializedEntrySetups;
}

void LevelView::SyncLDParamsToLevel() {
  Grid::Level& lvl = *_load._level;
  lvl.NbMoves = NBMoves;
  lvl.TutoHand = TutoHand;
  lvl.SuperHints = SuperHints;
  lvl.AvailableColors = LevelCreationAvailableItems;
  lvl.SerializedItemObjectives = CopyObjectives(LevelCreationItemObjectives);
  lvl.SerializedEntrySetups = LevelCreationEntrySetups;
}

void LevelView::InitEntrancesAndObjectives() { SetUpEntrancesAndObjectives(true); }

void LevelView::SetUpEntrancesAndObjectives(bool buildObjectiveRow) {
  const Grid::Level& lvl = *_load._level;
  _load._itemsToSpawn.clear();
  _load._itemsProbability.clear();
  _load._entranceGenerators.clear();
  // The three lists run parallel to _entrances, with one entry for each entrance. An entrance
  // without a setup gets two empty lists, and NextRandomItem then gives it random colours.
  for (size_t i = 0; i < _wiring._entrances.size(); ++i) {
    std::vector<std::pair<TileItem, int>> first, probability;
    if (i < lvl.SerializedEntrySetups.size()) {
      // The amount has two meanings: under the first policy it is a number of pieces to spawn
      // before anything else, otherwise a chance in percent.
      for (const Grid::Level::EntryItems& rule : lvl.SerializedEntrySetups[i].Items) {
        (rule.Policy == Grid::Level::EntryItemsPolicy::FirstItemsAmount ? first : probability)
            .emplace_back(rule.Item, rule.Amount);
      }
    }
    _load._itemsToSpawn.push_back(std::move(first));
    _load._itemsProbability.push_back(std::move(probability));
    // New generators start each sequence from its beginning, so a replay with the same seed draws
    // the same numbers at each entrance.
    _load._entranceGenerators.emplace_back(static_cast<int64_t>(_load._Seed) + 452 * static_cast<int64_t>(i + 1));
  }
  ObjectiveManager = std::make_shared<Objectives::ObjectiveManager>(std::vector<std::shared_ptr<Objectives::ObjectiveBase>>());
  ObjectiveManager->IsBonusLevel = _load._level->IsBonusLevel();
  for (auto& objective : _load._level->ComputeObjectives(false)) ObjectiveManager->Objectives.push_back(std::move(objective));
  ShowCoinsOrGoals(ObjectiveManager->Objectives.empty() || ObjectiveManager->IsBonusLevel);
  // A replay passes false because ResetCurrentLevel refreshes the row itself once the whole board
  // is ready.
  if (!buildObjectiveRow) return;
  if (UIController* ui = UIController::Instance()) ui->RefreshObjectives();
}

void LevelView::OnLevelViewLoaded() {
  // Listeners are told before the pieces are created, so they find cells but not yet the start
  // position.
  OnLevelLoaded.Invoke();
  InitLevelItems();
  _simulator._caretaker =
      std::make_shared<SnapshotSystem::Caretaker<LevelView, SnapshotSystem::PimboLevelMemento>>(this, 100);
  _end._levelWin = false;
  FailCount = 0;
  _end._levelPlaying = true;
  _tuto._hasPUObjectiveCache.reset();
}

// The piece has no kind yet; the caller sets it, at once or after placing it as InitLevelItems
// does with random pieces.
Item* LevelView::CreateItem() {
  Item* item = Item::New(_scene._itemTemplate.Get(), _scene._itemParent.Get());
  item->_board = this;
  item->MoveIndex = _gravity._moveIndex;
  return item;
}

Item* LevelView::CreateItem(TileItem item) {
  Item* piece = CreateItem();
  piece->SetItem(item);
  return piece;
}

void LevelView::AssignItemToCell(Item* item, CellView* cell) {
  const ItemTypeData* data = item->Data();
  // A piece without data is placed as a single cell, which is what a random piece still waiting
  // for its colour needs.
  if (!data || (data->Width == 1 && data->Height == 1)) {
    cell->SetItem(item, true);
  } else {
    // Each covered cell holds the same piece, and TopMostCell names the upper left one. A 2 by 2
    // piece at (3, 4) also takes (4, 4), (3, 5) and (4, 5); positions past the grid are skipped.
    item->TopMostCell = cell;
    const engine::Vector2Int c = cell->Cell->Position;
    for (int x = c.x; x < c.x + data->Width; ++x)
      for (int y = c.y; y < c.y + data->Height; ++y)
        if (CellView* covered = GetCellView(x, y)) covered->SetItem(item, true);
  }
  item->transform()->SetPosition(cell->transform()->position());
  item->Init(*cell->Cell);
}

void LevelView::InitLevelItems() {
  const Grid::Level& lvl = *_load._level;
  std::vector<ItemHandle> randomPieces;
  for (int x = 0; x < lvl.Width(); ++x) {
    for (int y = 0; y < lvl.Height(); ++y) {
      const Level::Cell& cell = lvl.Cells(x, y);
      if (cell.Type != CellType::Inside) continue;
      CellView* view = GetCellView(x, y);
      if (!view) continue;
      // The cell may already be covered by a larger piece placed from an earlier cell; a second
      // piece must not be put there.
      if (cell.StartItem != TileItem::Empty && !view->CurrentItem) {
        Item* piece = CreateItem();
        if (cell.StartItem == TileItem::RandomColor)
          randomPieces.emplace_back(piece);
        else
          piece->SetItem(cell.StartItem);
        AssignItemToCell(piece, view);
      }
      view->InitSurface();
    }
  }

  // A generator of its own, seeded with the plain level seed, so filling the board leaves the
  // entrance sequences untouched.
  DeterministicRandom rng(_load._Seed);
  bool found = false;
  for (int fill = 0; fill < MAX_FILLS && !found; ++fill) {
    // Each try recolours the same pieces and goes on with the same generator, so it draws new
    // numbers. The pieces fixed by the level keep their kind.
    for (const ItemHandle& handle : randomPieces)
      if (Item* piece = handle.Get()) piece->SetItem(NextRandomColor(rng));
    FindBestHint(false);
    // The hint serves here as proof that a move exists and is released again at once.
    if (_hints._bestHint) {
      ResetHint();
      found = true;
    }
  }
  if (!found) {
    ResetHint();
    engine::Log::Warning("Failed to init level items");
  }

  for (int x = 0; x < lvl.Width(); ++x) {
    for (int y = 0; y < lvl.Height(); ++y) {
      CellView* view = GetCellView(x, y);
      if (!view || !view->CurrentItem) continue;
      // Pieces of the start position count as already landed; otherwise the first gravity pass
      // would make the supported ones bounce.
      view->CurrentItem->SetStable(true);
      // The fill gave these pieces new visuals: under a gate they stay hidden.
      if (view->AreaLocked()) view->UpdateCellTypeDisplay(std::nullopt, true);
    }
  }
  if (::TiledSurface* s = AboveSurface.Get()) s->Refresh();
  if (::TiledSurface* s = AbovePUSurface.Get()) s->Refresh();
  ComputeFlow();
  int extra = 0;
  // The starting total that progress is measured from. The extra count is required by the call and
  // not used here.
  _end._initialPreciseObjectivesCount = PreciseObjectiveCount(extra);
}

void LevelView::CreateEmpty(int width, int height) {
  Load(std::make_shared<Grid::Level>(width, height), 0, -1, LevelDifficulty::Easy);
}

// Changes the level itself and rebuilds the board from it, with a new random seed and the level's
// own number of moves. An unchanged size does nothing.
void LevelView::Resize(int newW, int newH) {
  if (!_load._level || (newW == _load._level->Width() && newH == _load._level->Height())) return;
  std::shared_ptr<Grid::Level> level = _load._level;
  level->Resize(newW, newH);
  Load(level, 0, -1, LevelDifficulty::Easy);
}

// Restarts the loaded level on its existing cells, without building the grid again. A seed of -1
// keeps the current one, so the same start position can come back. The favoured colour and its
// percentage stay as Load chose them.
void LevelView::ResetCurrentLevel(int seed) {
  if (!_load._level) return;
  // Must come before the pieces are cleared: it cancels the pending shuffle delay, which would
  // otherwise fire in the new attempt.
  SettleShuffle(false);
  if (seed != -1) _load._Seed = seed;
  SyncLDParamsToLevel();
  // The simulator replays hundreds of games: its replays take the parked pieces and visuals
  // again instead of cloning the board anew each time. A pooled visual plays as a new one, so
  // the games are the same either way.
  ClearItems(!_simulator._runningSimulation);
  InitLevelItems();
  InitLevelBlockers();
  CleanupCurrentLevel();
  WireEntriesAndExits();
  SetUpEntrancesAndObjectives(false);
  // Taken from the fresh objectives: the previous attempt's progress must not count.
  int extra = 0;
  // Replaces the value InitLevelItems stored a moment ago, while the old objectives were still in
  // place.
  _end._initialPreciseObjectivesCount = PreciseObjectiveCount(extra);
  _load._movesMade = 0;
  _end._levelPlaying = true;
  _end._levelWin = false;
  _end._lastMovesCompleted = false;
  _end._isLastMoves = false;
  ShowCoinsOrGoals(ObjectiveManager->IsBonusLevel);
  // The in-level screen shows its top and bottom bars again here once it has them.
  if (UIController* ui = UIController::Instance()) ui->RefreshObjectives();
  if (GameManager* game = GameManager::Instance()) game->HideBlur();
}

void LevelView::ExitLevel() {
  UnloadLevel();
  if (GameManager* game = GameManager::Instance()) game->SetEditorChangeLevel(false);
  OnLevelExited.Invoke();
}

void LevelView::UnloadLevel() {
  // Takes the board down in dependency order: first whatever could still call into it, then its
  // objects, and the level and the grid at the end because the steps before still use them.
  AutoGuidedPowerUp::CleanupFlyingAutoguideds();
  // Board delays still pending would reach cells and pieces that are about to go.
  SettleShuffle(false);
  engine::TweenManager::KillById("Gameplay");
  // The hint names a cell of this board: a later reset would reach it after the cells are gone.
  ResetHint();
  // ResetHint keeps a hint whose reveal was still pending, so it is released here.
  if (_hints._bestHint) _hints._bestHint->Release();
  _hints._bestHint = nullptr;
  DestroyChildren(_scene._cellParent.Get());
  ClearItems(true);
  _wiring._entrances.clear();
  DestroyGates();
  _flow._passThroughCells.clear();
  _flow._golfClusters.clear();
  _flow._cellViewsVisited.clear();
  _load._level.reset();
  _scene._cells.reset();
}

// Empties the cells before destroying the pieces, so that no cell goes on holding a destroyed one.
// With clearPools false the parked pieces survive for reuse.
void LevelView::ClearItems(bool clearPools) {
  if (_scene._cells)
    for (auto& cell : _scene._cells->cells)
      if (CellView* c = cell.Get()) c->ClearItem();
  DestroyChildren(_scene._itemParent.Get());
  // The player's path is made of pieces that have just been destroyed, so it has to be emptied
  // with them.
  _path._currentItemsPath.clear();
  if (clearPools) ClearPools();
}

// The parked objects and the pools' own records go together; records left behind would still refer
// to destroyed objects.
void LevelView::ClearPools() {
  DestroyChildren(_scene._itemInactivePool.Get());
  DestroyChildren(_scene._itemVisualInactivePool.Get());
  Item::ClearPool();
  ItemVisual::ClearPools();
}

}  // namespace Grid
