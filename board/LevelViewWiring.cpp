// How pieces reach cells from outside the cell above: entrances, exits paired with
// re-entrances, pipes with their caps, and the golf goals.
#include "board/CellView.h"
#include "board/GridUtility.h"
#include "board/LevelView.h"
#include "board/PipeVisual.h"

namespace Grid {

namespace {

using CellType = Level::Cell::CellType;
using CellAccess = Level::Cell::CellAccess;
using PipeType = Level::Cell::PipeType;
using Connector = CellView::CellConnector;

// A walk longer than this has stepped in place or gone round a loop.
constexpr int MAX_PIPE_STEPS = 101;

}  // namespace

// Entrances whose cell no longer exists are skipped, so the result can be shorter than the stored
// list.
std::vector<CellView*> LevelView::Entrances() const {
  std::vector<CellView*> cells;
  for (const auto& e : _wiring._entrances)
    if (CellView* c = e.Get()) cells.push_back(c);
  return cells;
}

// Rebuilds all connections from the level's cells, so it can be run again after a change without
// leaving old links behind.
void LevelView::WireEntriesAndExits() {
  if (!_load._level) return;
  const int width = _load._level->Width(), height = _load._level->Height();
  _wiring._entrances.clear();
  std::vector<CellView*> exits, reEntrances;
  // Clearing needs a pass of its own: UpdatePipeCaps below adds connectors to other cells, and
  // clearing in the same loop would wipe links just made.
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      if (CellView* c = GetCellView(x, y)) {
        c->InBoundConnectors.clear();
        c->OutBoundConnectors.clear();
        c->InvalidExit = false;
        c->InvalidReentry = false;
      }
    }
  }
  // Row by row from the top and left to right; this order decides which exit is paired with which
  // re-entrance.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      CellView* c = GetCellView(x, y);
      if (!c || !c->Cell) continue;
      const CellAccess access = c->Cell->Access;
      // A cell flagged as both counts as an entrance only. Exit is tested apart and can go with
      // either.
      if (HasFlag(access, CellAccess::Entrance))
        _wiring._entrances.emplace_back(c);
      else if (HasFlag(access, CellAccess::ReEntrance))
        reEntrances.push_back(c);
      if (HasFlag(access, CellAccess::Exit)) exits.push_back(c);
      c->UpdateCellTypeDisplay(std::nullopt, true);
      UpdatePipeCaps(c, x, y);
    }
  }
  // The k-th exit feeds the k-th re-entrance. With 3 exits and 2 re-entrances, the third exit has
  // no partner and is marked invalid.
  const size_t n = std::min(exits.size(), reEntrances.size());
  for (size_t k = 0; k < n; ++k) {
    const Connector link(exits[k], PipeType::Down, reEntrances[k], PipeType::Down, false);
    reEntrances[k]->InBoundConnectors.push_back(link);
    exits[k]->OutBoundConnectors.push_back(link);
  }
  for (size_t k = n; k < exits.size(); ++k) {
    exits[k]->InvalidExit = true;
    // The display was already updated above, before the flag was known, so it is updated again.
    exits[k]->UpdateCellTypeDisplay(std::nullopt, true);
  }
  for (size_t k = n; k < reEntrances.size(); ++k) {
    reEntrances[k]->InvalidReentry = true;
    reEntrances[k]->UpdateCellTypeDisplay(std::nullopt, true);
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      CellView* c = GetCellView(x, y);
      if (!c || !c->Cell) continue;
      const CellView* below = GetCellView(x, y + 1);
      // The lowest inside cell above a gap or the board's edge is a goal, unless it is an exit,
      // whose pieces go on elsewhere.
      c->GolfGoal = c->IsInside() && !HasFlag(c->Cell->Access, CellAccess::Exit) && (!below || !below->IsInside());
    }
  }
  UpdateBorderMesh();
}

// An opening gets a cap only if it faces an inside cell; openings towards another cell outside the
// board stay uncapped and start no connection.
void LevelView::UpdatePipeCaps(CellView* cellView, int x, int y) {
  if (!cellView || !cellView->Cell || cellView->Cell->Pipe == PipeType::None) return;
  const PipeType pipe = cellView->Cell->Pipe;
  struct Opening {
    PipeType dir;
    int dx, dy;
  };
  for (const Opening& o : {Opening{PipeType::Up, 0, -1}, Opening{PipeType::Left, -1, 0}, Opening{PipeType::Right, 1, 0},
                           Opening{PipeType::Down, 0, 1}}) {
    if (!HasFlag(pipe, o.dir)) continue;
    const CellView* neighbour = GetCellView(x + o.dx, y + o.dy);
    if (!neighbour || !neighbour->IsInside()) continue;
    if (class PipeVisual* visual = cellView->PipeVisual.Get()) visual->ActivateCap(o.dir);
    // Pieces never enter a pipe from below.
    if (o.dir != PipeType::Down) ConnectPipe(cellView, o.dir);
  }
}

// The source is the cell in front of the opening, and the exit is where the walk leaves the pipe.
// The link is stored on both, so either end can find it. A pipe starting in row 2 connects to an
// exit in row 5, but not to one in row 2.
void LevelView::ConnectPipe(CellView* cellView, PipeType direction) {
  PipeType outDir = PipeType::None;
  CellView* exit = FindPipeExit(cellView, direction, outDir);
  if (!exit) return;
  // Pipes carry pieces to a lower row only.
  if (cellView->Cell->Position.y >= exit->Cell->Position.y) return;
  if (outDir == PipeType::Up) return;
  const engine::Vector2Int step = GridUtility::ToVector2Int(direction);
  CellView* source = GetCellView(cellView->Cell->Position.x + step.x, cellView->Cell->Position.y + step.y);
  if (!source) return;
  const Connector link(source, GridUtility::Opposite(direction), exit, outDir, true);
  exit->InBoundConnectors.push_back(link);
  source->OutBoundConnectors.push_back(link);
}

// Follows the pipe from the opening `dir`. In each cell the way out is the pipe's openings less
// the one entered by: 6 entered by 2 leaves by 4. The first cell without a pipe is the exit. The
// start cell must have a pipe, and outDir counts only when the result is not null.
CellView* LevelView::FindPipeExit(CellView* cellView, PipeType dir, PipeType& outDir) const {
  outDir = PipeType::None;
  CellView* current = cellView;
  PipeType d = dir;
  for (int steps = 1;; ++steps) {
    outDir = static_cast<PipeType>(static_cast<int>(current->Cell->Pipe) & ~static_cast<int>(d) & 15);
    d = GridUtility::Opposite(outDir);
    const engine::Vector2Int step = GridUtility::ToVector2Int(outDir);
    current = GetCellView(current->Cell->Position.x + step.x, current->Cell->Position.y + step.y);
    if (steps > MAX_PIPE_STEPS || !current || !current->Cell) return nullptr;
    if (current->Cell->Pipe == PipeType::None) return current;
  }
}

}  // namespace Grid
