// Gates: where the door sits over its area, how its count goes down, how it opens and when its
// cells join the board, and which gate a destroyed piece is sent to.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/draw/Material.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "gameplay/GarageDoorBlocker.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "scenes/GPETemplates.h"
#include "scenes/GameTables.h"
#include "tests/board/SmallBoard.h"
#include "tests/support/DataFolder.h"

namespace {

using Grid::CellView;
using Grid::GarageDoorBlocker;
using Grid::Level;
using Grid::LevelView;
using boardtest::NoEntranceLevel;
using TileColor = Level::Cell::TileColor;
using TileItem = Level::Cell::TileItem;
using CellType = Level::Cell::CellType;
using CellAccess = Level::Cell::CellAccess;

class GateTest : public boardtest::BoardGameTest {
 protected:
  void SetUp() override {
    StartBoardGame("gates", {});
    engine::Application::RunFrames(1);
  }
  // The game's gate template over (x, y), on a board already loaded.
  GarageDoorBlocker* Gate(int x, int y, int w, int h, int amount, TileColor colour = TileColor::Blue) {
    // The board must be loaded first, because Init receives one of its cell views as the gate's
    // top-left cell.
    GarageDoorBlocker* gate = engine::Instantiate(scenes::BuildGate(), board->transform());
    gate->gameObject()->SetActive(true);
    gate->Init(Level::Cell::GateBlocker{w, h, colour, amount}, board->GetCellView(x, y));
    return gate;
  }
  // Counts 0.02 s per frame. The added half rounds to the nearest frame, since the cast alone
  // would drop one whenever the division lands just under a whole number; 0.7 s gives 35 frames.
  static void Advance(float seconds) { engine::Application::RunFrames(static_cast<int>(seconds / 0.02f + 0.5f)); }
};

TEST_F(GateTest, TheDoorOverhangsTheBoardsOutsideAndStaysInsideTowardItsCells) {
  auto level = NoEntranceLevel(4, 4);
  for (int y = 0; y < 4; ++y) level->Cells(0, y).Type = CellType::Outside;
  board->Load(level, 0, 3);
  GarageDoorBlocker* gate = Gate(1, 1, 2, 2, 5);
  const engine::Vector3 p = gate->transform()->localPosition();
  // The covered cells span x from 0.5 to 2.5. The door reaches 0.17 past the left edge, where the
  // outside column lies, and stops 0.1 short of the right one: 0.33 to 2.4, so its centre is 1.365
  // and its width 2.07.
  EXPECT_NEAR(p.x, 1.365f, 1e-4f);
  EXPECT_NEAR(p.y, -1.5f, 1e-4f);
  EXPECT_NEAR(p.z, -0.5f, 1e-4f);
  const engine::Vector3 s = gate->_gatePlane->localScale();
  // The plane mesh is 10 units wide at scale 1, so 2.07 becomes 0.207. The door's height is on the
  // plane's local z: 2 - 0.1 - 0.1 = 1.8 becomes 0.18.
  EXPECT_NEAR(s.x, 0.207f, 1e-4f);
  EXPECT_NEAR(s.y, 1.f, 1e-4f);
  EXPECT_NEAR(s.z, 0.18f, 1e-4f);
  const engine::Vector4 size = gate->_gateMaterial->GetVector("_Size");
  EXPECT_NEAR(size.x, 2.07f, 1e-4f);
  EXPECT_NEAR(size.y, 1.8f, 1e-4f);
  EXPECT_EQ(gate->_gateMaterial->GetTexture("_FrameTex"), game->GetTileColor(TileColor::Blue).GarageFrame.get());
  EXPECT_EQ(gate->_bgColor->color, game->GetTileColor(TileColor::Blue).Value);
  EXPECT_EQ(gate->_text->text, "5");
  // The plane lies on the board, facing the camera, over exactly that rectangle.
  const engine::Bounds bounds = gate->_gatePlane->gameObject()->GetComponent<engine::MeshRenderer>()->bounds();
  EXPECT_NEAR(bounds.size().x, 2.07f, 1e-3f);
  EXPECT_NEAR(bounds.size().y, 1.8f, 1e-3f);
  EXPECT_NEAR(bounds.size().z, 0.f, 1e-3f);
}

TEST_F(GateTest, ArrivalsCountDownAndShakeTheLockAwayFromWhereTheyCameFrom) {
  board->Load(NoEntranceLevel(5, 5), 0, 3);
  GarageDoorBlocker* gate = Gate(1, 1, 2, 2, 3);
  const float gx = gate->transform()->position().x;
  gate->Report(1, engine::Vector3(gx + 2.f, 0.f, 0.f));
  EXPECT_EQ(gate->RemainingObjective(), 2);
  EXPECT_EQ(gate->_text->text, "2");
  Advance(0.2f);
  // Euler angles read from 0 to 360, so a small negative turn shows up as a value above 180.
  EXPECT_GT(gate->_joint->localEulerAngles().z, 180.f);  // turned the negative way
  // The wait separates the two shakes, so that the second angle is not read on top of the first
  // swing.
  Advance(1.6f);
  gate->Report(1, engine::Vector3(gx - 2.f, 0.f, 0.f));
  Advance(0.2f);
  const float z = gate->_joint->localEulerAngles().z;
  EXPECT_GT(z, 30.f);
  EXPECT_LT(z, 60.f);
  // Two arrivals out of three leave one to go, so the door must still be shut.
  EXPECT_FALSE(gate->Opened());
}

TEST_F(GateTest, TheLastArrivalOpensTheDoorAndItsCellsJoinTheBoardWhileItOpens) {
  auto level = NoEntranceLevel(5, 5);
  // One column by three rows from (1, 1), so (1, 3) is the far end of the area. Checking it as
  // well as (1, 1) shows that the whole height is released.
  level->Cells(1, 1).Blocker = Level::Cell::GateBlocker{1, 3, TileColor::Green, 2};
  board->Load(level, 0, 3);
  ASSERT_EQ(board->GarageDoorBlockers().size(), 1u);
  GarageDoorBlocker* gate = board->GarageDoorBlockers()[0].Get();
  ASSERT_NE(gate, nullptr);
  CellView* covered = board->GetCellView(1, 3);
  EXPECT_TRUE(covered->AreaLocked());
  // More than was left: the count stops at zero and the gate opens once.
  gate->Report(5, engine::Vector3());
  EXPECT_EQ(gate->RemainingObjective(), 0);
  // Opened is true as soon as the count reaches zero, well before the cells unlock or the door
  // disappears. Code that needs usable cells has to look at AreaLocked instead.
  EXPECT_TRUE(gate->Opened());
  gate->Report(1, engine::Vector3());
  EXPECT_EQ(gate->RemainingObjective(), 0);
  Advance(0.7f);
  // The unlock falls between 0.7 s and 0.8 s after the report, while the door object is still
  // active.
  EXPECT_TRUE(covered->AreaLocked());
  Advance(0.1f);
  EXPECT_FALSE(covered->AreaLocked());
  EXPECT_FALSE(board->GetCellView(1, 1)->AreaLocked());
  EXPECT_TRUE(gate->gameObject()->activeSelf());
  // A 1 x 3 gate grows to 2.2 times its size while it opens, then goes.
  Advance(0.6f);
  EXPECT_NEAR(gate->transform()->localScale().x, 2.2f, 0.01f);
  Advance(0.4f);
  // By now 0.7 + 0.1 + 0.6 + 0.4 = 1.8 s have passed since the report; at 1.4 s the door was still
  // at its full 2.2 scale.
  EXPECT_FALSE(gate->gameObject()->activeSelf());
  EXPECT_NEAR(gate->_gateMaterial->GetFloat("_Open"), 1.f, 1e-4f);
  EXPECT_NEAR(gate->_gateMaterial->GetFloat("_Fade"), 0.f, 1e-4f);
}

TEST_F(GateTest, UnderInstantPlayTheGateOpensWithinTheReport) {
  auto level = NoEntranceLevel(4, 4);
  level->Cells(0, 2).Blocker = Level::Cell::GateBlocker{2, 2, TileColor::Pink, 1};
  board->Load(level, 0, 3);
  GarageDoorBlocker* gate = board->GarageDoorBlockers()[0].Get();
  // No frame runs between the report and the checks, so the whole opening, including the release
  // of the far corner (1, 3), has to finish inside Report.
  LevelView::InstantPlay = true;
  gate->Report(1, engine::Vector3());
  EXPECT_FALSE(gate->gameObject()->activeSelf());
  EXPECT_FALSE(board->GetCellView(1, 3)->AreaLocked());
}

TEST_F(GateTest, PiecesGoToTheFirstGateOfTheirColourInRowOrderUntilItIsSatisfied) {
  auto level = NoEntranceLevel(6, 6);
  // Column-major reading would meet (0, 4) first; the board sets gates up row by row.
  level->Cells(0, 4).Blocker = Level::Cell::GateBlocker{1, 1, TileColor::Blue, 1};
  level->Cells(4, 1).Blocker = Level::Cell::GateBlocker{1, 1, TileColor::Blue, 2};
  level->Cells(2, 2).Blocker = Level::Cell::GateBlocker{1, 1, TileColor::Pink, 1};
  board->Load(level, 0, 3);
  const auto& gates = board->GarageDoorBlockers();
  ASSERT_EQ(gates.size(), 3u);
  GarageDoorBlocker* found = nullptr;
  // The lookup takes a piece kind, while a gate stores a tile colour, so the blue piece has to be
  // matched to the blue gates.
  ASSERT_TRUE(board->HasGateObjective(TileItem::Blue, &found));
  EXPECT_EQ(found->_cell.Get(), board->GetCellView(4, 1));
  EXPECT_FALSE(board->HasGateObjective(TileItem::Green, &found));
  // A failed search also clears the output pointer, which still held the blue gate from the call
  // before.
  EXPECT_EQ(found, nullptr);
  int extra = 0;
  // The sum over the gates is 2 + 1 + 1 = 4. Once the first gate has its two pieces, the pink one
  // and the second blue one leave 2.
  EXPECT_EQ(board->PreciseObjectiveCount(extra), 4);
  // Row order makes gates[0] the one at (4, 1), although (0, 4) was written into the level first.
  // Filling it sends blue pieces on to (0, 4).
  gates[0]->Report(2, engine::Vector3());
  ASSERT_TRUE(board->HasGateObjective(TileItem::Blue, &found));
  EXPECT_EQ(found->_cell.Get(), board->GetCellView(0, 4));
  EXPECT_EQ(board->PreciseObjectiveCount(extra), 2);

  // A replay rebuilds the gates: the old ones go, the counts start again.
  engine::Ref<GarageDoorBlocker> old(gates[0].Get());
  board->ResetCurrentLevel(3);
  engine::Application::RunFrames(1);
  EXPECT_FALSE(old);
  ASSERT_EQ(board->GarageDoorBlockers().size(), 3u);
  // This gate had been filled down to 0, so a count of 2 shows that the replay starts from the
  // level's amount.
  EXPECT_EQ(board->GarageDoorBlockers()[0]->RemainingObjective(), 2);
  EXPECT_TRUE(board->GetCellView(4, 1)->AreaLocked());
}

TEST_F(GateTest, AGateWhoseColourTheTableLacksIsNamedInAnErrorAndStillLocks) {
  // The colour has to go before Load, since that is when the board sets up its gates and looks the
  // colour up. The log capture likewise has to exist before then to catch the error.
  game->TileColors.pop_back();  // no Blue
  engine::LogCapture log;
  auto level = NoEntranceLevel(3, 3);
  level->Cells(1, 1).Blocker = Level::Cell::GateBlocker{1, 1, TileColor::Blue, 3};
  board->Load(level, 0, 3);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "wants the colour Blue"));
  ASSERT_EQ(board->GarageDoorBlockers().size(), 1u);
  // The missing colour affects neither the count nor the lock, so the gate keeps its 3 and its
  // cell stays closed.
  EXPECT_EQ(board->GarageDoorBlockers()[0]->RemainingObjective(), 3);
  EXPECT_TRUE(board->GetCellView(1, 1)->AreaLocked());
}

}  // namespace
