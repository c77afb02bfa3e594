// Hints, move values, the longest path, shuffles and the simulator's choices on small boards
// with the shipped tables and templates, under instant play unless a test needs time to pass.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/CellView.h"
#include "board/Hint.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "board/SimulationState.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "frame/GameManager.h"
#include "gameplay/ItemVisual.h"
#include "gameplay/PowerUpPattern.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ItemObjectiveReport.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "tests/board/SmallBoard.h"
#include "tests/support/DataFolder.h"

namespace {

using engine::Vector2Int;
using Grid::CellView;
using Grid::Hint;
using Grid::Item;
using Grid::Level;
using Grid::LevelView;
using TileItem = Level::Cell::TileItem;
using boardtest::Goal;

class MovesTest : public boardtest::BoardGameTest {
 protected:
  void SetUp() override {
    StartBoardGame("moves", {.powerUps = true, .instantPlay = true, .seed = 5});
  }

  // Rows of the small board's letters (k is Pink). No entrance.
  void Load(const std::vector<std::string>& rows,
            std::vector<std::shared_ptr<Objectives::ItemObjective>> objectives = {}, bool superHints = false) {
    auto level = boardtest::LevelOf(rows, {}, std::move(objectives));
    level->SuperHints = superHints;
    board->Load(level, 0, 11);
  }
  CellView* Cell(int x, int y) const { return board->GetCellView(x, y); }
  std::map<TileItem, int> Counts() const {
    std::map<TileItem, int> counts;
    for (int x = 0; x < board->Level()->Width(); ++x)
      for (int y = 0; y < board->Level()->Height(); ++y)
        if (Item* piece = Cell(x, y)->CurrentItem) counts[piece->GetTileItem()] += 1;
    return counts;
  }
  static std::vector<Vector2Int> Positions(const std::vector<CellView*>& cells) {
    std::vector<Vector2Int> at;
    for (CellView* c : cells) at.push_back(c->Cell->Position);
    return at;
  }
  // Each step to a neighbour (diagonals too) and no cell twice.
  static bool IsSimplePath(const std::vector<Vector2Int>& path) {
    for (size_t i = 0; i < path.size(); ++i) {
      for (size_t j = i + 1; j < path.size(); ++j)
        if (path[i] == path[j]) return false;
      if (i > 0 && (std::abs(path[i].x - path[i - 1].x) > 1 || std::abs(path[i].y - path[i - 1].y) > 1)) return false;
    }
    return true;
  }
};

// Two groups of five (columns 2 and 4) and one of four (column 0).
const std::vector<std::string> THREE_GROUPS{"pgkyo", "pykgo", "pgkyo", "pykgo", "bgkyo"};

TEST_F(MovesTest, TheHintIsTheFirstLargestGroupAndItsPiecesPulseASecondAfterTheSearch) {
  Load(THREE_GROUPS);
  LevelView::InstantPlay = false;
  board->RefreshHint();
  ASSERT_TRUE(board->HasHint());
  EXPECT_EQ(board->BestHint()->Cluster, Cell(2, 0));
  EXPECT_EQ(board->BestHint()->Score, 5);
  auto lit = [this] {
    int n = 0;
    for (int x = 0; x < 5; ++x)
      for (int y = 0; y < 5; ++y) n += Cell(x, y)->CurrentItem->HintHighLighted() ? 1 : 0;
    return n;
  };
  engine::Application::RunFrames(45);
  EXPECT_EQ(lit(), 0);
  engine::Application::RunFrames(10);
  EXPECT_EQ(lit(), 5);
  for (int y = 0; y < 5; ++y) EXPECT_TRUE(Cell(2, y)->CurrentItem->HintHighLighted());
  // The next reset puts the pulse out.
  board->ResetHint();
  EXPECT_EQ(lit(), 0);
  EXPECT_FALSE(board->HasHint());
}

TEST_F(MovesTest, LeavingTheBoardDropsItsHintWhetherShownOrAboutToBe) {
  for (int frames : {0, 60}) {
    Load(THREE_GROUPS);
    LevelView::InstantPlay = false;
    board->RefreshHint();
    engine::Application::RunFrames(frames);
    ASSERT_TRUE(board->HasHint());
    board->ExitLevel();
    EXPECT_FALSE(board->HasHint()) << frames;
    // The next build resets the hint again: nothing of the old board is left to reach.
    LevelView::InstantPlay = true;
    Load(THREE_GROUPS);
  }
}

TEST_F(MovesTest, OnlyTheThoroughSearchPrefersAPowerUpWorthMoreThanTheLargestGroup) {
  // A purple group of three; the vertical firework's column holds two safes.
  const std::vector<std::string> rows{"pppSy", "gkoVg", "ygkSy"};
  Load(rows);
  board->FindBestHint(false);
  EXPECT_EQ(board->BestHint()->Cluster, Cell(0, 0));
  Load(rows, {}, true);
  board->FindBestHint(true);
  EXPECT_EQ(board->BestHint()->Cluster, Cell(3, 1));
  EXPECT_EQ(board->BestHint()->Score, 200);

  // Without a group the ordinary search taps the first power-up in column order.
  Load({"pgHy", "gyop", "Vkyo"});
  board->FindBestHint(false);
  EXPECT_EQ(board->BestHint()->Cluster, Cell(0, 2));
  EXPECT_EQ(board->BestHint()->Score, 1);
}

TEST_F(MovesTest, AGroupIsWorthItsGoalsItsSizeAndWhatItsMatchReaches) {
  struct Case {
    std::vector<std::string> rows;
    bool pinkGoal;
    int score;
  };
  const Case cases[] = {
      // 10 x 4 for the goal, 4 x 4 for the size, 100 for each goal piece.
      {{"kkgy", "kkyg", "gyob"}, true, 456},
      {{"kkgy", "kkyg", "gyob"}, false, 16},
      // The safe beside the group takes the match: 100 more.
      {{"kkkS", "gyob"}, false, 109},
  };
  for (const Case& c : cases) {
    Load(c.rows, c.pinkGoal ? std::vector{Goal(TileItem::Pink)} : std::vector<std::shared_ptr<Objectives::ItemObjective>>{});
    board->UpdateMatchingClusters(false);
    EXPECT_EQ(board->ComputeMoveScore(Cell(0, 0)), c.score) << c.rows[0];
  }
}

TEST_F(MovesTest, APowerUpIsWorthWhatItsPatternAndTheChainItStartsReachOnce) {
  // The horizontal firework reaches the vertical one, whose column holds two safes.
  Load({"gySy", "HoVp", "ypSk"});
  EXPECT_EQ(board->ComputePowerUpScore(Cell(0, 1), nullptr, nullptr), 200);
  EXPECT_EQ(board->ComputePowerUpScore(Cell(2, 1), nullptr, nullptr), 200);
  // Two fireworks on one row fire each other: the safe on it counts once.
  Load({"HgHS", "pyok"});
  EXPECT_EQ(board->ComputePowerUpScore(Cell(0, 0), nullptr, nullptr), 100);
  EXPECT_EQ(board->ComputePowerUpScore(Cell(1, 0), nullptr, nullptr), 0);

  // Every move, best first: both fireworks before the purple group.
  Load({"gySy", "HoVp", "ypSk", "pppb"});
  std::vector<Hint*> hints = board->GetAllHints();
  ASSERT_EQ(hints.size(), 3u);
  EXPECT_EQ(hints[0]->Score, 200);
  EXPECT_EQ(hints[1]->Score, 200);
  EXPECT_EQ(hints[2]->Cluster, Cell(0, 3));
  for (Hint* h : hints) h->Release();
}

TEST_F(MovesTest, EachListOfMovesScoresPatternsAndGoalsOnTheBoardAsItIsThen) {
  // A list of moves keeps what it learnt (patterns, wanted colours) for itself only: the next
  // list, after a pattern was changed or with the goal done, learns them afresh.
  auto scoreAt = [this](CellView* cell) {
    int score = -1;
    for (Hint* h : board->GetAllHints()) {
      if (h->Cluster == cell) score = h->Score;
      h->Release();
    }
    return score;
  };
  Load({"HgyobS", "pykbgo"});
  EXPECT_EQ(scoreAt(Cell(0, 0)), 100);
  // The firework's reach cut short of the safe.
  auto* pattern = Cell(0, 0)->CurrentItem->GetItemVisual()->gameObject()->GetComponent<RectangularPowerUpPattern>();
  ASSERT_NE(pattern, nullptr);
  pattern->Max.x = 3;
  EXPECT_EQ(scoreAt(Cell(0, 0)), 0);
  EXPECT_EQ(board->ComputePowerUpScore(Cell(0, 0), nullptr, nullptr), 0);

  Load({"kkkg", "gyob"}, {Goal(TileItem::Pink, 3)});
  board->UpdateMatchingClusters(false);
  EXPECT_EQ(scoreAt(Cell(0, 0)), 339);  // 10 x 3 for the goal, 3 x 3 for the size, 100 a goal piece
  board->ObjectiveManager->Report(Objectives::ItemObjectiveReport(3, TileItem::Pink));
  EXPECT_EQ(scoreAt(Cell(0, 0)), 9);
}

TEST_F(MovesTest, TheLongestPathCoversALineWholeAndStopsAtTwelveInACompactGroup) {
  Load({"ppppppppppppppp", "gykgykgykgykgyk"});
  board->UpdateMatchingClusters(false);
  std::vector<Vector2Int> line = Positions(board->GetLongestLinkThroughCluster(Cell(0, 0)));
  EXPECT_EQ(line.size(), 15u);
  EXPECT_TRUE(IsSimplePath(line));

  Load({"ppppp", "ppppp", "ppppp", "ppppp", "gykbo"});
  board->UpdateMatchingClusters(false);
  std::vector<Vector2Int> compact = Positions(board->GetLongestLinkThroughCluster(Cell(0, 0)));
  EXPECT_GE(compact.size(), 12u);
  EXPECT_TRUE(IsSimplePath(compact));

  // Four corners hang off a square: a path takes at most two of them.
  Load({"pbbp", "bppb", "bppb", "pbbp"});
  board->UpdateMatchingClusters(false);
  std::vector<Vector2Int> cross = Positions(board->GetLongestLinkThroughCluster(Cell(0, 0)));
  EXPECT_EQ(cross.size(), 6u);
  EXPECT_TRUE(IsSimplePath(cross));

  EXPECT_EQ(board->GetBiggestMatchingCluster(), Cell(0, 0));
}

TEST_F(MovesTest, TheLongestPathThroughAGroupOfFewerThanTwelveIsAsLongAsAnyPathThroughIt) {
  // The search skips directions it judges unable to lead further: on groups it searches whole,
  // no skipped direction may have held a longer path. Purple shapes drawn at random; the other
  // colours never touch their own, even on a diagonal.
  auto longest = [](const std::vector<Vector2Int>& cells) {
    std::vector<char> taken(cells.size(), 0);
    std::function<size_t(size_t)> from = [&](size_t i) -> size_t {
      taken[i] = 1;
      size_t best = 0;
      for (size_t j = 0; j < cells.size(); ++j)
        if (!taken[j] && std::abs(cells[j].x - cells[i].x) <= 1 && std::abs(cells[j].y - cells[i].y) <= 1)
          best = std::max(best, from(j));
      taken[i] = 0;
      return best + 1;
    };
    size_t best = 0;
    for (size_t i = 0; i < cells.size(); ++i) best = std::max(best, from(i));
    return best;
  };
  unsigned draw = 7;
  int groups = 0;
  for (int round = 0; round < 40; ++round) {
    std::vector<std::string> rows(4, std::string(5, ' '));
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 5; ++x) {
        draw = draw * 1103515245u + 12345u;
        rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = (draw >> 16) % 100 < 55 ? 'p' : "gyob"[(x + 2 * y) % 4];
      }
    }
    Load(rows);
    board->UpdateMatchingClusters(false);
    for (int x = 0; x < 5; ++x) {
      for (int y = 0; y < 4; ++y) {
        CellView* root = Cell(x, y);
        if (root->ClusterSize() <= 2 || root->CurrentItem->GetTileItem() != TileItem::Purple) continue;
        std::vector<CellView*> group;
        root->ForEachClusterCell([&group](CellView* c) { group.push_back(c); });
        if (group.size() >= 12) continue;
        ++groups;
        const std::vector<Vector2Int> path = Positions(board->GetLongestLinkThroughCluster(root));
        EXPECT_TRUE(IsSimplePath(path)) << rows[0] << "/" << rows[1] << "/" << rows[2] << "/" << rows[3];
        EXPECT_EQ(path.size(), longest(Positions(group))) << rows[0] << "/" << rows[1] << "/" << rows[2] << "/" << rows[3];
      }
    }
  }
  EXPECT_GT(groups, 20);
}

TEST_F(MovesTest, AReshuffleKeepsThePiecesAndLeavesTheOthersInPlace) {
  // No group of three; a safe that stays where it is.
  Load({"pgyo", "kbSp", "gyok", "bpgy"});
  board->FindBestHint(false);
  ASSERT_FALSE(board->HasHint());
  const std::map<TileItem, int> before = Counts();
  Item* safe = Cell(2, 1)->CurrentItem;
  board->ShuffleBoard();
  EXPECT_EQ(Counts(), before);
  EXPECT_EQ(Cell(2, 1)->CurrentItem, safe);
  EXPECT_TRUE(board->HasHint());
  EXPECT_FALSE(board->IsShuffling());

  // Two of each colour can never make a group: after 21 passes one piece becomes a disco ball.
  Load({"pgyo", "kbpg", "yokb"});
  std::map<TileItem, int> counts = Counts();
  board->ShuffleBoard();
  std::map<TileItem, int> after = Counts();
  EXPECT_EQ(after[TileItem::DiscoBallPU], 1);
  int colours = 0;
  for (const auto& [kind, n] : after)
    if (kind != TileItem::DiscoBallPU) colours += n;
  EXPECT_EQ(colours, 11);
}

TEST_F(MovesTest, AStateHoldsTheBestMovesAndSomeDrawnAtRandom) {
  EXPECT_EQ(LevelView::MoveChoiceCounts(0.f), std::make_pair(1, 8));
  EXPECT_EQ(LevelView::MoveChoiceCounts(0.5f), std::make_pair(2, 4));  // halves to even
  EXPECT_EQ(LevelView::MoveChoiceCounts(1.f), std::make_pair(4, 1));

  // Two fireworks and three groups.
  Load({"gySyppp", "HoVpkgb", "ypSkkoo", "pppbkky"});
  std::vector<Hint*> hints = board->GetAllHints();
  ASSERT_EQ(hints.size(), 5u);
  const CellView* best = hints[0]->Cluster;
  for (Hint* h : hints) h->Release();
  std::shared_ptr<Grid::SimulationState> state = board->CreateSimulationState(1, 3, nullptr);
  ASSERT_EQ(state->SelectedMoves.size(), 4u);
  EXPECT_EQ(state->SelectedMoves[0], best);
  // More asked than the board offers: every move once.
  std::shared_ptr<Grid::SimulationState> next = board->CreateSimulationState(4, 8, state);
  EXPECT_EQ(next->SelectedMoves.size(), 5u);
  EXPECT_EQ(std::set<CellView*>(next->SelectedMoves.begin(), next->SelectedMoves.end()).size(), 5u);
  EXPECT_EQ(next->Parent, state);
}

TEST_F(MovesTest, QuantilesInterpolateWithinTheCountThatReachesTheTarget) {
  struct Case {
    std::vector<int> values;
    float ratio;
    float expected;
  };
  const Case cases[] = {
      {{0, 2, 2}, 0.5f, 2.f},   // total 4, target 2: 2 / 2 + 1
      {{0, 2, 2}, 0.25f, 1.5f},
      {{1, 1, 2}, 1.f, 3.f},
      {{1, 1, 2}, 1.5f, 2.f},   // no entry reaches the target: the last index
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(LevelView::computeQuantile(c.values, c.ratio), c.expected);
  EXPECT_TRUE(std::isnan(LevelView::computeQuantile(std::vector<int>(40, 0), 0.5f)));
}

}  // namespace
