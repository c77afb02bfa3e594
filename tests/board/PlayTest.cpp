// The player's finger on the real game scene: paths drawn with the scripted pointer, stepped
// back, dropped and destroyed, tapped power-ups, and a shipped level played until it refills.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../frame/GameSceneFixture.h"
#include "board/CameraRig.h"
#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/Input.h"
#include "engine/ScriptedInput.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/Camera.h"
#include "engine/draw/LineRenderer.h"
#include "frame/BoostController.h"
#include "frame/CurrencyManager.h"
#include "gameplay/Boost.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "tests/board/SmallBoard.h"
#include "ui/IngameScreen.h"
#include "ui/PopUpLevelObjective.h"
#include "ui/UIController.h"

namespace {

using engine::Vector2Int;
using Grid::CellView;
using Grid::Item;
using Grid::ItemHandle;
using Grid::Level;
using TileItem = Level::Cell::TileItem;

class PlayTest : public frametest::StartedGameTest {
 protected:
  void SetUp() override {
    frametest::StartedGameTest::SetUp();
    RunSeconds(0.5f);
  }

  // Rows of the small board's letters, twenty moves. No entrance: what goes is not refilled.
  static std::shared_ptr<Level> LevelOf(const std::vector<std::string>& rows) {
    auto level = boardtest::LevelOf(rows);
    level->NbMoves = 20;
    return level;
  }

  // Builds the level as the frame does and presses its pre-level popup's START.
  void Play(const std::shared_ptr<Level>& level) {
    board->transform()->SetPosition(engine::Vector3::zero);
    ASSERT_NO_FATAL_FAILURE(PressStartOn(level));
    RunSeconds(1.2f);
    ASSERT_TRUE(game->IsLevelReady());
    ASSERT_TRUE(board->IsBoardStable());
  }

  engine::Vector2 ScreenOf(Vector2Int at) const {
    engine::Camera* camera = CameraRig::Instance()->Camera.Get();
    const engine::Vector3 p = camera->WorldToScreenPoint(board->GetCellView(at)->transform()->position());
    return engine::Vector2(p.x, p.y);
  }
  // Pressed on the first cell, a few frames over each next one; the finger stays down.
  void Hold(const std::vector<Vector2Int>& cells) {
    input.Press(ScreenOf(cells.front()));
    engine::Application::Step();
    for (size_t i = 1; i < cells.size(); ++i) MoveTo(cells[i]);
  }
  // The finger, still down, moves onto a cell over a few frames.
  void MoveTo(Vector2Int cell) {
    const engine::Vector2 from = input.position(), to = ScreenOf(cell);
    for (int s = 1; s <= 3; ++s) {
      input.MoveTo(engine::Vector2::Lerp(from, to, static_cast<float>(s) / 3.f));
      engine::Application::Step();
    }
  }
  void Release() {
    input.Release();
    engine::Application::Step();
  }
  Item* PieceAt(int x, int y) const { return board->GetCellView(x, y)->CurrentItem; }
  std::vector<Vector2Int> PathCells() const {
    std::vector<Vector2Int> cells;
    for (CellView* c : board->CurrentPathCells()) cells.push_back(c->Cell->Position);
    return cells;
  }
  std::string MovesText() const {
    engine::Transform* t = ui->InGameScreen()->transform()->Find("SafeArea/Header/LevelTopPanel/Body/MoveTitle/Moves");
    return t ? t->gameObject()->GetComponent<engine::TextLabel>()->text : "<no moves label>";
  }

  engine::ScriptedInput input;
};

TEST_F(PlayTest, APathGrowsThroughNeighboursOfItsKindStepsBackAndIsDestroyedOnRelease) {
  Play(LevelOf({
      "ppyb",
      "ppgp",
      "gyyk",
  }));
  std::vector<int> counts;
  board->OnPathCountChanged.Subscribe([&counts](int n) { counts.push_back(n); });
  std::vector<ItemHandle> taken{ItemHandle(PieceAt(0, 0)), ItemHandle(PieceAt(1, 0)), ItemHandle(PieceAt(1, 1))};
  const ItemHandle left(PieceAt(0, 1)), far(PieceAt(3, 1));
  Hold({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  EXPECT_EQ(PathCells(), (std::vector<Vector2Int>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  EXPECT_TRUE(PieceAt(1, 1)->MatchHighLighted());
  EXPECT_TRUE(board->GetCellView(1, 1)->OnPathLocked());
  // Back onto the first cell, a neighbour already in the path: nothing. Onto the second-to-last:
  // one step back. Then over a gap to a purple that is no neighbour: nothing.
  MoveTo({0, 0});
  EXPECT_EQ(board->CurrentPathCount(), 4);
  MoveTo({1, 1});
  EXPECT_EQ(PathCells(), (std::vector<Vector2Int>{{0, 0}, {1, 0}, {1, 1}}));
  EXPECT_FALSE(PieceAt(0, 1)->MatchHighLighted());
  EXPECT_FALSE(board->GetCellView(0, 1)->OnPathLocked());
  MoveTo({3, 1});
  EXPECT_EQ(board->CurrentPathCount(), 3);
  ASSERT_NE(board->PathLine(), nullptr);
  EXPECT_EQ(board->PathLine()->positionCount(), 3);

  const int moves = board->MovesLeft();
  Release();
  EXPECT_EQ(counts.back(), 0);
  RunSeconds(1.f);
  for (const ItemHandle& h : taken) EXPECT_FALSE(h);
  EXPECT_TRUE(left);
  EXPECT_TRUE(far);
  EXPECT_EQ(board->PathLine()->positionCount(), 0);  // eaten as the pieces went
  EXPECT_EQ(board->MovesLeft(), moves - 1);
  EXPECT_EQ(MovesText(), std::to_string(moves - 1));
}

TEST_F(PlayTest, AShortOrMixedPathIsDroppedWithoutCostAndItsPiecesRestored) {
  Play(LevelOf({
      "ppgb",
      "ygyo",
      "bkok",
      "yyyg",  // a move somewhere, or the board would reshuffle
  }));
  const int moves = board->MovesLeft();
  std::vector<int> counts;
  board->OnPathCountChanged.Subscribe([&counts](int n) { counts.push_back(n); });
  // Two purples, then a green that a purple path cannot take.
  Hold({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(board->CurrentPathCount(), 2);
  Release();
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(board->MovesLeft(), moves);
  for (int x : {0, 1}) {
    EXPECT_FALSE(PieceAt(x, 0)->MatchHighLighted());
    EXPECT_FALSE(board->GetCellView(x, 0)->OnPathLocked());
  }
  EXPECT_EQ(board->CurrentPathItem(), TileItem::RandomColor);

  // A press while inputs are blocked is not seen at all.
  game->BlockAllPlayerInputs();
  Hold({{0, 0}, {1, 0}});
  EXPECT_EQ(board->CurrentPathCount(), 0);
  Release();
  game->UnblockAllPlayerInputs();
  EXPECT_EQ(board->MovesLeft(), moves);
}

TEST_F(PlayTest, APressAndReleaseInOneFrameIsATapSeenAtTheNextFrame) {
  Play(LevelOf({
      "pgyp",
      "yHgo",
      "okgb",
  }));
  const int moves = board->MovesLeft();
  auto tapInOneFrame = [this](Vector2Int cell) {
    engine::Input::FeedMouse(ScreenOf(cell), 0, true);
    engine::Input::FeedMouse(ScreenOf(cell), 0, false);
    engine::Application::Step();  // the press only
    engine::Application::Step();  // its release
  };
  // On a colour piece: no path is left behind, and its cell is not left locked.
  tapInOneFrame({0, 0});
  EXPECT_EQ(board->CurrentPathCount(), 0);
  EXPECT_FALSE(board->GetCellView(0, 0)->OnPathLocked());
  EXPECT_EQ(board->MovesLeft(), moves);

  // On a power-up: it fires, for one move.
  std::vector<ItemHandle> row{ItemHandle(PieceAt(0, 1)), ItemHandle(PieceAt(2, 1)), ItemHandle(PieceAt(3, 1))};
  const ItemHandle above(PieceAt(1, 0));
  tapInOneFrame({1, 1});
  RunSeconds(1.5f);
  EXPECT_EQ(board->MovesLeft(), moves - 1);
  for (const ItemHandle& h : row) EXPECT_FALSE(h);
  EXPECT_TRUE(above);
}

TEST_F(PlayTest, APathPieceTakenByAnotherEffectWhileHeldIsSkippedAndEarnsNoPowerUp) {
  Play(LevelOf({
      "ppppp",
      "gygyg",
      "ygkgy",
  }));
  std::vector<ItemHandle> path;
  for (int x = 0; x < 5; ++x) path.emplace_back(PieceAt(x, 0));
  Hold({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  ASSERT_EQ(board->CurrentPathCount(), 5);  // long enough for a firework
  board->HitCellItem(board->GetCellView(2, 0), 0.f, false, 0, Grid::LevelView::NextMatchId(), std::nullopt, false);
  RunSeconds(0.5f);
  ASSERT_FALSE(path[2]);  // gone, and back in the pool
  const int moves = board->MovesLeft();
  Release();
  RunSeconds(1.f);
  for (const ItemHandle& h : path) EXPECT_FALSE(h);
  EXPECT_EQ(board->MovesLeft(), moves - 1);
  for (int x = 0; x < 5; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (Item* p = PieceAt(x, y)) {
        EXPECT_FALSE(p->IsPowerUp()) << x << "," << y;
      }
    }
  }
}

TEST_F(PlayTest, ALongPathLeavesItsPowerUpOnTheLastCellAndTappingItFires) {
  auto level = LevelOf({
      "ppppppp",
      "gygygyg",
      "ygkgkgy",
  });
  level->SerializedItemObjectives.push_back(std::make_shared<Objectives::ItemObjective>(10, TileItem::Purple));
  Play(level);
  Hold({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
  Release();
  RunSeconds(2.f);
  // Seven earn a bomb on the last cell; all seven count for the goal once their flights land.
  ASSERT_NE(PieceAt(6, 0), nullptr);
  EXPECT_EQ(PieceAt(6, 0)->GetTileItem(), TileItem::BombPU);
  EXPECT_EQ(board->ObjectiveManager->GetObjective(TileItem::Purple)->Current(), 7);
  const int moves = board->MovesLeft();
  const ItemHandle inBlast(PieceAt(5, 1)), beyond(PieceAt(3, 2));
  input.Tap(ScreenOf({6, 0}));
  engine::Application::Step();
  RunSeconds(1.5f);
  EXPECT_EQ(board->MovesLeft(), moves - 1);
  EXPECT_FALSE(inBlast);
  EXPECT_TRUE(beyond);
}

TEST_F(PlayTest, ASelectedBoostTakesTheReleaseInsteadOfThePath) {
  Play(LevelOf({
      "pppg",
      "yUgo",
  }));
  ::BoostController* boosts = game->BoostController.Get();
  boosts->SetBoostNumber(BoostName::Hammer, 2);
  const int moves = board->MovesLeft();
  // A hammer on a blocker it cannot break is cancelled and costs nothing.
  boosts->SelectBoost(BoostName::Hammer);
  RunSeconds(0.1f);
  input.Tap(ScreenOf({1, 1}));
  engine::Application::Step();
  EXPECT_EQ(boosts->CurrentBoost, nullptr);
  EXPECT_EQ(boosts->GetBoostNumber(BoostName::Hammer), 2);
  // On a piece it is used: even a drag along a path only hammers the pressed cell, for no move.
  boosts->SelectBoost(BoostName::Hammer);
  RunSeconds(0.1f);
  const ItemHandle pressed(PieceAt(0, 0)), other(PieceAt(2, 0));
  Hold({{0, 0}, {1, 0}, {2, 0}});
  Release();
  RunSeconds(1.5f);
  EXPECT_EQ(boosts->GetBoostNumber(BoostName::Hammer), 1);
  EXPECT_FALSE(pressed);
  EXPECT_TRUE(other);
  EXPECT_EQ(board->MovesLeft(), moves);
  EXPECT_EQ(board->CurrentPathCount(), 0);
}

TEST_F(PlayTest, DuringTheLastMovesADestroyedColourPieceBecomesACoinForTheCounter) {
  Play(LevelOf({
      "pgyp",
      "yogo",
      "kkkb",  // a move somewhere, or the board would reshuffle
  }));
  const int coins = game->CurrencyManager->softCurrency.Get();
  // No move left to turn: the bonus only switches the board to coins.
  board->AddMove(-board->MovesLeft());
  board->LastMovesAfterLevelComplete(engine::Vector3(), nullptr);
  const ItemHandle piece(PieceAt(1, 1));
  board->HitCellItem(board->GetCellView(1, 1), 0.f, false, 0, Grid::LevelView::NextMatchId(), std::nullopt, false);
  EXPECT_EQ(piece.Get()->GetTileItem(), TileItem::Coin);
  RunSeconds(3.f);
  EXPECT_FALSE(piece);
  EXPECT_EQ(game->CurrencyManager->softCurrency.Get(), coins + 1);
}

TEST_F(PlayTest, AScriptedPointerPlaysAShippedLevelThatRefills) {
  ASSERT_TRUE(engine::Console::Execute("StartLevel").ok);
  RunSeconds(3.f);
  ASSERT_TRUE(game->IsLevelReady());
  ASSERT_TRUE(board->IsBoardStable());
  const int moves = board->MovesLeft();
  // A chain of three through a match cluster, preferring the level's goal colour.
  board->UpdateMatchingClusters(false);
  const TileItem goal = std::dynamic_pointer_cast<Objectives::ItemObjective>(board->ObjectiveManager->Objectives[0])->Item;
  std::vector<Vector2Int> chain;
  for (int pass = 0; pass < 2 && chain.empty(); ++pass) {
    for (int x = 0; x < board->Level()->Width() && chain.empty(); ++x) {
      for (int y = 0; y < board->Level()->Height() && chain.empty(); ++y) {
        CellView* root = board->GetCellView(x, y);
        if (root->FirstInCluster() != root || root->ClusterSize() < 3) continue;
        if (pass == 0 && root->CurrentItem->GetTileItem() != goal) continue;
        std::vector<CellView*> members;
        root->ForEachClusterCell([&members](CellView* c) { members.push_back(c); });
        // Depth first for three cells that follow each other.
        std::function<bool(std::vector<CellView*>&)> grow = [&](std::vector<CellView*>& at) {
          if (at.size() == 3) return true;
          for (CellView* c : members) {
            if (std::find(at.begin(), at.end(), c) != at.end() || !Grid::LevelView::AreCellsNeighbours(c, at.back())) continue;
            at.push_back(c);
            if (grow(at)) return true;
            at.pop_back();
          }
          return false;
        };
        for (CellView* start : members) {
          std::vector<CellView*> at{start};
          if (!grow(at)) continue;
          for (CellView* c : at) chain.push_back(c->Cell->Position);
          break;
        }
      }
    }
  }
  ASSERT_EQ(chain.size(), 3u);
  const TileItem kind = PieceAt(chain[0].x, chain[0].y)->GetTileItem();
  const int goalLeft = board->ObjectiveManager->Objectives[0]->GetAmountLeft();
  std::vector<ItemHandle> pieces;
  for (Vector2Int c : chain) pieces.emplace_back(PieceAt(c.x, c.y));

  Hold(chain);
  Release();
  RunSeconds(3.f);
  for (const ItemHandle& p : pieces) EXPECT_FALSE(p);
  EXPECT_EQ(board->MovesLeft(), moves - 1);
  EXPECT_EQ(MovesText(), std::to_string(moves - 1));
  if (kind == goal) {
    EXPECT_EQ(board->ObjectiveManager->Objectives[0]->GetAmountLeft(), goalLeft - 3);
  }
  EXPECT_TRUE(board->IsBoardStable());
  for (int x = 0; x < board->Level()->Width(); ++x) {
    for (int y = 0; y < board->Level()->Height(); ++y) {
      CellView* c = board->GetCellView(x, y);
      if (c->IsInside() && !c->AreaLocked()) {
        EXPECT_NE(c->CurrentItem, nullptr) << x << "," << y;
      }
    }
  }
}

}  // namespace
