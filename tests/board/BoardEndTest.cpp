// The end of an attempt on a small board with the shipped piece tables: the win and loss test frame
// by frame, and the precise count of the work left on the board.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "frame/Save.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ItemObjectiveReport.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "scenes/GPETemplates.h"
#include "scenes/GameTables.h"
#include "tests/board/SmallBoard.h"
#include "tests/support/DataFolder.h"

namespace {

using Grid::Item;
using Grid::Level;
using Grid::LevelView;
using TileItem = Level::Cell::TileItem;
using SurfaceGPE = Level::Cell::SurfaceGPE;
using CellAccess = Level::Cell::CellAccess;
using Policy = Level::EntryItemsPolicy;

constexpr float STEP = 0.02f;

class BoardEndTest : public boardtest::BoardGameTest {
 protected:
  void SetUp() override {
    StartBoardGame("board-end", {.step = STEP});
    engine::Application::RunFrames(1);
    board->OnLevelCompleted.Subscribe([this] { ++won; });
    board->OnLevelFailed.Subscribe([this] { ++lost; });
  }

  // Every cell inside and filled, no entrance; one Pink goal of `target` pieces.
  static std::shared_ptr<Level> Plain(int w, int h, int target = 4) {
    auto level = std::make_shared<Level>(w, h);
    for (int x = 0; x < w; ++x) level->Cells(x, 0).Access = CellAccess::None;
    level->NbMoves = 10;
    if (target > 0) level->SerializedItemObjectives.push_back(std::make_shared<Objectives::ItemObjective>(target, TileItem::Pink));
    return level;
  }
  // One frame as the board's own step has it: the pass, then the end test.
  void Frame() {
    board->IntegrateCollapseAndFlow();
    board->CheckLevelComplete();
    engine::Application::RunFrames(1);
  }
  void Frames(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / STEP + 0.5f); ++i) Frame();
  }
  void Settle() {
    for (int i = 0; i < 200 && !board->IsBoardStable(); ++i) Frame();
  }
  void ReportPink(int n) {
    for (int i = 0; i < n; ++i) board->ObjectiveManager->Report(Objectives::ItemObjectiveReport(1, TileItem::Pink));
  }
  void SpendAllMoves() { board->AddMove(-board->MovesLeft()); }
  int TurnedPieces() const {
    int n = 0;
    for (int x = 0; x < board->Level()->Width(); ++x)
      for (int y = 0; y < board->Level()->Height(); ++y)
        if (const Item* p = board->GetCellView(x, y)->ReservedByItem) n += p->ScheduledForDestruction();
    return n;
  }

  int won = 0;
  int lost = 0;
};

TEST_F(BoardEndTest, ObjectivesMetWinAtOnceEvenOnTheLastMoveWithPiecesStillFalling) {
  board->Load(Plain(3, 4), 0, 5);
  Settle();
  board->GetCellView(1, 3)->ClearItem();  // the column above starts to fall
  Frame();
  ASSERT_FALSE(board->IsBoardStable());
  SpendAllMoves();
  ReportPink(4);
  Frame();
  EXPECT_EQ(won, 1);
  EXPECT_TRUE(board->IsLevelWin());
  EXPECT_FALSE(board->IsPlaying());
  Frames(2.f);
  EXPECT_EQ(won, 1);
  EXPECT_EQ(lost, 0);
}

// Out of moves: nothing while pieces fall, then no press is taken, and a second later the outcome.
TEST_F(BoardEndTest, OutOfMovesEndsTheAttemptASecondAfterTheBoardSettles) {
  struct Case {
    const char* name;
    bool bonusLevel;
    int reportedDuringTheWait;
    bool won;
  };
  const Case cases[] = {
      {"objectives left", false, 0, false},
      {"a bonus level", true, 0, true},
      {"the last flights meet the objectives", false, 4, true},
      {"the last flights fall short", false, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    won = lost = 0;
    auto level = Plain(3, 4);
    if (c.bonusLevel) level->SerializedEntrySetups.push_back({{{TileItem::Coin, Policy::FirstItemsAmount, 5}}});
    board->Load(level, 0, 5);
    board->IsLevelFailed = false;  // as the interface clears it for a new level
    const int attempts = game->Save()->Attempts;
    Settle();
    board->GetCellView(1, 3)->ClearItem();
    Frame();
    SpendAllMoves();
    // Play goes on for as long as pieces move.
    for (int i = 0; i < 200 && board->IsPlaying(); ++i) {
      EXPECT_FALSE(board->IsBoardStable());
      Frame();
    }
    EXPECT_TRUE(board->IsBoardStable());
    EXPECT_FALSE(board->IsPlaying());
    ReportPink(c.reportedDuringTheWait);
    Frames(0.9f);
    EXPECT_EQ(won + lost, 0);
    Frames(0.2f);
    EXPECT_EQ(won, c.won ? 1 : 0);
    EXPECT_EQ(lost, c.won ? 0 : 1);
    EXPECT_EQ(board->IsLevelFailed, !c.won);
    EXPECT_EQ(board->FailCount, c.won ? 0 : 1);
    EXPECT_EQ(game->Save()->Attempts, attempts + (c.won ? 0 : 1));
  }
}

TEST_F(BoardEndTest, ExtraMovesAfterALossPlayOnUntilTheNextSettledLoss) {
  board->Load(Plain(3, 3), 0, 5);
  SpendAllMoves();
  Frames(1.5f);
  ASSERT_EQ(lost, 1);
  board->AddMove(5);
  board->ContinueLevel();
  EXPECT_EQ(board->MovesLeft(), 5);
  Frames(1.5f);
  EXPECT_EQ(lost, 1);
  SpendAllMoves();
  Frames(1.5f);
  EXPECT_EQ(lost, 2);
  EXPECT_EQ(board->FailCount, 2);
}

// The bonus after a win: one leftover move per colour piece, at most five, each turned 0.2 s after
// the last; the moves label counts down meanwhile and the end waits for a settled board.
TEST_F(BoardEndTest, TheBonusTurnsLeftoverMovesIntoPowerUpsAndEndsOnASettledBoard) {
  const struct {
    const char* name;
    int movesLeft;
    bool colourPieces;
    int turns;
  } cases[] = {{"three moves", 3, true, 3}, {"twelve moves", 12, true, 5}, {"no colour piece", 3, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto level = Plain(5, 5, 0);
    level->NbMoves = c.movesLeft;
    if (!c.colourPieces)
      for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) level->Cells(x, y).StartItem = TileItem::Safe;
    board->Load(level, 0, 5);
    Settle();
    auto* label = engine::GameObject::Create("Moves")->AddComponent<engine::TextLabel>();
    label->text = std::to_string(c.movesLeft);
    int ended = 0;
    float endedAt = 0.f;
    auto token = board->OnLastMovesCompleted.Subscribe([&] {
      ++ended;
      endedAt = engine::Time::time();
    });
    const float start = engine::Time::time();
    board->LastMovesAfterLevelComplete(engine::Vector3(2.f, 3.f, 0.f), label);
    EXPECT_TRUE(board->IsLastMoves());
    EXPECT_EQ(TurnedPieces(), c.turns);  // picked at once, reserved until they fire
    const float countdown = 0.2f * static_cast<float>(c.turns);
    int powerUpsSeen = 0;
    while (engine::Time::time() - start < countdown + 0.25f) {
      Frame();
      int powerUps = 0;
      for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
          if (const Item* p = board->GetCellView(x, y)->ReservedByItem) powerUps += p->IsPowerUp();
      // The n-th turns when its trail lands: 0.2 s for each turn before it, plus the trail's 0.2 s.
      EXPECT_LE(powerUps, static_cast<int>((engine::Time::time() - start) / 0.2f + 0.01f));
      powerUpsSeen = std::max(powerUpsSeen, powerUps);
    }
    EXPECT_EQ(powerUpsSeen, c.turns);
    EXPECT_EQ(label->text, "0");
    EXPECT_EQ(board->MovesLeft(), c.movesLeft);  // only the label counts down
    Frames(4.f);
    EXPECT_EQ(ended, 1);
    EXPECT_GE(endedAt - start, countdown + 2.3f - 1e-3f);
    EXPECT_LT(endedAt - start, countdown + 3.3f);
    board->CompleteLastMoves();  // a late skip raises nothing more
    EXPECT_EQ(ended, 1);
    board->OnLastMovesCompleted.Unsubscribe(token);
  }
}

TEST_F(BoardEndTest, AReplayDuringTheWaitIsANewAttempt) {
  board->Load(Plain(3, 3), 0, 5);
  SpendAllMoves();
  Frames(0.5f);
  ASSERT_FALSE(board->IsPlaying());
  board->ResetCurrentLevel(5);
  board->CheckLevelComplete();
  Frames(1.f);
  EXPECT_EQ(won + lost, 0);
  EXPECT_TRUE(board->IsPlaying());
}

// 3 for the safe, 2 for the grass worn in two layers, 6 pink pieces left.
TEST_F(BoardEndTest, PreciseCountAddsGoalsLifePointsSurfacesAndQueuedCoins) {
  auto level = Plain(4, 4, 10);
  level->Cells(1, 1).StartItem = TileItem::Safe;
  level->Cells(2, 2).StartSurface = SurfaceGPE::Under2;
  board->Load(level, 0, 5);
  board->ObjectiveManager->GetObjective(TileItem::Pink)->Increment(4);
  int extra = -1;
  EXPECT_EQ(board->PreciseObjectiveCount(extra), 11);
  EXPECT_EQ(extra, 0);

  level = Plain(4, 4, 10);
  level->Cells(1, 1).StartItem = TileItem::Safe;
  level->Cells(2, 2).StartSurface = SurfaceGPE::Under2;
  level->Cells(3, 3).StartSurface = SurfaceGPE::Under_Grow;
  level->Cells(0, 3).StartItem = TileItem::BreakableBlocker3;  // three layers
  level->Cells(2, 0).StartItem = TileItem::Breakable2x2MultiHit;  // 4 life points over four cells
  level->Cells(0, 0).Access = CellAccess::Entrance;
  // A queued entry of five coins counts one coin's life points.
  level->SerializedEntrySetups.push_back({{{TileItem::Coin, Policy::FirstItemsAmount, 5}}});
  board->Load(level, 0, 5);
  EXPECT_EQ(board->PreciseObjectiveCount(extra), 3 + 2 + 10 + 3 + 4 + 1);
  EXPECT_EQ(extra, 1);
}

TEST_F(BoardEndTest, LifePointsFollowTheKindsChainAndAChainThatLoopsStillEnds) {
  const struct {
    TileItem kind;
    int points;
  } kinds[] = {{TileItem::BreakableBlocker1, 1}, {TileItem::BreakableBlocker3, 3}, {TileItem::BreakablePU4, 4},
               {TileItem::Safe, 1}, {TileItem::Pink, 1}};
  for (const auto& k : kinds) EXPECT_EQ(LevelView::ComputeLifePoints(game->GetItemData(k.kind)), k.points) << Grid::ToString(k.kind);

  auto level = Plain(3, 3, 0);
  level->Cells(1, 1).StartItem = TileItem::Safe;
  level->Cells(1, 2).StartItem = TileItem::BreakableBlocker2;
  board->Load(level, 0, 5);
  EXPECT_EQ(LevelView::ComputeLifePoints(board->GetCellView(1, 1)->CurrentItem), 3);  // its own count
  EXPECT_EQ(LevelView::ComputeLifePoints(board->GetCellView(1, 2)->CurrentItem), 2);  // its chain

  // Bad data: kinds and surfaces that turn back into themselves.
  game->Items[static_cast<size_t>(TileItem::BreakableBlocker1)].DestroyInto = TileItem::BreakableBlocker3;
  game->Surfaces[static_cast<size_t>(SurfaceGPE::Under1)].DestroyInto = SurfaceGPE::Under2;
  EXPECT_GT(LevelView::ComputeLifePoints(game->GetItemData(TileItem::BreakableBlocker2)), 3);
  level = Plain(3, 3, 0);
  level->Cells(1, 1).StartSurface = SurfaceGPE::Under2;
  board->Load(level, 0, 5);
  int extra = 0;
  EXPECT_GT(board->PreciseObjectiveCount(extra), 2);
}

}  // namespace
