// The simulator and the stuck board on the real game scene: every shipped level played by the
// simulator, batches over the level list, a report without wins, and a board without moves that
// reports its shuffle and ends with nothing left in flight.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../frame/GameSceneFixture.h"
#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "tests/board/SmallBoard.h"
#include "ui/IngameScreen.h"
#include "ui/PopUpLevelObjective.h"
#include "ui/UIController.h"

namespace {

using Grid::Level;
using Grid::LevelView;
using TileItem = Level::Cell::TileItem;

// The report's rows: moves -> (explored, successes).
std::map<int, std::pair<int, int>> ReportRows(const std::string& report) {
  std::map<int, std::pair<int, int>> rows;
  std::istringstream lines(report);
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line) && !line.empty()) {
    int at = 0, explored = 0, wins = 0;
    if (std::sscanf(line.c_str(), "%d\t%d\t%d", &at, &explored, &wins) == 3) rows[at] = {explored, wins};
  }
  return rows;
}

class SimulatorTest : public frametest::StartedGameTest {
 protected:
  // Frames until `done`, at most `frames` of them.
  static bool RunUntil(const std::function<bool()>& done, int frames = 200000) {
    for (int i = 0; i < frames && !done(); ++i) engine::Application::Step();
    return done();
  }
  // The simulation's report, the entry logged right after "Simulation finished".
  static std::vector<std::string> Reports(const engine::LogCapture& log) {
    std::vector<std::string> reports;
    const std::vector<engine::LogEntry> entries = log.Entries();
    for (size_t i = 0; i + 1 < entries.size(); ++i)
      if (entries[i].text == "Simulation finished") reports.push_back(entries[i + 1].text);
    return reports;
  }
};

TEST_F(SimulatorTest, EveryShippedLevelIsWonWithinItsMovesAndTheReportCountsEachMove) {
  constexpr int GAMES = 5;
  const int levels = static_cast<int>(game->Levels.size());
  ASSERT_GT(levels, 0);
  for (int index = 1; index <= levels; ++index) {
    game->SetLevelIndex(index);
    const int moves = board->MovesLeft();
    ASSERT_LE(moves, 39) << game->CurrentLevelFile() << ": more moves than the simulator plays";
    engine::LogCapture log;
    board->SimulateLevel(2, GAMES);
    ASSERT_TRUE(RunUntil([this] { return !board->IsRunningSimulation(); })) << game->CurrentLevelFile();
    const std::vector<std::string> reports = Reports(log);
    ASSERT_EQ(reports.size(), 1u) << game->CurrentLevelFile();
    EXPECT_EQ(reports[0].rfind("Moves\tExplored\tSuccesses\n", 0), 0u);
    const std::map<int, std::pair<int, int>> rows = ReportRows(reports[0]);
    // Each game makes its first move from a fresh board; a game ends on a win or after 39 moves.
    ASSERT_TRUE(rows.count(0)) << game->CurrentLevelFile();
    EXPECT_EQ(rows.at(0).first, GAMES) << game->CurrentLevelFile();
    int shown = 0;
    for (const auto& [at, counts] : rows) {
      // A game won in `at` moves tried its last move after `at` - 1.
      if (counts.second > 0) {
        ASSERT_TRUE(rows.count(at - 1)) << game->CurrentLevelFile() << " at " << at;
        EXPECT_LE(counts.second, rows.at(at - 1).first) << game->CurrentLevelFile() << " at " << at;
      }
      EXPECT_LE(at, 39);
      shown += counts.second;
    }
    int won = -1, games = -1, within = -1, levelMoves = -1;
    for (const engine::LogEntry& entry : log.Entries())
      std::sscanf(entry.text.c_str(), "Won %d of %d games, %d within the level's %d moves", &won, &games, &within,
                  &levelMoves);
    EXPECT_EQ(games, GAMES);
    EXPECT_EQ(levelMoves, moves);
    EXPECT_LE(within, won);
    EXPECT_LE(won, GAMES);
    EXPECT_GE(won, shown);  // the wins at a move count where no move was tried are not in the rows
    EXPECT_GT(within, 0) << game->CurrentLevelFile() << " was won by no game within its " << moves << " moves";
  }
}

TEST_F(SimulatorTest, ABatchStopsAtTheEndOfTheListAndRefusesToRunTwice) {
  const int levels = static_cast<int>(game->Levels.size());
  ASSERT_GE(levels, 2);
  engine::LogCapture log;
  board->SimulateBatch(levels - 1, levels + 2, 1);
  engine::Application::Step();
  ASSERT_TRUE(LevelView::BatchSimulationRunning);
  RunUntil([this] { return board->IsRunningSimulation(); }, 100);
  board->SimulateBatch(1, 1, 1);
  engine::Application::Step();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Simulation already running"));
  ASSERT_TRUE(RunUntil([] { return !LevelView::BatchSimulationRunning; }));
  EXPECT_EQ(log.Count("Simulation finished"), 2);
  EXPECT_TRUE(log.Contains(engine::Format("Simulating level {0} (", levels - 1)));
  EXPECT_TRUE(log.Contains(engine::Format("Simulating level {0} (", levels)));
  EXPECT_FALSE(log.Contains(engine::Format("Simulating level {0} (", levels + 1)));
  EXPECT_EQ(game->Save()->LevelIndex, levels);
  // Each level built by the batch replaced the previous one's pre-level popup.
  RunSeconds(1.f);
  int popups = 0;
  for (const auto& open : UIController::OpenedPopUps())
    if (dynamic_cast<UI::PopUpLevelObjective*>(open.Get()) && open->gameObject()->activeSelf()) ++popups;
  EXPECT_LE(popups, 1);
}

TEST_F(SimulatorTest, WithNoGameWonTheQuartilesAreNotANumber) {
  // Five hundred greens to collect from a board of three colours: no game gets there in 39 moves.
  auto level = std::make_shared<Level>(6, 6);
  level->NbMoves = 30;
  level->AvailableColors = {TileItem::Green, TileItem::Blue, TileItem::Yellow};
  level->SerializedItemObjectives = {std::make_shared<Objectives::ItemObjective>(500, TileItem::Green)};
  board->Load(level, 0, 7);
  engine::LogCapture log;
  board->SimulateLevel(2, 2);
  ASSERT_TRUE(RunUntil([this] { return !board->IsRunningSimulation(); }));
  const std::vector<std::string> reports = Reports(log);
  ASSERT_EQ(reports.size(), 1u);
  const std::map<int, std::pair<int, int>> rows = ReportRows(reports[0]);
  ASSERT_TRUE(rows.count(38));
  EXPECT_EQ(rows.at(38).first, 2);  // both games given up after their 39th move
  EXPECT_FALSE(rows.count(39));
  for (const auto& [at, counts] : rows) EXPECT_EQ(counts.second, 0);
  for (const char* line : {"25% Quartile: NaN", "50% Quartile: NaN", "75% Quartile: NaN"})
    EXPECT_NE(reports[0].find(line), std::string::npos) << line;
  EXPECT_FALSE(LevelView::InstantPlay);
}

TEST_F(SimulatorTest, AStuckBoardReportsItsShuffleAndALevelEndingMeanwhileLeavesNothingInFlight) {
  // Two of each colour never make a group.
  auto level = boardtest::LevelOf({"pgyo", "kbpg", "yokb"});
  level->NbMoves = 20;
  ASSERT_NO_FATAL_FAILURE(PressStartOn(level));
  ASSERT_TRUE(RunUntil([this] { return board->IsShuffling(); }, 600));
  int shuffles = 0;
  for (const auto& event : analytics->events) {
    if (event.name != "shuffle") continue;
    ++shuffles;
    for (const char* key : {"level", "moves_made", "level_name"}) EXPECT_NE(event.Find(key), nullptr) << key;
  }
  EXPECT_EQ(shuffles, 1);

  // The level ends while the pieces fly: each lands on its cell and nothing stays reserved.
  board->LevelFailed();
  EXPECT_FALSE(board->IsShuffling());
  int pieces = 0;
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 3; ++y) {
      Grid::CellView* cell = board->GetCellView(x, y);
      EXPECT_EQ(cell->ReservedByItem, nullptr);
      if (cell->CurrentItem) ++pieces;
    }
  }
  EXPECT_EQ(pieces, 12);
  RunSeconds(1.f);
  EXPECT_FALSE(board->IsShuffling());
}

}  // namespace
