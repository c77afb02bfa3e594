// The level simulator: the board plays its level by itself many times from random seeds, more
// at random early in a game and more of the best moves as the level nears completion, and logs
// how many moves the wins took.
#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "board/CellView.h"
#include "board/Hint.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "board/SimulationState.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "frame/ExtensionMethods.h"
#include "frame/GameManager.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "ui/UIController.h"

namespace Grid {

namespace {

// Index = a number of moves; a game is given up past the last one.
constexpr int MOVE_SLOTS = 40;
// The test comes after a move and is strict: 38 moves still allow another, 39 end the game, and 39
// is also the last index that MOVE_SLOTS gives.
constexpr int GIVE_UP_AFTER = 38;
constexpr int SETTLE_PASSES = 500;
constexpr int SIMULATION_FRAME_RATE = 1000;
constexpr int PLAY_FRAME_RATE = 60;

// Drops the fraction, takes a negative time as 0 and lets the minutes run past an hour: 75.9 gives
// "01:15" and 3600 gives "60:00".
std::string Clock(float seconds) {
  const int total = std::max(0, static_cast<int>(seconds));
  return engine::Format("{0}:{1}", total / 60 < 10 ? "0" + std::to_string(total / 60) : std::to_string(total / 60),
                        total % 60 < 10 ? "0" + std::to_string(total % 60) : std::to_string(total % 60));
}

// NaN is what computeQuantile returns when no game was won, so it gets one fixed spelling here.
std::string Number(float value) {
  if (std::isnan(value)) return "NaN";
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

// speedMode 0 plays at the board's own pace, 1 and above turns on InstantPlay, and 2 and above
// also tries to settle the board in one go after a move or a shuffle.
void LevelView::SimulateLevel(int speedMode, int games) { StartRoutine(AutoPlayRoutine(speedMode, games)); }

void LevelView::SimulateBatch(int batchStartIndex, int batchEndIndex, int games) {
  StartRoutine(BatchAutoPlayRoutine(batchStartIndex, batchEndIndex, games));
}

// Takes up to `best` hints from the front of GetAllHints, then up to `random` more drawn from the
// rest without putting any back. With 5 hints, 3 best and 8 random give all 5 moves. With no hints
// SelectedMoves stays empty, which the caller has to handle.
std::shared_ptr<SimulationState> LevelView::CreateSimulationState(int best, int random,
                                                                  std::shared_ptr<SimulationState> parentState) {
  auto state = std::make_shared<SimulationState>();
  state->Parent = std::move(parentState);
  std::vector<Hint*> hints = GetAllHints();
  size_t next = 0;
  for (int i = 0; i < best && next < hints.size(); ++i, ++next) {
    state->SelectedMoves.push_back(hints[next]->Cluster);
    hints[next]->Release();
  }
  // Drops the hints already released, so that neither the draw nor the last loop can touch them
  // again: each hint is released exactly once.
  hints.erase(hints.begin(), hints.begin() + static_cast<std::ptrdiff_t>(next));
  for (int i = 0; i < random && !hints.empty(); ++i) {
    const int k = engine::Random::Range(0, static_cast<int>(hints.size()));
    state->SelectedMoves.push_back(hints[static_cast<size_t>(k)]->Cluster);
    hints[static_cast<size_t>(k)]->Release();
    hints.erase(hints.begin() + k);
  }
  for (Hint* hint : hints) hint->Release();
  return state;
}

// Plays a move as a player would: a power-up is set off, and any other piece has its cluster's
// longest link put into the current path and destroyed. A null or empty cell returns before the
// counters, so it costs no move.
void LevelView::ApplyMove(CellView* cell) {
  if (!cell || !cell->CurrentItem) return;
  if (!cell->CurrentItem->IsPowerUp()) {
    std::vector<CellView*> path = GetLongestLinkThroughCluster(cell);
    // Half of the time the link runs the other way, so either of its ends can be the last cell of
    // the path.
    if (engine::Random::value() > 0.5f) std::reverse(path.begin(), path.end());
    _path._currentItemsPath.clear();
    _path._currentItem = cell->CurrentItem->GetTileItem();
    for (CellView* c : path) AddToCurrentItemPath(c);
    DestroyCurrentPath();
    ClearPath();
  } else {
    ActivatePowerUpWithCombo(cell);
  }
  // The waits in AutoPlayRoutine look for more than 5 stable frames; without this reset a count
  // from before the move could let them through at once.
  _gravity._stableFrames = 0;
  _load._movesMade += 1;
  _gravity._moveIndex += 1;
}

// Reads values as a histogram, values[i] being how many games took i moves, and interpolates
// inside the slot where the share is reached. For {0, 2, 2} and 0.25 the target is 1 of 4, met in
// slot 1 as 1 / 2 + 1 = 1.5. With a ratio above zero, the slot divided by is never an empty one.
float LevelView::computeQuantile(const std::vector<int>& values, float ratio) {
  long long total = 0;
  for (int v : values) total += v;
  if (total == 0) return std::numeric_limits<float>::quiet_NaN();
  const float target = static_cast<float>(total) * ratio;
  float sum = 0.f;
  for (size_t i = 0; i < values.size(); ++i) {
    const float v = static_cast<float>(values[i]);
    if (target - sum <= v) return (target - sum) / v + static_cast<float>(i);
    sum += v;
  }
  return static_cast<float>(values.size()) - 1.f;
}

// Gives the best and random counts for a progress from 0 to 1: {1, 8} at the start, {2, 6} at a
// third and {4, 1} at the end.
std::pair<int, int> LevelView::MoveChoiceCounts(float progress) {
  return {engine::Mathf::RoundToInt(engine::Mathf::Lerp(1.f, 4.f, progress)),
          engine::Mathf::RoundToInt(engine::Mathf::Lerp(8.f, 1.f, progress))};
}

// Each turn of the loop plays one move: it starts a game if none is running, picks from the
// state's moves, settles the board, then ends the game or builds the next state. A null state is
// the sign that the next turn must start a new game.
engine::Routine LevelView::AutoPlayRoutine(int speedMode, int games) {
  _simulator._runningSimulation = true;
  engine::Time::SetTargetFrameRate(SIMULATION_FRAME_RATE);
  if (speedMode > 0) InstantPlay = true;
  std::vector<int> explored(MOVE_SLOTS, 0), wins(MOVE_SLOTS, 0);
  engine::WaitUntil settled{[this] { return _gravity._stableFrames > 5; }};
  co_await settled;

  const float start = engine::Time::realtimeSinceStartup();
  std::shared_ptr<SimulationState> state;
  UIController* ui = UIController::Instance();
  if (ui) ui->EnableLevelInfo(true, false);
  // Zero-based index of the game in play: three games run as 0, 1 and 2, and the loop stops before
  // a fourth.
  int gamesStarted = -1;
  int startCount = 100;
  // Settles the board after a move or a shuffle; false when it still moves after the passes.
  auto settleNow = [this, speedMode] { return speedMode >= 2 && Stabilize(SETTLE_PASSES); };

  while (true) {
    // The run ends after exactly `games` games.
    if (!state && gamesStarted + 1 >= games) break;
    if (!state) {
      ResetCurrentLevel(engine::Random::Range(1, 30));
      int extra = 0;
      startCount = PreciseObjectiveCount(extra);
      state = CreateSimulationState(3, 2, nullptr);
      gamesStarted += 1;
    }
    if (ui)
      ui->SetLevelInfo(" - " + std::to_string(gamesStarted) + "/" + std::to_string(games) + " - " +
                       Clock(engine::Time::realtimeSinceStartup() - start));
    // Counted before the move, while wins are counted after it: a game won by its 12th move adds
    // to explored[11] and wins[12].
    explored[static_cast<size_t>(std::clamp(MovesMade(), 0, MOVE_SLOTS - 1))] += 1;

    if (state->SelectedMoves.empty()) {
      ShuffleBoard();
      // A board that settleNow has brought to rest skips the wait; in the slower modes, or when it
      // still moves, the frames have to run until it is stable.
      if (!settleNow() && _gravity._stableFrames <= 5) co_await settled;
      state = CreateSimulationState(3, 2, state);
      // No move even after a shuffle: the game is dropped, yet it still counts among the games
      // started.
      if (state->SelectedMoves.empty()) {
        state.reset();
        continue;
      }
    }

    ApplyMove(ExtensionMethods::RandomItem(state->SelectedMoves));
    if (!settleNow() && _gravity._stableFrames <= 5) co_await settled;

    if (ObjectiveManager && ObjectiveManager->AllObjectivesAreCompleted) {
      wins[static_cast<size_t>(std::clamp(MovesMade(), 0, MOVE_SLOTS - 1))] += 1;
      state.reset();
    } else if (MovesMade() > GIVE_UP_AFTER) {
      state.reset();
    } else {
      int extra = 0;
      // A level with nothing to clear at its start counts as done.
      const float p = startCount > 0
                          ? static_cast<float>(startCount - PreciseObjectiveCount(extra)) / static_cast<float>(startCount)
                          : 1.f;
      // With 20 to clear at the start and 5 left, p is 0.75, which gives 3 best and 3 random
      // moves.
      const auto [best, random] = MoveChoiceCounts(p);
      state = CreateSimulationState(best, random, state);
    }
    co_await engine::WaitEndOfFrame{};
  }

  if (ui) ui->SetLevelInfo(" - Sim Complete");
  InstantPlay = false;
  engine::Time::SetTargetFrameRate(PLAY_FRAME_RATE);
  std::string report = "Moves\tExplored\tSuccesses\n";
  for (int i = 0; i < MOVE_SLOTS; ++i) {
    if (explored[static_cast<size_t>(i)] > 0)
      report += engine::Format("{0}\t{1}\t{2}\n", i, explored[static_cast<size_t>(i)], wins[static_cast<size_t>(i)]);
  }
  report += "\n";
  report += "25% Quartile: " + Number(computeQuantile(wins, 0.25f)) + "\n";
  report += "50% Quartile: " + Number(computeQuantile(wins, 0.5f)) + "\n";
  report += "75% Quartile: " + Number(computeQuantile(wins, 0.75f));
  // Only the quartiles can hold a point, so this just turns 12.5 into 12,5 and leaves the rest of
  // the report as it was.
  std::replace(report.begin(), report.end(), '.', ',');
  engine::Log::Info("Simulation finished");
  engine::Log::Info(report);
  // The report leaves out the move counts at which no move was tried, the last win's among
  // them: the wins are summed here, those within the level's moves apart.
  const int levelMoves = _load._level ? _load._level->NbMoves : 0;
  int won = 0, within = 0;
  for (int i = 0; i < MOVE_SLOTS; ++i) {
    won += wins[static_cast<size_t>(i)];
    if (i <= levelMoves) within += wins[static_cast<size_t>(i)];
  }
  engine::Log::Info(engine::Format("Won {0} of {1} games, {2} within the level's {3} moves", won, games, within, levelMoves));
  _simulator._runningSimulation = false;
  co_await engine::NextFrame{};
}

// Both ends of the range are included and the last is capped at Levels.size(): 8 to 12 with 10
// levels plays 8, 9 and 10.
engine::Routine LevelView::BatchAutoPlayRoutine(int batchStartIndex, int batchEndIndex, int games) {
  if (_simulator._runningSimulation) {
    engine::Log::Error("Simulation already running");
    co_return;
  }
  GameManager* game = GameManager::Instance();
  if (!game) co_return;
  BatchSimulationRunning = true;
  for (int idx = batchStartIndex; idx <= batchEndIndex && idx <= static_cast<int>(game->Levels.size()); ++idx) {
    game->SetLevelIndex(idx);
    engine::Log::Info(engine::Format("Simulating level {0} ({1})", idx, game->CurrentLevelFile()));
    co_await engine::WaitEndOfFrame{};
    engine::RoutineHandle run = StartRoutine(AutoPlayRoutine(2, games));
    // The runs share this board and its counters, so each has to finish before the next level is
    // set.
    co_await run;
  }
  BatchSimulationRunning = false;
}

}  // namespace Grid
