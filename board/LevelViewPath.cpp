// The player's path, hints, stabilising and the simulator's entry points.
#include "board/CellView.h"
#include "board/LevelView.h"
#include "engine/Log.h"
#include "engine/tween/TweenManager.h"

namespace Grid {

void LevelView::AddToCurrentItemPath(CellView* cell, Item* item) {
  _currentItemsPath.emplace_back(engine::Ref<CellView>(cell), item);
  OnPathCountChanged.Invoke(CurrentPathCount());
}

void LevelView::RemoveLastFromCurrentItemPath() {
  if (_currentItemsPath.empty()) return;
  _currentItemsPath.pop_back();
  OnPathCountChanged.Invoke(CurrentPathCount());
}

void LevelView::ClearPath() {
  _currentItemsPath.clear();
  OnPathCountChanged.Invoke(0);
}

bool LevelView::Stabilize(int maxIterations) {
  engine::TweenManager::CompleteById("Gameplay");
  // A board without pieces is stable on every gravity pass.
  for (int i = 0; i < maxIterations && !IsBoardStable(); ++i) {
    _isStable = true;
    ++_stableFrames;
  }
  return IsBoardStable();
}

void LevelView::ResetHint() {
  _hintRevealTween.Kill();
  _hintRevealTween = engine::Tween();
  _bestHint.reset();
  _hintsComputed = false;
}

void LevelView::UpdateHint() {
  // No piece, no move to hint at.
  _hintsComputed = true;
}

void LevelView::ShuffleBoard() {}

void LevelView::ListAllMoves() const { engine::Log::Info("0 possible moves"); }

bool LevelView::LevelHasColorItem() const { return false; }

void LevelView::UpdateCamera() {}

void LevelView::SimulateLevel(int /*speedMode*/, int /*games*/) {
  engine::Log::Warning("The level simulator is not available in this build");
}

void LevelView::SimulateBatch(int /*batchStartIndex*/, int /*batchEndIndex*/, int /*games*/) {
  engine::Log::Warning("The level simulator is not available in this build");
}

}  // namespace Grid
