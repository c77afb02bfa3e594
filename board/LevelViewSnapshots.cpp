// Snapshots of the board in play: taken and put back exactly, for scripts and the simulator.
//
// A piece in flight belongs to no cell yet, and a destroyed piece has not reported yet: both
// sides of a snapshot settle the board first, so that nothing in motion is lost or left to
// reach the rebuilt board. Should the board not settle, a piece still moving into a cell is
// kept on that cell.
#include <memory>
#include <stdexcept>

#include "board/CellData.h"
#include "board/CellView.h"
#include "board/LevelView.h"
#include "board/PimboLevelMemento.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/Objectives/ObjectiveBase.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "gameplay/TiledSurface.h"
#include "ui/UIController.h"

namespace Grid {

namespace {

constexpr int SETTLE_PASSES = 500;

size_t ObjectiveCount(const std::shared_ptr<Objectives::ObjectiveManager>& manager) {
  return manager ? manager->Objectives.size() : 0;
}

}  // namespace

void LevelView::SettleForSnapshot() {
  // The count of settled passes only follows a change at the next pass: a piece destroyed or
  // moved since then shows in the cells and in the board's pending delays.
  const bool moving = !IsBoardStable() || !UpdateFallingAbove() || engine::TweenManager::IsTweeningId("Gameplay");
  if (!moving) return;
  _gravity._stableFrames = 0;
  Stabilize(SETTLE_PASSES);
}

std::shared_ptr<SnapshotSystem::PimboLevelMemento> LevelView::Save() {
  if (!_load._level || !_scene._cells) throw std::logic_error("There is no board to take a snapshot of");
  SettleForSnapshot();
  auto memento = std::make_shared<SnapshotSystem::PimboLevelMemento>();
  memento->ObjectivesProgress.resize(ObjectiveCount(ObjectiveManager));
  memento->MovesMade = _load._movesMade;
  memento->MoveIndex = _gravity._moveIndex;
  const int width = _scene._cells->width, height = _scene._cells->height;
  memento->Cells.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (const CellView* cell = GetCellView(x, y)) memento->Cells.emplace_back(*cell);
  for (const DeterministicRandom& generator : _load._entranceGenerators) memento->EntriesRandom.push_back(generator.Seed());
  for (size_t i = 0; i < memento->ObjectivesProgress.size(); ++i)
    memento->ObjectivesProgress[i] = ObjectiveManager->Objectives[i]->Current();
  return memento;
}

void LevelView::Restore(std::shared_ptr<SnapshotSystem::PimboLevelMemento> memento) {
  if (!memento) throw std::invalid_argument("There is no snapshot to restore");
  if (!_load._level || !_scene._cells) throw std::logic_error("There is no board to restore a snapshot on");
  // Checked before anything changes: a snapshot of another board would leave this one half rebuilt.
  const int width = _scene._cells->width, height = _scene._cells->height;
  bool fits = memento->Cells.size() == static_cast<size_t>(width) * static_cast<size_t>(height) &&
              memento->EntriesRandom.size() <= _load._entranceGenerators.size() &&
              memento->ObjectivesProgress.size() == ObjectiveCount(ObjectiveManager);
  for (size_t i = 0; fits && i < memento->Cells.size(); ++i)
    fits = GetCellView(memento->Cells[i].Position) != nullptr;
  if (!fits) throw std::invalid_argument("The snapshot was taken on another board");

  SettleForSnapshot();
  ResetHint();
  // A path being drawn leaves its cells locked.
  ClearPath();
  ClearItems(true);
  for (const SnapshotSystem::CellData& record : memento->Cells) GetCellView(record.Position)->Restore(record);
  for (size_t i = 0; i < memento->EntriesRandom.size(); ++i)
    _load._entranceGenerators[i].SetSeed(memento->EntriesRandom[i]);
  for (size_t i = 0; i < memento->ObjectivesProgress.size(); ++i)
    ObjectiveManager->Objectives[i]->Set(memento->ObjectivesProgress[i]);
  // The objectives may have gone back below their targets; a level without any keeps its flag.
  if (ObjectiveManager && !ObjectiveManager->Objectives.empty()) ObjectiveManager->RefreshCompletion();
  _load._movesMade = memento->MovesMade;
  _gravity._moveIndex = memento->MoveIndex;

  ComputeFlow();
  // The rebuilt board has to prove itself settled again.
  _gravity._stableFrames = 0;
  _gravity._isStable = UpdateFallingAbove();
  if (::TiledSurface* s = AboveSurface.Get()) s->Refresh();
  if (::TiledSurface* s = AbovePUSurface.Get()) s->Refresh();
  UpdateMatchingClusters(false);
  if (UIController* ui = UIController::Instance()) ui->Refresh(false);
}

}  // namespace Grid
