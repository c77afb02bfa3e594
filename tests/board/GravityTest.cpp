// The gravity pass and refill on small boards with the shipped piece tables, pass by pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/CellView.h"
#include "board/DeterministicRandom.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "scenes/GameTables.h"
#include "script/interpreter/Marshal.h"
#include "tests/board/SmallBoard.h"
#include "tests/support/DataFolder.h"
#include "tests/support/ProcessState.h"
#include "tests/support/ScriptReach.h"

namespace Grid {
struct GravityTestAccess {
  static void SetFavoredColor(LevelView& board, int index, int percent) {
    board._load._favoredColor = index;
    board._load._favoredColorPercent = percent;
  }
  static void SetLastMoves(LevelView& board, bool value) { board._end._isLastMoves = value; }
  // As a move does.
  static void SetStableFrames(LevelView& board, int frames) { board._gravity._stableFrames = frames; }
  static DeterministicRandom& Generator(LevelView& board, size_t i) { return board._load._entranceGenerators[i]; }
  static size_t GeneratorCount(const LevelView& board) { return board._load._entranceGenerators.size(); }
};
}  // namespace Grid

namespace {

using Grid::CellView;
using Grid::GravityTestAccess;
using Grid::Item;
using Grid::Level;
using Grid::LevelView;
using boardtest::NoEntranceLevel;
using TileItem = Level::Cell::TileItem;
using CellType = Level::Cell::CellType;
using CellAccess = Level::Cell::CellAccess;
using PipeType = Level::Cell::PipeType;
using Policy = Level::EntryItemsPolicy;

constexpr int NO_FLOW = std::numeric_limits<int>::max();

class GravityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _dir = UseNewDataFolder("gravity");
    ResetProcessStateForTests();
    engine::TweenManager::Reset();
    game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    scenes::LoadGameTables(*game);
    board = engine::GameObject::Create("Board")->AddComponent<LevelView>();
    game->LevelView = board;
  }
  void TearDown() override {
    ResetProcessStateForTests();
    engine::TweenManager::Reset();
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
  }

  CellView* At(int x, int y) const { return board->GetCellView(x, y); }
  Item* PieceAt(int x, int y) const { return At(x, y)->CurrentItem; }
  void Remove(int x, int y) { At(x, y)->ClearItem(); }
  // One frame as the game has it: the pass, then the moves advance.
  void Frame() {
    board->IntegrateCollapseAndFlow();
    engine::Application::RunFrames(1);
  }
  bool Settle(int frames = 600) {
    for (int i = 0; i < frames && !board->IsBoardStable(); ++i) Frame();
    return board->IsBoardStable();
  }
  bool Full() const {
    for (int x = 0; x < board->Level()->Width(); ++x)
      for (int y = 0; y < board->Level()->Height(); ++y)
        if (At(x, y)->IsInside() && !At(x, y)->CurrentItem) return false;
    return true;
  }
  std::vector<TileItem> Kinds() const {
    std::vector<TileItem> kinds;
    for (int x = 0; x < board->Level()->Width(); ++x)
      for (int y = 0; y < board->Level()->Height(); ++y)
        kinds.push_back(PieceAt(x, y) ? PieceAt(x, y)->GetTileItem() : TileItem::Empty);
    return kinds;
  }

  GameManager* game = nullptr;
  LevelView* board = nullptr;

 private:
  std::filesystem::path _dir;
};

// 3 x 3, the top row entrances, every piece resting; the pieces at (0,2), (1,2), (1,1) go.
TEST_F(GravityTest, TheWorkedExampleRefillsPassByPass) {
  board->Load(std::make_shared<Level>(3, 3), 0, 5);
  Item* p00 = PieceAt(0, 0);
  Item* p01 = PieceAt(0, 1);
  Item* p10 = PieceAt(1, 0);
  Remove(0, 2);
  Remove(1, 2);
  Remove(1, 1);

  board->IntegrateCollapseAndFlow();
  // Column 0 moves down one cell each and its entrance spawns.
  EXPECT_EQ(At(0, 2)->ReservedByItem, p01);
  EXPECT_EQ(At(0, 1)->ReservedByItem, p00);
  ASSERT_NE(At(0, 0)->ReservedByItem, nullptr);
  EXPECT_NE(At(0, 0)->ReservedByItem, p00);
  // (1,2) waits: its column is on its way down from the entrance.
  EXPECT_EQ(At(1, 2)->CurrentItem, nullptr);
  EXPECT_EQ(At(1, 2)->ReservedByItem, nullptr);
  EXPECT_EQ(At(1, 1)->ReservedByItem, p10);
  EXPECT_NE(At(1, 0)->ReservedByItem, nullptr);
  // Column 2 rests.
  for (int y = 0; y < 3; ++y) EXPECT_TRUE(PieceAt(2, y) && PieceAt(2, y)->Stable()) << y;
  EXPECT_FALSE(board->IsStable());
  EXPECT_EQ(board->StableFrames(), 0);

  // (1,0)'s old piece reaches (1,1) and goes on into (1,2) at the next pass without landing.
  int guard = 0;
  while (At(1, 1)->CurrentItem != p10 && guard++ < 120) {
    engine::Application::RunFrames(1);
    if (At(1, 1)->CurrentItem != p10) board->IntegrateCollapseAndFlow();
    EXPECT_EQ(At(1, 2)->ReservedByItem, nullptr);
  }
  ASSERT_EQ(At(1, 1)->CurrentItem, p10);
  const float fallSpeed = p10->Gravity();
  board->IntegrateCollapseAndFlow();
  EXPECT_EQ(At(1, 2)->ReservedByItem, p10);
  EXPECT_GE(p10->Gravity(), fallSpeed);  // no bounce on the way: it keeps its speed

  // Each landing bounces once (the fall speed drops to 1) and the piece becomes stable.
  int frames = 0;
  while (!board->IsStable() && frames++ < 300) Frame();
  ASSERT_TRUE(board->IsStable());
  EXPECT_TRUE(Full());
  EXPECT_FLOAT_EQ(p10->Gravity(), 1.f);
  EXPECT_TRUE(p10->Stable());
  // The settled passes count up; the board counts as stable from the sixth on.
  EXPECT_EQ(board->StableFrames(), 1);
  for (int pass = 2; pass <= 6; ++pass) {
    EXPECT_FALSE(board->IsBoardStable()) << pass;
    Frame();
    EXPECT_EQ(board->StableFrames(), pass);
  }
  EXPECT_TRUE(board->IsBoardStable());
}

TEST_F(GravityTest, TheThirdSettledPassRestartsEverySpeedRamp) {
  board->Load(NoEntranceLevel(2, 2), 0, 5);
  Item* piece = PieceAt(0, 1);
  piece->OnMove();
  engine::Application::RunFrames(90);  // 1.5 s into a run of moves: the ramp is under way
  const float ramped = piece->SpeedScale();
  EXPECT_GT(ramped, 1.5f);
  board->IntegrateCollapseAndFlow();
  board->IntegrateCollapseAndFlow();
  EXPECT_FLOAT_EQ(piece->SpeedScale(), ramped);
  board->IntegrateCollapseAndFlow();
  EXPECT_FLOAT_EQ(piece->SpeedScale(), 1.f);
}

// A free cell under a fixed blocker: up-left first, up-right when up-left cannot give.
TEST_F(GravityTest, AFreeCellUnderABlockerTakesADiagonalPiece) {
  struct Case {
    const char* name;
    bool leftOutside, rightOutside;
    int expectedFromX;  // -1: nothing moves
  };
  for (const Case& c : {Case{"both", false, false, 0}, Case{"left outside", true, false, 2},
                        Case{"neither", true, true, -1}}) {
    SCOPED_TRACE(c.name);
    auto level = std::make_shared<Level>(3, 3);
    level->Cells(1, 1).StartItem = TileItem::UnbreakableBlocker;
    if (c.leftOutside) level->Cells(0, 1).Type = CellType::Outside;
    if (c.rightOutside) level->Cells(2, 1).Type = CellType::Outside;
    board->Load(level, 0, 5);
    board->IntegrateCollapseAndFlow();
    Item* upLeft = PieceAt(0, 1);
    Item* upRight = PieceAt(2, 1);
    Item* aboveLeft = PieceAt(0, 0);
    Remove(1, 2);
    board->IntegrateCollapseAndFlow();
    if (c.expectedFromX < 0) {
      EXPECT_EQ(At(1, 2)->ReservedByItem, nullptr);
      continue;
    }
    Item* taken = c.expectedFromX == 0 ? upLeft : upRight;
    EXPECT_EQ(At(1, 2)->ReservedByItem, taken);
    if (c.expectedFromX == 0) {
      // The column it left refills from above: its pieces no longer rest.
      EXPECT_FALSE(aboveLeft->Stable());
      EXPECT_EQ(At(0, 1)->ReservedByItem, aboveLeft);
      EXPECT_TRUE(upRight->Stable());
    }
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Full());
    EXPECT_EQ(PieceAt(1, 2), taken);
  }
}

// A free cell with a resting cell below, nothing above and no diagonal: a neighbour on its row
// slides in only from nearer the entrances.
TEST_F(GravityTest, SidewaysSlidesLeadOnlyAwayFromTheEntrances) {
  struct Case {
    int left, right;    // flow indices of the neighbours; the cell's own is 2
    int expectedFromX;  // -1: nothing moves
  };
  for (const Case& c : {Case{1, 1, 0}, Case{2, 1, 2}, Case{2, 2, -1}, Case{3, 3, -1}}) {
    SCOPED_TRACE(std::to_string(c.left) + " " + std::to_string(c.right));
    auto level = NoEntranceLevel(3, 2);
    level->Cells(0, 0).Type = CellType::Outside;
    level->Cells(2, 0).Type = CellType::Outside;
    level->Cells(1, 0).StartItem = TileItem::UnbreakableBlocker;
    board->Load(level, 0, 5);
    At(1, 1)->FlowIndex = 2;
    At(0, 1)->FlowIndex = c.left;
    At(2, 1)->FlowIndex = c.right;
    Item* left = PieceAt(0, 1);
    Item* right = PieceAt(2, 1);
    Remove(1, 1);
    board->IntegrateCollapseAndFlow();
    if (c.expectedFromX < 0) {
      EXPECT_EQ(At(1, 1)->ReservedByItem, nullptr);
      continue;
    }
    Item* slid = c.expectedFromX == 0 ? left : right;
    EXPECT_EQ(At(1, 1)->ReservedByItem, slid);
    EXPECT_TRUE(slid->Sliding);
    for (int i = 0; i < 60 && At(1, 1)->CurrentItem != slid; ++i) engine::Application::RunFrames(1);
    ASSERT_EQ(At(1, 1)->CurrentItem, slid);
    // A slide along its row lands without a bounce.
    board->IntegrateCollapseAndFlow();
    EXPECT_FALSE(slid->Sliding);
    EXPECT_TRUE(slid->Stable());
    EXPECT_FLOAT_EQ(slid->Gravity(), 2.f);
  }
}

TEST_F(GravityTest, EntranceQueuesAndPercentRulesGiveTheirKinds) {
  auto level = std::make_shared<Level>(2, 2);
  level->SerializedEntrySetups = {
      {{{TileItem::Coin, Policy::FirstItemsAmount, 2},
        {TileItem::MovableBreakable1, Policy::DropPercent, 30},
        {TileItem::RandomColor, Policy::FirstItemsAmount, 1},
        {TileItem::Toaster, Policy::DropPercent, 20}}}};
  board->Load(level, 0, 7);
  const std::vector<TileItem>& colors = board->Level()->AvailableColors;
  ASSERT_EQ(colors.size(), 6u);
  // The same draws as a generator of the entrance's seed: queue first, then the percents.
  Grid::DeterministicRandom mirror(7 + 452);
  EXPECT_EQ(board->NextRandomItem(0), TileItem::Coin);
  EXPECT_EQ(board->NextRandomItem(0), TileItem::Coin);
  EXPECT_EQ(board->NextRandomItem(0), colors[static_cast<size_t>(mirror.Next(0, 6))]);  // queued colour roll
  int a = 0, b = 0, rolls = 0;
  for (int i = 0; i < 200; ++i) {
    const int r = mirror.Next(0, 100);
    const TileItem expected = r < 30 ? TileItem::MovableBreakable1
                              : r < 50 ? TileItem::Toaster
                                       : colors[static_cast<size_t>(mirror.Next(0, 6))];
    ASSERT_EQ(board->NextRandomItem(0), expected) << i;
    (r < 30 ? a : r < 50 ? b : rolls) += 1;
  }
  EXPECT_GT(a, 0);
  EXPECT_GT(b, 0);
  EXPECT_GT(rolls, 0);
  // The second entrance has no rules: colour rolls from its own generator.
  Grid::DeterministicRandom second(7 + 452 * 2);
  EXPECT_EQ(board->NextRandomItem(1), colors[static_cast<size_t>(second.Next(0, 6))]);
  // An index past the list adds generators with the same seeds; a negative one is a fault.
  EXPECT_EQ(GravityTestAccess::GeneratorCount(*board), 2u);
  Grid::DeterministicRandom fifth(7 + 452 * 5);
  EXPECT_EQ(board->NextRandomItem(4), colors[static_cast<size_t>(fifth.Next(0, 6))]);
  EXPECT_EQ(GravityTestAccess::GeneratorCount(*board), 5u);
  EXPECT_THROW(board->NextRandomItem(-1), std::out_of_range);
}

TEST_F(GravityTest, ColourRollsFavourTheirColourExceptDuringTheLastMoves) {
  auto level = std::make_shared<Level>(2, 2);
  board->Load(level, 0, 7);
  const TileItem favoured = board->Level()->AvailableColors[2];
  GravityTestAccess::SetFavoredColor(*board, 2, 100);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(board->NextRandomItem(0), favoured);
  GravityTestAccess::SetLastMoves(*board, true);
  int others = 0;
  for (int i = 0; i < 20; ++i) others += board->NextRandomItem(0) != favoured;
  EXPECT_GT(others, 0);

  // One colour: the roll draws nothing (unless the favoured test runs first).
  board->Level()->AvailableColors = {TileItem::Green};
  GravityTestAccess::SetFavoredColor(*board, -1, 0);
  const int64_t before = GravityTestAccess::Generator(*board, 1).Seed();
  EXPECT_EQ(board->NextRandomItem(1), TileItem::Green);
  EXPECT_EQ(GravityTestAccess::Generator(*board, 1).Seed(), before);
  GravityTestAccess::SetFavoredColor(*board, 0, 50);
  GravityTestAccess::SetLastMoves(*board, false);
  EXPECT_EQ(board->NextRandomItem(1), TileItem::Green);
  EXPECT_NE(GravityTestAccess::Generator(*board, 1).Seed(), before);
}

TEST_F(GravityTest, TheSameSeedGivesTheSameRefill) {
  auto refill = [this](int seed) {
    board->Load(std::make_shared<Level>(6, 6), 0, seed);
    for (int x = 0; x < 6; ++x)
      for (int y = 0; y < 6; ++y)
        if ((x + 2 * y) % 3 == 0) Remove(x, y);
    board->IntegrateCollapseAndFlow();  // the board still counted as settled before it
    EXPECT_TRUE(board->Stabilize(500));
    EXPECT_TRUE(Full());
    return Kinds();
  };
  const std::vector<TileItem> first = refill(9);
  EXPECT_EQ(refill(9), first);
  EXPECT_NE(refill(10), first);
}

TEST_F(GravityTest, APipeCarriesAPieceToTheCellBelowItsEnd) {
  auto level = NoEntranceLevel(3, 4);
  level->Cells(1, 0).Access = CellAccess::Entrance;
  level->Cells(1, 1).Pipe = PipeType::Up | PipeType::Down;
  level->Cells(1, 2).Pipe = PipeType::Up | PipeType::Down;
  board->Load(level, 0, 5);
  Item* carried = PieceAt(1, 0);
  const TileItem kind = carried->GetTileItem();
  engine::Ref<engine::GameObject> carriedObject(carried->gameObject());
  Remove(1, 3);

  board->IntegrateCollapseAndFlow();
  // The piece leaves its cell through the pipe; a piece of its kind enters the far end.
  Item* arriving = At(1, 3)->ReservedByItem;
  ASSERT_NE(arriving, nullptr);
  EXPECT_NE(arriving, carried);
  EXPECT_EQ(arriving->GetTileItem(), kind);
  EXPECT_TRUE(carried->ScheduledForDestruction());
  EXPECT_EQ(carried->CurrentCellView, nullptr);
  // The entrance above the pipe spawns into the cell the piece left.
  EXPECT_NE(At(1, 0)->ReservedByItem, nullptr);

  ASSERT_TRUE(Settle());
  EXPECT_FALSE(carriedObject);  // gone at the end of its exit, not kept
  EXPECT_EQ(PieceAt(1, 3), arriving);
  EXPECT_TRUE(Full());
}

// Pieces flow through bushes: from an entrance under a bush, and from a source behind them.
TEST_F(GravityTest, PiecesPassThroughPassThroughPieces) {
  {
    auto level = std::make_shared<Level>(1, 3);
    level->Cells(0, 0).StartItem = TileItem::Bush1;
    level->Cells(0, 1).StartItem = TileItem::Empty;
    level->Cells(0, 2).StartItem = TileItem::Empty;
    board->Load(level, 0, 5);
    EXPECT_EQ(At(0, 2)->FlowIndex, 2);  // the bush passes the flow on
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Full());
    EXPECT_EQ(PieceAt(0, 0)->GetTileItem(), TileItem::Bush1);
    EXPECT_TRUE(PieceAt(0, 2)->IsColor());
  }
  // Row 0 outside but the entrance (2,0); bushes on (0,1) and (1,1); the cell to fill is (0,2).
  auto level = NoEntranceLevel(3, 3);
  for (int x : {0, 1}) level->Cells(x, 0).Type = CellType::Outside;
  for (int x : {1, 2}) level->Cells(x, 2).Type = CellType::Outside;
  level->Cells(2, 0).Access = CellAccess::Entrance;
  level->Cells(0, 1).StartItem = TileItem::Bush1;
  level->Cells(1, 1).StartItem = TileItem::Bush1;
  board->Load(level, 0, 5);
  CellView* target = At(0, 2);
  Item* source = PieceAt(2, 1);
  Remove(0, 2);
  CellView::CellConnector link;
  std::vector<CellView*> cells;
  ASSERT_TRUE(board->HasPathThroughConnection(target, link, cells));
  EXPECT_EQ(link.From, At(2, 1));
  EXPECT_EQ(link.InDir, PipeType::Left);  // the source is to the right of the crossed bush
  EXPECT_EQ(link.To, target);
  EXPECT_EQ(link.OutDir, PipeType::Down);
  EXPECT_TRUE(link.IsPipe);
  EXPECT_EQ(cells, (std::vector<CellView*>{At(2, 1), At(1, 1), At(0, 1)}));
  // A source as far from the entrances as the cell to fill gives nothing.
  const int flow = At(2, 1)->FlowIndex;
  At(2, 1)->FlowIndex = target->FlowIndex;
  EXPECT_FALSE(board->HasPathThroughConnection(target, link, cells));
  EXPECT_TRUE(cells.empty());
  At(2, 1)->FlowIndex = flow;

  board->IntegrateCollapseAndFlow();
  ASSERT_NE(target->ReservedByItem, nullptr);
  EXPECT_EQ(target->ReservedByItem->GetTileItem(), source->GetTileItem());
  EXPECT_TRUE(source->ScheduledForDestruction());
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Full());
}

TEST_F(GravityTest, AGolfBallIsCollectedOnItsGoal) {
  auto level = std::make_shared<Level>(1, 3);
  level->Cells(0, 0).StartItem = TileItem::GolfBall;
  level->Cells(0, 1).StartItem = TileItem::Empty;
  level->Cells(0, 2).StartItem = TileItem::Empty;
  level->SerializedItemObjectives = {std::make_shared<Objectives::ItemObjective>(2, TileItem::GolfBall)};
  board->Load(level, 0, 5);
  Item* ball = PieceAt(0, 0);
  const Grid::ItemHandle held = ball->Handle();
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(held);  // destroyed and back in the pool
  EXPECT_TRUE(Full());
  EXPECT_NE(PieceAt(0, 2)->GetTileItem(), TileItem::GolfBall);
  EXPECT_EQ(board->ObjectiveManager->GetObjective(TileItem::GolfBall)->GetAmountLeft(), 1);

  // A ball already resting on its goal goes at the next settled pass, nothing else moving.
  auto resting = std::make_shared<Level>(1, 2);
  resting->Cells(0, 1).StartItem = TileItem::GolfBall;
  board->Load(resting, 0, 5);
  Item* onGoal = PieceAt(0, 1);
  board->IntegrateCollapseAndFlow();
  EXPECT_TRUE(onGoal->ScheduledForDestruction());
  EXPECT_EQ(At(0, 1)->ReservedByItem, onGoal);
}

TEST_F(GravityTest, GolfMarksFollowTheWaysABallCanFall) {
  // Columns 0 and 3 outside; two cells side by side over unbreakable blockers reach each other
  // sideways only: the search ends, with no way down.
  auto level = NoEntranceLevel(4, 3);
  for (int y = 0; y < 3; ++y) {
    level->Cells(0, y).Type = CellType::Outside;
    level->Cells(3, y).Type = CellType::Outside;
  }
  level->Cells(1, 1).StartItem = TileItem::UnbreakableBlocker;
  level->Cells(2, 1).StartItem = TileItem::UnbreakableBlocker;
  board->Load(level, 0, 5);
  EXPECT_FALSE(board->MarkGolfTargetDependencies(At(1, 0)));
  EXPECT_FALSE(At(1, 0)->GolfBallDependency);
  EXPECT_FALSE(At(2, 0)->GolfBallDependency);
  // Off the bottom or the side of the grid counts as a goal, through every cell on the way.
  EXPECT_TRUE(board->MarkGolfTargetDependencies(nullptr));
  auto open = NoEntranceLevel(2, 3);
  open->Cells(1, 2).Access = CellAccess::Exit;
  open->Cells(0, 1).StartItem = TileItem::UnbreakableBlocker;
  board->Load(open, 0, 5);
  EXPECT_FALSE(At(1, 2)->GolfGoal);
  EXPECT_TRUE(board->MarkGolfTargetDependencies(At(1, 0)));
  EXPECT_TRUE(At(1, 0)->GolfBallDependency);
  EXPECT_TRUE(At(1, 1)->GolfBallDependency);
  EXPECT_TRUE(At(1, 2)->GolfBallDependency);
  // Over the blocker the ball may step down-left off the grid.
  EXPECT_TRUE(board->MarkGolfTargetDependencies(At(0, 0)));
  EXPECT_TRUE(At(0, 0)->GolfBallDependency);
}

TEST_F(GravityTest, StabilizeSettlesAMovingBoardAndLeavesASettledOneAlone) {
  board->Load(std::make_shared<Level>(5, 5), 0, 3);
  ASSERT_TRUE(Settle());
  const std::vector<TileItem> kinds = Kinds();
  const int64_t generator = GravityTestAccess::Generator(*board, 0).Seed();
  const int frames = board->StableFrames();
  EXPECT_TRUE(board->Stabilize(500));
  EXPECT_EQ(Kinds(), kinds);
  EXPECT_EQ(GravityTestAccess::Generator(*board, 0).Seed(), generator);
  EXPECT_EQ(board->StableFrames(), frames);

  for (int x = 0; x < 5; ++x) Remove(x, 4 - x);
  for (int i = 0; i < 4; ++i) Frame();  // moves in flight
  EXPECT_FALSE(board->IsBoardStable());
  EXPECT_TRUE(board->Stabilize(500));
  EXPECT_FALSE(LevelView::InstantPlay);
  EXPECT_TRUE(Full());
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y) EXPECT_EQ(At(x, y)->ReservedByItem, nullptr) << x << "," << y;
}

// The cluster pass keeps the links of an unchanged board; a link written since, by a script or
// through the cell's own calls, is linked again by the next settled pass.
TEST_F(GravityTest, LinksWrittenAfterTheClusterPassAreLinkedAgainByTheNextPass) {
  board->Load(boardtest::LevelOf({"ppgg", "pgyy", "yyyb"}), 0, 3);
  ASSERT_TRUE(Settle());
  struct Links {
    CellView* first;
    CellView* next;
    int size;
    bool visited;
    bool operator==(const Links&) const = default;
  };
  auto links = [this] {
    std::vector<Links> all;
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 3; ++y)
        all.push_back({At(x, y)->FirstInCluster(), At(x, y)->NextInCluster(), At(x, y)->ClusterSize(), At(x, y)->Visited()});
    return all;
  };
  const std::vector<Links> settled = links();
  ASSERT_EQ(At(0, 2)->MatchSize(), 5);
  ASSERT_EQ(At(1, 1)->MatchSize(), 3);

  const ZibScript::Type* type = scriptreach::Find("Grid.CellView");
  const ZibScript::Value nothing = ZibScript::ToValue(static_cast<CellView*>(nullptr));
  using Write = std::function<void()>;
  for (const auto& [what, write] : std::vector<std::pair<const char*, Write>>{
           {"script NextInCluster", [&] { type->GetProperty("NextInCluster")->SetValue(ZibScript::ToValue(At(2, 2)), nothing); }},
           {"script FirstInCluster", [&] { type->GetProperty("FirstInCluster")->SetValue(ZibScript::ToValue(At(1, 0)), nothing); }},
           {"script Visited", [&] { type->GetProperty("Visited")->SetValue(ZibScript::ToValue(At(3, 2)), ZibScript::ToValue(false)); }},
           {"script ResetCluster", [&] { scriptreach::Call(type, "ResetCluster", ZibScript::ToValue(At(0, 2)), {ZibScript::ToValue(true)}); }},
           {"C++ InsertInCluster", [&] { At(3, 0)->InsertInCluster(At(3, 2)); }},
       }) {
    write();
    ASSERT_NE(links(), settled) << what;
    board->IntegrateCollapseAndFlow();
    EXPECT_EQ(links(), settled) << what;
  }
}

// Stabilize stops passing once a settled pass moved nothing, and only counts the passes left:
// it ends on the board that passing to the end gives, a ball taken on a settled pass included.
TEST_F(GravityTest, StabilizeEndsOnTheBoardThatEveryPassGives) {
  struct Case {
    const char* name;
    int width, height;
    std::function<void()> prepare;
  };
  const std::vector<Case> cases = {
      {"pieces in flight", 5, 5,
       [this] {
         for (int x = 0; x < 5; ++x) Remove(x, 4 - x);
         for (int i = 0; i < 4; ++i) Frame();
       }},
      // Nothing moves: the ball goes on the first settled pass, and the board refills after it.
      {"a resting piece turned into a ball on its goal", 2, 3,
       [this] {
         ASSERT_TRUE(Settle());
         PieceAt(0, 2)->SetItem(TileItem::GolfBall);
         PieceAt(0, 2)->SetStable(true);
         GravityTestAccess::SetStableFrames(*board, 0);
       }},
  };
  struct Outcome {
    std::vector<TileItem> kinds;
    int stableFrames;
    int64_t generator;
  };
  for (const Case& c : cases) {
    auto run = [&](bool everyPass) {
      board->Load(std::make_shared<Level>(c.width, c.height), 0, 3);
      c.prepare();
      if (everyPass) {
        board->Stabilize(0);  // what it does before its passes
        LevelView::InstantPlay = true;
        for (int i = 0; i < 500 && !board->IsBoardStable(); ++i) board->IntegrateCollapseAndFlow();
        LevelView::InstantPlay = false;
      } else {
        EXPECT_TRUE(board->Stabilize(500)) << c.name;
      }
      return Outcome{Kinds(), board->StableFrames(), GravityTestAccess::Generator(*board, 0).Seed()};
    };
    const Outcome passed = run(true);
    EXPECT_TRUE(Full()) << c.name;
    const Outcome stabilized = run(false);
    EXPECT_EQ(stabilized.kinds, passed.kinds) << c.name;
    EXPECT_EQ(stabilized.stableFrames, passed.stableFrames) << c.name;
    EXPECT_EQ(stabilized.generator, passed.generator) << c.name;
  }
}

TEST_F(GravityTest, ACollapseRemovesThePieceAfterItsDelayOnceOnly) {
  auto level = NoEntranceLevel(1, 3);
  level->Cells(0, 0).Access = CellAccess::Entrance;
  level->Cells(0, 1).StartItem = TileItem::UnbreakableBlocker;
  level->SerializedItemObjectives = {std::make_shared<Objectives::ItemObjective>(5, TileItem::UnbreakableBlocker)};
  board->Load(level, 0, 5);
  EXPECT_EQ(At(0, 2)->FlowIndex, NO_FLOW);
  Item* blocker = PieceAt(0, 1);
  board->CollapseItem(blocker, 0.5f, true, false);
  engine::Application::RunFrames(20);
  EXPECT_EQ(PieceAt(0, 1), blocker);
  engine::Application::RunFrames(20);
  // Gone, counted once, and the cells behind it are reached at once.
  EXPECT_EQ(At(0, 1)->CurrentItem, nullptr);
  EXPECT_TRUE(blocker->IsInPool());
  EXPECT_EQ(At(0, 2)->FlowIndex, 2);
  EXPECT_EQ(board->ObjectiveManager->GetObjective(TileItem::UnbreakableBlocker)->GetAmountLeft(), 4);
  board->CollapseItem(blocker, 0.f, true, false);  // already in the pool
  engine::Application::RunFrames(2);
  EXPECT_EQ(board->ObjectiveManager->GetObjective(TileItem::UnbreakableBlocker)->GetAmountLeft(), 4);

  // A collapse whose piece went back to the pool and was handed out again leaves the new piece.
  Item* piece = PieceAt(0, 2);
  board->CollapseItem(piece, 0.5f, true, false);
  Remove(0, 2);
  Item* again = board->CreateItem(TileItem::UnbreakableBlocker);
  ASSERT_EQ(again, piece);
  board->AssignItemToCell(again, At(0, 2));
  engine::Application::RunFrames(40);
  EXPECT_EQ(PieceAt(0, 2), again);
  EXPECT_FALSE(again->IsInPool());
  EXPECT_EQ(board->ObjectiveManager->GetObjective(TileItem::UnbreakableBlocker)->GetAmountLeft(), 4);
}

TEST_F(GravityTest, TheFlowIndexIsTheShortestWayFromAnEntrance) {
  // Entrances at (0,0) and (4,0); a blocker wall on row 2 but for a pipe past it.
  auto level = NoEntranceLevel(5, 5);
  level->Cells(0, 0).Access = CellAccess::Entrance;
  level->Cells(4, 0).Access = CellAccess::Entrance;
  for (int x = 0; x < 5; ++x) level->Cells(x, 2).StartItem = TileItem::UnbreakableBlocker;
  level->Cells(1, 2).StartItem = TileItem::Bush1;
  board->Load(level, 0, 5);
  EXPECT_EQ(At(2, 0)->FlowIndex, 2);  // two steps from either entrance
  EXPECT_EQ(At(3, 1)->FlowIndex, 1);  // the nearer one
  EXPECT_EQ(At(2, 2)->FlowIndex, NO_FLOW);
  EXPECT_EQ(At(1, 2)->FlowIndex, 2);  // a fixed bush passes the flow on
  EXPECT_EQ(At(1, 3)->FlowIndex, 3);
  EXPECT_EQ(At(4, 4)->FlowIndex, 5);  // diagonally down from the bush, then on
}

// Under instant play every delay and flight of a destruction completes at once.
TEST_F(GravityTest, ADestroyedPieceTurnsLosesALayerOrGoesAndReports) {
  auto level = NoEntranceLevel(3, 1);
  level->Cells(0, 0).StartItem = TileItem::Bush2;
  level->Cells(1, 0).StartItem = TileItem::UnbreakableBlocker;
  level->Cells(2, 0).StartItem = TileItem::Purple;
  level->SerializedItemObjectives = {std::make_shared<Objectives::ItemObjective>(5, TileItem::Purple),
                                     std::make_shared<Objectives::ItemObjective>(5, TileItem::UnbreakableBlocker),
                                     std::make_shared<Objectives::ItemObjective>(5, TileItem::Bush2)};
  board->Load(level, 0, 5);
  auto left = [this](TileItem kind) { return board->ObjectiveManager->GetObjective(kind)->GetAmountLeft(); };
  LevelView::InstantPlay = true;
  Item* bush = PieceAt(0, 0);
  board->DestroyItemOnCell(bush, At(0, 0), LevelView::NextMatchId());
  // A layered piece turns into its next kind in place, without a report.
  EXPECT_EQ(PieceAt(0, 0), bush);
  EXPECT_EQ(bush->GetTileItem(), TileItem::Bush1);
  EXPECT_EQ(left(TileItem::Bush2), 5);
  // A blocker goes and reports itself; a colour of a goal reports through its flight.
  for (int x : {1, 2}) {
    Item* piece = PieceAt(x, 0);
    board->DestroyItemOnCell(piece, At(x, 0), LevelView::NextMatchId());
    EXPECT_EQ(At(x, 0)->CurrentItem, nullptr) << x;
    EXPECT_EQ(At(x, 0)->ReservedByItem, nullptr) << x;
    EXPECT_TRUE(piece->IsInPool()) << x;
  }
  EXPECT_EQ(left(TileItem::UnbreakableBlocker), 4);
  EXPECT_EQ(left(TileItem::Purple), 4);
}

}  // namespace
