// Snapshots of a board in play: taken and put back on the board with its real templates, also
// while pieces are falling and being destroyed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board/Caretaker.h"
#include "board/CellData.h"
#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "board/PimboLevelMemento.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "frame/GameManager.h"
#include "frame/SurfaceTypeData.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ItemObjectiveReport.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "scenes/BoardTemplates.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptContext.h"
#include "tests/board/SmallBoard.h"
#include "tests/support/DataFolder.h"

namespace Grid {
struct SnapshotTestAccess {
  static void SetMoveIndex(LevelView& board, int index) { board._gravity._moveIndex = index; }
};
}  // namespace Grid

namespace {

using Grid::CellView;
using Grid::Item;
using Grid::Level;
using Grid::LevelView;
using SnapshotSystem::PimboLevelMemento;
using TileItem = Level::Cell::TileItem;
using TileColor = Level::Cell::TileColor;
using SurfaceGPE = Level::Cell::SurfaceGPE;

// What a player and the rules see of one cell.
struct CellLook {
  TileItem kind = TileItem::Empty;
  int lifePoints = 0;
  std::optional<std::string> state;
  engine::Vector2Int anchor{-1, -1};
  bool stable = false;
  SurfaceGPE surface = SurfaceGPE::None;
  bool surfaceRecordFollows = false;
  bool underSurfaceLook = false;
  bool alternance = false;
  bool operator==(const CellLook&) const = default;
};

struct BoardLook {
  std::vector<CellLook> cells;
  std::vector<int> progress;
  std::vector<bool> completed;
  bool allCompleted = false;
  int movesMade = 0;
  int moveIndex = 0;
  bool operator==(const BoardLook&) const = default;
};

void PrintTo(const CellLook& c, std::ostream* os) {
  *os << "{" << static_cast<int>(c.kind) << " lp" << c.lifePoints << " '" << c.state.value_or("-") << "' @" << c.anchor.x
      << "," << c.anchor.y << (c.stable ? " stable" : "") << " s" << static_cast<int>(c.surface)
      << (c.surfaceRecordFollows ? "" : " STALE") << (c.underSurfaceLook ? " under" : "") << (c.alternance ? " alt" : "")
      << "}";
}

void PrintTo(const BoardLook& b, std::ostream* os) {
  for (size_t i = 0; i < b.cells.size(); ++i) {
    *os << "\n  " << i / 6 << "," << i % 6 << " ";
    PrintTo(b.cells[i], os);
  }
  *os << "\n  progress";
  for (size_t i = 0; i < b.progress.size(); ++i) *os << " " << b.progress[i] << (b.completed[i] ? "!" : "");
  *os << (b.allCompleted ? " all" : "") << " moves " << b.movesMade << " index " << b.moveIndex;
}

class SnapshotTest : public boardtest::BoardGameTest {
 protected:
  void SetUp() override {
    StartBoardGame("snapshots", {.templates = scenes::BuildBoard});
  }

  CellView* At(int x, int y) const { return board->GetCellView(x, y); }
  // One frame as the game has it: the pass, then the moves advance.
  void Frame() {
    board->IntegrateCollapseAndFlow();
    engine::Application::RunFrames(1);
  }
  // At least one pass: the count of settled passes follows a change only at the next pass.
  void Settle() {
    for (int i = 0; i < 600; ++i) {
      Frame();
      if (board->IsBoardStable()) return;
    }
    FAIL() << "the board does not settle";
  }
  void Destroy(int x, int y) {
    board->HitCellItem(At(x, y), 0.f, false, LevelView::NextMatchId(), 0, std::nullopt, true);
  }
  std::shared_ptr<Objectives::ObjectiveBase> ObjectiveFor(TileItem kind) const {
    return board->ObjectiveManager->GetObjective(kind);
  }

  BoardLook Look() const {
    BoardLook look;
    for (int x = 0; x < board->Level()->Width(); ++x) {
      for (int y = 0; y < board->Level()->Height(); ++y) {
        CellView* c = At(x, y);
        CellLook cell;
        if (Item* piece = c->CurrentItem) {
          cell.kind = piece->GetTileItem();
          cell.lifePoints = piece->Lifepoints();
          cell.state = piece->GetItemVisual()->GetState();
          if (piece->TopMostCell) cell.anchor = piece->TopMostCell->Cell->Position;
          cell.stable = piece->Stable();
          cell.underSurfaceLook = piece->IsUnderAboveSurface();
        }
        cell.surface = c->GetSurfaceGPE();
        // The rules read the surface's record: it must be the record of the surface shown.
        const Grid::SurfaceTypeData& record = game->GetSurfaceData(c->GetSurfaceGPE());
        cell.surfaceRecordFollows = c->CurrentSurface->SlideableOn == record.SlideableOn &&
                                    c->CurrentSurface->CollapseOn == record.CollapseOn &&
                                    c->CurrentSurface->MatchableOn == record.MatchableOn;
        cell.alternance = c->LookAlternanceState();
        look.cells.push_back(cell);
      }
    }
    for (const auto& objective : board->ObjectiveManager->Objectives) {
      look.progress.push_back(objective->Current());
      look.completed.push_back(objective->Completed);
    }
    look.allCompleted = board->ObjectiveManager->AllObjectivesAreCompleted;
    look.movesMade = board->MovesMade();
    look.moveIndex = board->MoveIndex();
    return look;
  }
  // The next pieces every entrance would send; draws from their generators.
  std::vector<TileItem> NextSpawns(int perEntrance) {
    std::vector<TileItem> kinds;
    for (size_t e = 0; e < board->Entrances().size(); ++e)
      for (int i = 0; i < perEntrance; ++i) kinds.push_back(board->NextRandomItem(static_cast<int>(e)));
    return kinds;
  }
};

// 6 x 6 under six entrances: a flask shelf over (1..2, 1..2), a safe, grass, jelly and ice, and a
// green goal of 3.
std::shared_ptr<Level> PlayedLevel() {
  auto level = std::make_shared<Level>(6, 6);
  level->Cells(1, 1).StartItem = TileItem::Breakable2x2MultiColor;
  level->Cells(1, 1).ColorScheme = std::vector<TileColor>{TileColor::Pink, TileColor::Green, TileColor::Blue,
                                                          TileColor::Yellow};
  level->Cells(4, 2).StartItem = TileItem::Safe;
  level->Cells(0, 5).StartSurface = SurfaceGPE::Under2;
  level->Cells(1, 5).StartSurface = SurfaceGPE::Under1;
  level->Cells(5, 5).StartSurface = SurfaceGPE::Above;
  level->Cells(4, 4).StartSurface = SurfaceGPE::AboveIce;
  level->SerializedItemObjectives.push_back(std::make_shared<Objectives::ItemObjective>(3, TileItem::Green));
  return level;
}

TEST_F(SnapshotTest, ARestoredBoardIsTheBoardThatWasSaved) {
  board->Load(PlayedLevel(), 20, 7);
  Settle();
  // Play: a flask and a safe's door broken, grass worn, the green goal met, moves made, pieces
  // taken from the right column and refilled from its entrance.
  board->HitCellItem(At(1, 1), 0.f, false, LevelView::NextMatchId(), 0, TileColor::Pink, true);
  board->HitCellItem(At(4, 2), 0.f, false, 0, LevelView::NextMatchId(), std::nullopt, true);
  At(0, 5)->ApplySurfaceMatchEffect(LevelView::NextMatchId(), 0);
  At(1, 5)->ApplySurfaceMatchEffect(LevelView::NextMatchId(), 0);
  for (int i = 0; i < 3; ++i) board->ObjectiveManager->Report(Objectives::ItemObjectiveReport(1, TileItem::Green));
  board->AddMove(-3);
  Grid::SnapshotTestAccess::SetMoveIndex(*board, 4);
  At(3, 0)->SetAlternanceState(!At(3, 0)->LookAlternanceState());
  Settle();

  SnapshotSystem::Caretaker<LevelView, PimboLevelMemento> caretaker(board, 100);
  int taken = 0, restored = 0;
  BoardLook atRestore;
  caretaker.OnSnapshotTaken.Subscribe([&] { ++taken; });
  caretaker.OnSnapshotRestored.Subscribe([&] {
    ++restored;
    atRestore = Look();
  });
  // Taken in the frame the pieces were destroyed, before any pass saw it: the column refills
  // first, from its entrance.
  Destroy(5, 0);
  Destroy(5, 1);
  std::shared_ptr<PimboLevelMemento> snapshot = caretaker.TakeSnapshot();
  const BoardLook saved = Look();
  ASSERT_NE(saved.cells[5 * 6 + 0].kind, TileItem::Empty);
  ASSERT_EQ(saved.cells[1 * 6 + 1].state, std::optional<std::string>("|Green|Blue|Yellow"));
  ASSERT_EQ(saved.cells[4 * 6 + 2].lifePoints, 2);
  ASSERT_EQ(saved.movesMade, 3);
  const std::vector<TileItem> spawnsAfterSave = NextSpawns(3);

  // The shelf is kept once, on its anchor; the cells it covers say so.
  const auto record = [&](int x, int y) { return snapshot->Cells[static_cast<size_t>(x * 6 + y)]; };
  ASSERT_TRUE(record(1, 1).ItemData);
  EXPECT_EQ(record(1, 1).ItemData->Item, TileItem::Breakable2x2MultiColor);
  for (auto [x, y] : {std::pair{1, 2}, {2, 1}, {2, 2}}) {
    EXPECT_FALSE(record(x, y).ItemData) << x << "," << y;
    EXPECT_TRUE(record(x, y).JoinedToTopMostCell) << x << "," << y;
  }

  // Play on: the shelf loses another flask, the safe another door, the grass goes, more pieces
  // fall, moves and stamps go on.
  board->HitCellItem(At(1, 1), 0.f, false, LevelView::NextMatchId(), 0, TileColor::Green, true);
  board->HitCellItem(At(4, 2), 0.f, false, 0, LevelView::NextMatchId(), std::nullopt, true);
  At(0, 5)->ApplySurfaceMatchEffect(LevelView::NextMatchId(), 0);
  At(3, 3)->SetSurfaceGPE(SurfaceGPE::Above);
  Destroy(0, 0);
  Destroy(3, 4);
  board->AddMove(-2);
  Grid::SnapshotTestAccess::SetMoveIndex(*board, 9);
  Settle();
  ASSERT_NE(Look(), saved);

  int greenCompletions = 0;
  ObjectiveFor(TileItem::Green)->OnObjectiveCompleted.Subscribe([&] { ++greenCompletions; });
  caretaker.RestoreSnapshot(snapshot);

  EXPECT_EQ(Look(), saved);
  EXPECT_EQ(board->MovesLeft(), 17);
  // Every entrance draws from where it was when the snapshot was taken.
  EXPECT_EQ(NextSpawns(3), spawnsAfterSave);
  // Restored progress that meets its target completes it again, with its event.
  EXPECT_EQ(greenCompletions, 1);
  EXPECT_EQ(taken, 0);
  EXPECT_EQ(restored, 1);
  EXPECT_EQ(atRestore.cells, saved.cells);
  // The shelf covers its four cells again.
  Item* shelf = At(1, 1)->CurrentItem;
  for (auto [x, y] : {std::pair{1, 2}, {2, 1}, {2, 2}}) EXPECT_EQ(At(x, y)->CurrentItem, shelf);
  // The restored board plays on: it settles and keeps its pieces.
  Settle();
  EXPECT_EQ(Look().cells, saved.cells);
}

TEST_F(SnapshotTest, ASnapshotOfAMovingBoardLosesNoPieceInFlightNorAnyPendingGoal) {
  auto level = std::make_shared<Level>(5, 5);
  for (int x = 0; x < 5; ++x) level->Cells(x, 4).StartItem = TileItem::Green;
  level->SerializedItemObjectives.push_back(std::make_shared<Objectives::ItemObjective>(10, TileItem::Green));
  board->Load(level, 20, 3);
  Settle();
  // Two greens destroyed (their goal counts at the end of their flight), two cells emptied so
  // that the pieces above them fall.
  Destroy(0, 4);
  Destroy(1, 4);
  At(3, 4)->ClearItem();
  At(4, 4)->ClearItem();
  for (int i = 0; i < 3; ++i) Frame();

  // A piece moving into a cell is that cell's; a doomed one is nobody's.
  CellView* falling = nullptr;
  for (int x = 3; x < 5 && !falling; ++x)
    for (int y = 0; y < 5 && !falling; ++y)
      if (At(x, y)->ReservedByItem && !At(x, y)->ReservedByItem->ScheduledForDestruction()) falling = At(x, y);
  ASSERT_NE(falling, nullptr);
  const SnapshotSystem::CellData fallingRecord(*falling);
  ASSERT_TRUE(fallingRecord.ItemData);
  EXPECT_EQ(fallingRecord.ItemData->Item, falling->ReservedByItem->GetTileItem());
  ASSERT_TRUE(At(0, 4)->ReservedByItem && At(0, 4)->ReservedByItem->ScheduledForDestruction());
  EXPECT_FALSE(SnapshotSystem::CellData(*At(0, 4)).ItemData);

  std::shared_ptr<PimboLevelMemento> snapshot = board->Save();
  EXPECT_TRUE(board->IsBoardStable());
  for (const SnapshotSystem::CellData& cell : snapshot->Cells)
    EXPECT_TRUE(cell.ItemData) << cell.Position.x << "," << cell.Position.y;
  EXPECT_EQ(snapshot->ObjectivesProgress, std::vector<int>{2});
  const BoardLook saved = Look();

  Destroy(2, 2);
  Destroy(2, 3);
  board->Restore(snapshot);
  EXPECT_EQ(Look(), saved);
}

TEST_F(SnapshotTest, ASnapshotOfAnotherBoardIsRefusedAndChangesNothing) {
  board->Load(PlayedLevel(), 20, 7);
  Settle();
  std::shared_ptr<PimboLevelMemento> wide = board->Save();
  board->Load(std::make_shared<Level>(4, 4), 20, 7);
  Settle();
  const BoardLook before = Look();
  std::shared_ptr<PimboLevelMemento> short_ = board->Save();
  short_->EntriesRandom.push_back(42);
  for (const auto& snapshot : {wide, short_}) {
    try {
      board->Restore(snapshot);
      ADD_FAILURE() << "restored a snapshot of another board";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "The snapshot was taken on another board");
    }
  }
  EXPECT_THROW(board->Restore(nullptr), std::invalid_argument);
  EXPECT_EQ(Look(), before);
}

// Configuration scripts reach snapshots by name: take one, read it, put it back.
TEST_F(SnapshotTest, ScriptsTakeReadAndRestoreSnapshots) {
  board->Load(PlayedLevel(), 20, 7);
  Settle();
  const BoardLook saved = Look();
  ZibScript::Script(
      "$board = GameManager.Instance.LevelView;\n"
      "$keeper = new SnapshotSystem.Caretaker($board, 100);\n"
      "$snapshot = $keeper.TakeSnapshot();\n"
      "$cells = $snapshot.Cells.Count;\n"
      "$shelf = $snapshot.Cells[7].ItemData.Item;\n")
      .Run();
  auto& globals = ZibScript::ScriptContext::GlobalContext();
  EXPECT_EQ(globals.GetVariable("$cells").ToString(), "36");
  EXPECT_EQ(globals.GetVariable("$shelf").ToString(), "Breakable2x2MultiColor");
  Destroy(0, 5);
  board->AddMove(-4);
  Settle();
  ASSERT_NE(Look(), saved);
  ZibScript::Script("$keeper.RestoreSnapshot($snapshot);\n").Run();
  EXPECT_EQ(Look(), saved);
}

}  // namespace
