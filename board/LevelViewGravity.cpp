// The gravity pass: once a frame every cell gets at most one move into or out of it, resting
// pieces are marked stable and settled passes are counted; the entrance rolls and Stabilize.
// A fall of several cells is a chain of one-cell moves started by successive passes, each move
// reserving its target cell while it runs.
#include <exception>
#include <stdexcept>

#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Log.h"
#include "engine/tween/TweenManager.h"
#include "frame/SurfaceTypeData.h"
#include "gameplay/AutoGuidedPowerUp.h"

namespace Grid {

namespace {

using CellAccess = Level::Cell::CellAccess;

// The null test covers the level cell behind the view, not the view itself, so callers must pass a
// view that exists.
bool IsEntrance(const CellView* cell) { return cell->Cell && HasFlag(cell->Cell->Access, CellAccess::Entrance); }

bool HasPipe(const CellView* cell) { return cell->Cell && cell->Cell->Pipe != Level::Cell::PipeType::None; }

}  // namespace

// ---- cell tests ----

bool LevelView::IsSaturatedEntrance(const CellView* cell) const {
  return IsValidReplacement(cell) && (IsEntrance(cell) || cell->HasInBoundConnectors());
}

// Tells whether a piece will reach this cell by falling straight down, so FillFreeCell can wait
// instead of pulling one in from the side. The walk goes up the column until a blocker, a locked
// cell or the outside answers no, or a reserved cell or an entrance answers yes. With an entrance
// at y 0 and open, unreserved cells at y 1 and 2, a free cell at y 3 gets true.
bool LevelView::FallingItemAbove(const CellView* cell) const {
  if (!cell) return false;
  if (cell->ReservedByItem) return true;
  const int x = cell->Cell->Position.x;
  for (int y = cell->Cell->Position.y - 1;; --y) {
    const CellView* above = GetCellView(x, y);
    // Tested before the reservation, so a piece on its way above a blocker or a locked cell does
    // not count as coming down here.
    if (!above || above->IsItemUnCollapsable() || above->AreaLocked()) return false;
    if (above->ReservedByItem) return true;
    // Must come before the outside test: an entrance supplies pieces without needing any cell
    // above it.
    if (IsEntrance(above)) return true;
    if (!above->IsInside()) return false;
  }
}

// Takes stability away from the pieces stacked on a cell that has just given its piece away. Empty
// cells do not stop the walk up; an outside or uncollapsable cell does.
void LevelView::Destabilize(CellView* cell) {
  if (!cell || !cell->Cell) return;
  const int x = cell->Cell->Position.x;
  int y = cell->Cell->Position.y;
  for (CellView* c = cell; c && c->IsInside() && !c->IsItemUnCollapsable(); c = GetCellView(x, --y)) {
    if (Item* piece = c->CurrentItem) {
      piece->SetStable(false);
      _gravity._isStable = false;
    }
  }
}

// Recomputes FallingAbove column by column and returns whether no open cell holds or awaits a
// moving piece. Without cells it returns true.
bool LevelView::UpdateFallingAbove() {
  if (!_scene._cells) return true;
  const int width = _scene._cells->width, height = _scene._cells->height;
  bool settled = true;
  for (int x = 0; x < width; ++x) {
    bool falling = false;
    for (int y = 0; y < height; ++y) {
      CellView* cell = GetCellView(x, y);
      if (!cell) continue;
      if (cell->AreaLocked()) {
        falling = false;
      } else {
        const Item* current = cell->CurrentItem;
        const bool moving = cell->ReservedByItem || (current && !current->Stable());
        // Worked example: a moving piece at y 2, open cells at y 3 and 4 and a blocking one at y 5
        // give true for 2 to 4 and false at 5. Below that the state starts again from each cell's
        // own motion.
        settled = settled && !moving;
        // The falling state runs down through open cells and stops at a blocking one.
        falling = falling ? !IsOutsideOrBlocking(cell) : moving;
      }
      // A changed flag counts as activity, so a pass that moved no piece but altered this state is
      // not yet a quiet one.
      if (cell->FallingAbove != falling) {
        cell->FallingAbove = falling;
        _gravity._passActed = true;
      }
    }
  }
  return settled;
}

void LevelView::CancelMomentum() {
  if (!_scene._cells) return;
  for (auto& ref : _scene._cells->cells) {
    CellView* cell = ref.Get();
    if (!cell) continue;
    if (Item* piece = cell->CurrentItem ? cell->CurrentItem : cell->ReservedByItem) piece->CancelMomentum();
  }
}

// ---- the pass ----

void LevelView::IntegrateCollapseAndFlow() {
  if (!_scene._cells) return;
  const int width = _scene._cells->width, height = _scene._cells->height;
  bool landed = false;
  _gravity._passActed = false;
  CellView::CellConnector link;
  // Bottom row first: the support test further down reads the cell below as this pass has already
  // left it, so stability can climb a whole stack in one pass.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      CellView* c = GetCellView(x, y);
      if (!c || !c->IsInside() || HasPipe(c) || c->IsItemUnCollapsable() || c->AreaLocked()) continue;

      // An empty cell that is locked by the player's path is not filled; it falls through to the
      // tests below and waits there.
      if (!c->CurrentItem && !c->ReservedByItem && !c->OnPathLocked()) {
        if (FillFreeCell(c, x, y)) _gravity._passActed = true;
        continue;
      }

      if (c->HasOutboundItem(link)) {
        link.To->DropReEntrance(link);
        _gravity._passActed = true;
        continue;
      }
      Item* piece = c->CurrentItem;
      if (!piece) continue;  // a piece on its way in, or a path-locked empty cell
      const bool resting = IsStableOrBlocking(GetCellView(x, y + 1));
      // The landing is the first pass where the piece has support but is not yet marked stable. A
      // piece that slid in does not bounce, and the slide mark is used up here so that its next
      // landing does.
      if (resting && !piece->Stable()) {
        if (!piece->Sliding) piece->Bounce();
        piece->Sliding = false;
        landed = true;
        _gravity._passActed = true;
      }
      // Losing support counts as activity as well, though it is not a landing.
      if (piece->_stable != resting) _gravity._passActed = true;
      piece->SetStable(resting);
    }
  }

  // Runs after all the moves so that it sees their reservations, and before the quiet test at the
  // end because it can itself set _passActed.
  _gravity._isStable = UpdateFallingAbove();
  // Stricter than _isStable: a flying power-up or a running shuffle keeps the count of settled
  // passes at zero even when no piece is falling.
  const bool settled = _gravity._isStable && !AutoGuidedPowerUp::CurrentlyFlying() && !_hints._shuffling;
  if (settled)
    CountSettledPass();
  else
    _gravity._stableFrames = 0;
  // Clusters are refreshed as soon as one piece lands, even while others are still falling
  // elsewhere.
  if (landed || _gravity._isStable) {
    UpdateMatchingClusters(false);
    EliminateGolfBalls();
  }
  _gravity._quietPass = settled && !_gravity._passActed;
}

void LevelView::CountSettledPass() {
  // The speed ramp of every piece restarts on the third settled pass in a row.
  if (_gravity._stableFrames == 2) CancelMomentum();
  // Raised after the test above: three passes in a row see 0, 1 and 2, so the momentum is
  // cancelled on the third and not again until the count has gone back to zero.
  _gravity._stableFrames += 1;
}

// Looks for one source for an empty, unreserved cell and returns true once a move has begun. The
// order is the priority: entrance, inbound connector, the piece right above, a diagonal, a
// neighbour at the side, then a path through pass-through pieces.
bool LevelView::FillFreeCell(CellView* c, int x, int y) {
  if (IsEntrance(c)) {
    DropNewItem(c, c, PipeType::Down);
    return true;
  }
  CellView::CellConnector link;
  if (c->HasInboundItem(link)) {
    c->DropReEntrance(link);
    return true;
  }
  CellView* above = GetCellView(x, y - 1);
  // A falling piece simply goes on falling: it need not be stable.
  if (above && above->CurrentItem && !above->IsItemUnCollapsable() && !above->OnPathLocked() && !above->AreaLocked()) {
    above->CurrentItem->DropTo(c);
    return true;
  }
  // A piece is already on its way down this column; taking one from a diagonal now would put it in
  // that piece's place.
  if (FallingItemAbove(c)) return false;
  // Both diagonals valid: up-left wins, as the cell's alternance always says.
  CellView* upLeft = GetCellView(x - 1, y - 1);
  CellView* upRight = GetCellView(x + 1, y - 1);
  CellView* diagonal = nullptr;
  if (IsValidSideReplacement(upLeft) && (c->DropAlternance() || !IsValidSideReplacement(upRight)))
    diagonal = upLeft;
  else if (IsValidSideReplacement(upRight))
    diagonal = upRight;
  if (diagonal) {
    diagonal->CurrentItem->DropTo(c);
    // The diagonal's column has lost its support, so the pieces above must stop counting as
    // resting.
    Destabilize(diagonal);
    return true;
  }
  // Sideways only away from the entrances, so pieces never slide back and forth.
  if (IsStableOrBlocking(GetCellView(x, y + 1))) {
    for (CellView* side : {GetCellView(x - 1, y), GetCellView(x + 1, y)}) {
      // The comparison is strict, so the move cannot be undone: a piece may go from FlowIndex 3 to
      // 4, but the way back would need 4 to be below 3.
      if (IsValidSideReplacement(side) && side->FlowIndex < c->FlowIndex) {
        side->CurrentItem->DropTo(c);
        return true;
      }
    }
  }
  if (HasPathThroughConnection(c, link, _flow._passThroughCells)) {
    // A path that starts at an entrance covered by a pass-through piece brings in a new piece;
    // otherwise an existing one travels along the link.
    if (IsEntrance(link.From) && link.From->IsItemPassThrough())
      DropNewItem(c, link.From, link.OutDir);
    else
      c->DropReEntrance(link);
    for (CellView* crossed : _flow._passThroughCells)
      if (Item* piece = crossed->CurrentItem) piece->ShakePassThrough();
    return true;
  }
  return false;
}

// ---- spawns ----

void LevelView::DropNewItem(CellView* c, CellView* entranceCell, PipeType direction) {
  // The position in _entrances also selects the spawn lists and the random generator, so the order
  // of that list must not change during a level.
  int index = -1;
  for (size_t i = 0; i < _wiring._entrances.size(); ++i) {
    if (_wiring._entrances[i].Get() == entranceCell) {
      index = static_cast<int>(i);
      break;
    }
  }
  if (index < 0) throw std::invalid_argument("DropNewItem: the cell is not one of the board's entrances");
  Item* piece = CreateItem(NextRandomItem(index));
  piece->DropFromDirection(c, direction);
}

LevelView::TileItem LevelView::NextRandomItem(int entranceIdx) {
  if (entranceIdx < 0) throw std::out_of_range("NextRandomItem: negative entrance index");
  const size_t e = static_cast<size_t>(entranceIdx);
  auto& generators = _load._entranceGenerators;
  // Fills in missing generators with the formula SetUpEntrancesAndObjectives uses. With seed 7,
  // entrance 0 gets 459 and entrance 1 gets 911, so each entrance has its own sequence whatever
  // order they spawn in.
  while (generators.size() <= e)
    generators.emplace_back(static_cast<int64_t>(_load._Seed) + 452 * static_cast<int64_t>(generators.size() + 1));
  DeterministicRandom& rng = generators[e];
  if (e >= _load._itemsProbability.size() || e >= _load._itemsToSpawn.size()) return NextRandomColor(rng);

  auto& queue = _load._itemsToSpawn[e];
  if (!queue.empty()) {
    // Copied before the entry may be erased. An entry with amount 2 serves two draws: the first
    // lowers it to 1, the second removes it.
    const TileItem kind = queue.front().first;
    if (queue.front().second - 1 > 0)
      queue.front().second -= 1;
    else
      queue.erase(queue.begin());
    return kind != TileItem::RandomColor ? kind : NextRandomColor(rng);
  }
  const auto& rules = _load._itemsProbability[e];
  if (!rules.empty()) {
    // The percentages are laid end to end: rules of 30 and 20 take the rolls 0 to 29 and 30 to 49,
    // and a roll from 50 up falls through to a random colour.
    const int r = rng.Next(0, 100);
    int sum = 0;
    for (const auto& [kind, percent] : rules) {
      sum += percent;
      if (r < sum) return kind != TileItem::RandomColor ? kind : NextRandomColor(rng);
    }
  }
  return NextRandomColor(rng);
}

LevelView::TileItem LevelView::NextRandomColor(DeterministicRandom& rng) {
  const std::vector<TileItem>& colors = _load._level->AvailableColors;
  // The favoured colour gets its percentage first and then an equal share of the rest: at 20%
  // among 4 colours it comes up 20 + 80 / 4 = 40% of the time. The roll is skipped when nothing is
  // favoured, which shifts the numbers drawn afterwards.
  if (!_end._isLastMoves && _load._favoredColor >= 0 &&
      _load._favoredColor < static_cast<int>(colors.size()) && rng.Next(100) < _load._favoredColorPercent)
    return colors[static_cast<size_t>(_load._favoredColor)];
  if (colors.empty()) return TileItem::RandomColor;
  if (colors.size() == 1) return colors[0];
  return colors[static_cast<size_t>(rng.Next(0, static_cast<int>(colors.size())))];
}

// ---- settling at once ----

bool LevelView::Stabilize(int maxIterations) {
  if (IsBoardStable()) return true;
  const bool instant = InstantPlay;
  InstantPlay = true;
  try {
    // Callbacks may start further gameplay delays, which now complete at once.
    for (int i = 0; i < 3; ++i) engine::TweenManager::CompleteById("Gameplay", true);
    AutoGuidedPowerUp::Expedite();
    AutoGuidedPowerUp::CleanupFlyingAutoguideds();
    if (_scene._cells) {
      const int width = _scene._cells->width, height = _scene._cells->height;
      for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
          CellView* cell = GetCellView(x, y);
          Item* piece = cell ? static_cast<Item*>(cell->ReservedByItem) : nullptr;
          if (!piece) continue;
          piece->CompleteDrop();
          // Read again because CompleteDrop may already have settled the reservation. What remains
          // is forced: a piece awaiting destruction gives up the cell, another one takes it.
          if (Item* still = cell->ReservedByItem) {
            if (still->ScheduledForDestruction())
              cell->ReleaseCell(still);
            else
              cell->SetItem(still, false);
          }
        }
      }
    }
    for (int i = 0; i < maxIterations && !IsBoardStable(); ++i) {
      IntegrateCollapseAndFlow();
      // A settled pass that moved nothing leaves the board as it found it, so the passes left
      // would only count themselves.
      if (!_gravity._quietPass) continue;
      // Shares i with the outer loop, so maxIterations still caps the total. With a limit of 100
      // and a quiet pass at i 10, the 11 passes made leave at most 89 to be counted here.
      for (; i + 1 < maxIterations && !IsBoardStable(); ++i) CountSettledPass();
    }
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
    engine::Log::Warning("Stabilize failed");
  }
  // Reached after a caught exception as well, so the caller gets its own InstantPlay setting back.
  InstantPlay = instant;
  return IsBoardStable();
}

}  // namespace Grid
