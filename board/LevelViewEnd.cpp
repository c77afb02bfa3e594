// The end of a level: win, loss, extra moves, the last-moves bonus and the progress count.
#include <algorithm>
#include <cmath>
#include <string>

#include "board/LevelView.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/TweenManager.h"
#include "frame/ExtensionMethods.h"
#include "frame/GameManager.h"
#include "gameplay/GarageDoorBlocker.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "ui/UIController.h"

namespace Grid {

namespace {

// 1 plus one per step of the kind's chain of transformations.
int ComputeLifePoints(const GameManager& game, Level::Cell::TileItem kind) {
  int points = 1;
  // A chain that loops back would never end; no kind has more steps than there are kinds.
  for (int guard = 0; guard <= Level::Cell::TILE_ITEM_MAX; ++guard) {
    const Level::Cell::TileItem next = game.GetItemData(kind).DestroyInto;
    if (next == Level::Cell::TileItem::RandomColor) break;
    kind = next;
    ++points;
  }
  return points;
}

}  // namespace

void LevelView::LevelCompleted() {
  _end._levelPlaying = false;
  _end._levelWin = true;
  engine::TweenManager::KillById("Shuffle");
  OnLevelCompleted.Invoke();
}

void LevelView::LevelFailed() {
  _end._levelPlaying = false;
  IsLevelFailed = true;
  FailCount += 1;
  engine::TweenManager::KillById("Shuffle");
  OnLevelFailed.Invoke();
  if (GameManager* game = GameManager::Instance()) game->OnLevelFailed();
}

void LevelView::CompleteLastMoves() {
  if (_end._lastMovesCompleted) return;
  _end._allowSkip = false;
  _end._lastMovesCompleted = true;
  OnLastMovesCompleted.Invoke();
}

void LevelView::LastMovesAfterLevelComplete(engine::Vector3 /*movesPosition*/, engine::TextLabel* moveText) {
  // With no colour piece to turn into a bonus power-up, the bonus only counts the moves down.
  _end._isLastMoves = true;
  if (moveText) moveText->text = std::to_string(0);
  DelayedCall(0.5f, [this] { _end._allowSkip = true; }, gameObject());
  DelayedCall(2.3f, [this] { CompleteLastMoves(); }, gameObject());
}

void LevelView::AddMove(int moves) {
  _load._movesMade -= moves;
  if (UIController* ui = UIController::Instance()) ui->Refresh(false);
}

int LevelView::PreciseObjectiveCount(int& extraObjectives) const {
  extraObjectives = 0;
  int count = 0;
  if (ObjectiveManager) {
    for (const auto& objective : ObjectiveManager->Objectives) {
      const auto* item = dynamic_cast<const Objectives::ItemObjective*>(objective.get());
      if (item && (ExtensionMethods::IsNonRandomColor(item->Item) || item->Item == TileItem::Toaster))
        count += item->GetAmountLeft();
    }
  }
  for (const auto& gate : _load._garageDoorBlockers)
    if (const GarageDoorBlocker* g = gate.Get()) count += g->RemainingObjective();
  const GameManager* game = GameManager::Instance();
  if (game) {
    for (const auto& queue : _load._itemsToSpawn)
      for (const auto& entry : queue)
        if (entry.first == TileItem::Coin) count += ComputeLifePoints(*game, TileItem::Coin);
  }
  return count;
}

int LevelView::PreciseProgress() const {
  if (_end._initialPreciseObjectivesCount == 0) return 100;
  int extra = 0;
  const double done = static_cast<double>(_end._initialPreciseObjectivesCount - PreciseObjectiveCount(extra)) /
                      static_cast<double>(_end._initialPreciseObjectivesCount);
  return static_cast<int>(std::nearbyint(std::clamp(done, 0.0, 1.0) * 100.0));
}

void LevelView::GetPreciseObjectives() const {
  int extra = 0;
  const int count = PreciseObjectiveCount(extra);
  engine::Log::Info(engine::Format("Objective count: {0} (extra: {1})", count, extra));
}

}  // namespace Grid
