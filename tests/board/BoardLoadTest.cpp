#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/CameraRig.h"
#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/MeshFilter.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "gameplay/TiledSurface.h"
#include "tests/board/SmallBoard.h"
#include "tests/support/DataFolder.h"
#include "tests/support/ProcessState.h"

namespace {

using Grid::CellView;
using Grid::Level;
using Grid::LevelView;
using boardtest::NoEntranceLevel;
using TileItem = Level::Cell::TileItem;
using CellType = Level::Cell::CellType;
using CellAccess = Level::Cell::CellAccess;
using PipeType = Level::Cell::PipeType;

class BoardLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _dir = UseNewDataFolder("boardload");
    ResetProcessStateForTests();
    engine::TweenManager::Reset();
    engine::Screen::SetSize(540, 960);
    board = engine::GameObject::Create("Board")->AddComponent<LevelView>();
  }
  void TearDown() override {
    engine::TweenManager::Reset();
    ResetProcessStateForTests();
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
  }
  engine::Camera* MakeCamera() {
    auto* rig = engine::GameObject::Create("Rig")->AddComponent<CameraRig>();
    auto* camera = engine::GameObject::Create("Camera", rig->transform())->AddComponent<engine::Camera>();
    rig->Camera = camera;
    return camera;
  }
  static engine::Vector2Int At(const CellView* c) { return c->Cell->Position; }

  LevelView* board = nullptr;

 private:
  std::filesystem::path _dir;
};

TEST_F(BoardLoadTest, EntrancesAreNumberedRowByRowAndExitsPairWithReEntrances) {
  auto level = NoEntranceLevel(5, 4);
  level->Cells(2, 0).Access = CellAccess::Entrance;
  level->Cells(4, 0).Access = CellAccess::Entrance;
  // (0, 1) sits under an outside cell, so it may be an entrance.
  level->Cells(0, 0).Type = CellType::Outside;
  level->Cells(0, 1).Access = CellAccess::Entrance;
  // Three exits on the bottom row and two re-entrances under outside cells.
  for (int x : {0, 1, 2}) level->Cells(x, 3).Access = CellAccess::Exit;
  level->Cells(1, 0).Type = CellType::Outside;
  level->Cells(1, 1).Access = CellAccess::ReEntrance;
  level->Cells(3, 0).Access = CellAccess::ReEntrance;
  board->Load(level, 0, 5);

  std::vector<engine::Vector2Int> entrances;
  for (CellView* c : board->Entrances()) entrances.push_back(At(c));
  EXPECT_EQ(entrances, (std::vector<engine::Vector2Int>{{2, 0}, {4, 0}, {0, 1}}));
  // Re-entrances in board order are (3, 0) then (1, 1); exits (0, 3), (1, 3), (2, 3).
  CellView* r0 = board->GetCellView(3, 0);
  CellView* r1 = board->GetCellView(1, 1);
  ASSERT_EQ(r0->InBoundConnectors.size(), 1u);
  EXPECT_EQ(r0->InBoundConnectors[0].From, board->GetCellView(0, 3));
  EXPECT_EQ(r1->InBoundConnectors[0].From, board->GetCellView(1, 3));
  EXPECT_EQ(r1->InBoundConnectors[0].InDir, PipeType::Down);
  EXPECT_FALSE(r1->InBoundConnectors[0].IsPipe);
  EXPECT_TRUE(board->GetCellView(2, 3)->InvalidExit);
  EXPECT_FALSE(board->GetCellView(1, 3)->InvalidExit);
  // Bottom-row cells that are not exits are golf goals; exits never are.
  EXPECT_TRUE(board->GetCellView(4, 3)->GolfGoal);
  EXPECT_FALSE(board->GetCellView(0, 3)->GolfGoal);
  EXPECT_FALSE(board->GetCellView(4, 2)->GolfGoal);

  // Rewiring gives the same links, not twice as many.
  board->WireEntriesAndExits();
  EXPECT_EQ(r0->InBoundConnectors.size(), 1u);
  EXPECT_EQ(board->GetCellView(0, 3)->OutBoundConnectors.size(), 1u);
}

TEST_F(BoardLoadTest, APipeCarriesPiecesFromItsTopOpeningToTheCellBelowItsEnd) {
  auto level = NoEntranceLevel(5, 8);
  level->Cells(3, 0).Access = CellAccess::Entrance;
  for (int y = 2; y <= 5; ++y) level->Cells(3, y).Pipe = PipeType::Up | PipeType::Down;
  // A pipe with three openings steps in place: no link.
  level->Cells(1, 3).Pipe = PipeType::Up | PipeType::Right | PipeType::Down;
  // A horizontal pipe between two cells of one row: no link either.
  level->Cells(0, 6).Pipe = PipeType::Left | PipeType::Right;
  board->Load(level, 0, 5);

  CellView* top = board->GetCellView(3, 1);
  CellView* end = board->GetCellView(3, 6);
  EXPECT_EQ(board->Level()->Cells(3, 2).Type, CellType::Outside);  // a pipe cell is outside
  ASSERT_EQ(top->OutBoundConnectors.size(), 1u);
  const CellView::CellConnector& link = top->OutBoundConnectors[0];
  EXPECT_EQ(link.To, end);
  EXPECT_EQ(link.InDir, PipeType::Down);
  EXPECT_EQ(link.OutDir, PipeType::Down);
  EXPECT_TRUE(link.IsPipe);
  ASSERT_EQ(end->InBoundConnectors.size(), 1u);
  // Nothing enters from below: the bottom opening has a cap and no link.
  EXPECT_TRUE(board->GetCellView(3, 6)->OutBoundConnectors.empty());
  EXPECT_TRUE(board->GetCellView(1, 2)->OutBoundConnectors.empty());
  PipeType out = PipeType::None;
  EXPECT_EQ(board->FindPipeExit(board->GetCellView(1, 3), PipeType::Up, out), nullptr);
  EXPECT_TRUE(board->GetCellView(1, 6)->InBoundConnectors.empty());
}

TEST_F(BoardLoadTest, CleanupKeepsAccessOnlyWhereTheBoardEnds) {
  auto level = NoEntranceLevel(3, 3);
  level->Cells(0, 1).Pipe = PipeType::Up | PipeType::Down;
  level->Cells(0, 1).Access = CellAccess::Entrance;
  level->Cells(1, 1).Access = CellAccess::Entrance | CellAccess::ReEntrance;  // inside cell above it
  level->Cells(2, 1).Access = CellAccess::Exit;                              // inside cell below it
  level->Cells(2, 2).Access = CellAccess::Exit;                              // bottom edge: kept
  board->Load(level, 0, 5);
  const Level& l = *board->Level();
  EXPECT_EQ(l.Cells(0, 1).Type, CellType::Outside);
  EXPECT_EQ(l.Cells(0, 1).Access, CellAccess::None);
  EXPECT_EQ(l.Cells(1, 1).Access, CellAccess::None);
  EXPECT_EQ(l.Cells(2, 1).Access, CellAccess::None);
  EXPECT_EQ(l.Cells(2, 2).Access, CellAccess::Exit);
}

TEST_F(BoardLoadTest, AGateLocksTheCellsOfItsRectangleThatExist) {
  auto level = NoEntranceLevel(4, 5);
  level->Cells(0, 0).Access = CellAccess::Entrance;
  level->Cells(1, 2).Blocker = Level::Cell::GateBlocker{2, 3, Level::Cell::TileColor::Blue, 10};
  level->Cells(3, 3).Blocker = Level::Cell::GateBlocker{3, 3, Level::Cell::TileColor::Pink, 4};  // past the grid
  board->Load(level, 0, 5);
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 5; ++y) {
      const bool first = x >= 1 && x <= 2 && y >= 2 && y <= 4;
      const bool second = x == 3 && y >= 3;
      EXPECT_EQ(board->GetCellView(x, y)->AreaLocked(), first || second) << x << "," << y;
    }
  }
  // Locked cells take no part in the flow, and the background leaves them out.
  EXPECT_EQ(board->GetCellView(1, 3)->FlowIndex, std::numeric_limits<int>::max());
  EXPECT_EQ(board->GetCellView(0, 4)->FlowIndex, 4);
  EXPECT_FALSE(board->IsTilePresent(3, 4, 0, 0));
}

TEST_F(BoardLoadTest, TheFillIsTheSameForTheSameSeed) {
  auto kinds = [this](int seed) {
    board->Load(std::make_shared<Level>(6, 6), 0, seed);
    std::vector<TileItem> out;
    for (int x = 0; x < 6; ++x)
      for (int y = 0; y < 6; ++y) out.push_back(board->GetCellView(x, y)->CurrentItem->GetTileItem());
    return out;
  };
  const std::vector<TileItem> first = kinds(12);
  EXPECT_EQ(kinds(12), first);
  EXPECT_NE(kinds(13), first);
  // A replay with the same seed fills the same way again.
  board->ResetCurrentLevel(12);
  std::vector<TileItem> replay;
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 6; ++y) replay.push_back(board->GetCellView(x, y)->CurrentItem->GetTileItem());
  EXPECT_EQ(replay, first);
  for (TileItem k : first) EXPECT_TRUE(static_cast<int>(k) >= 1 && static_cast<int>(k) <= 6);
}

TEST_F(BoardLoadTest, FixedStartPiecesAndBigPiecesTakeTheirCells) {
  auto level = NoEntranceLevel(3, 3);
  level->Cells(0, 0).StartItem = TileItem::Empty;
  level->Cells(1, 1).StartItem = TileItem::UnbreakableBlocker;
  level->Cells(2, 2).Type = CellType::Outside;
  board->Load(level, 0, 5);
  EXPECT_EQ(board->GetCellView(0, 0)->CurrentItem, nullptr);
  ASSERT_NE(board->GetCellView(1, 1)->CurrentItem, nullptr);
  EXPECT_EQ(board->GetCellView(1, 1)->CurrentItem->GetTileItem(), TileItem::UnbreakableBlocker);
  EXPECT_EQ(board->GetCellView(2, 2)->CurrentItem, nullptr);
  EXPECT_EQ(board->GetCellView(1, 1)->CurrentItem->CurrentCellView, board->GetCellView(1, 1));
}

TEST_F(BoardLoadTest, AHandleToAPieceAnswersNoneOnceThePieceWentBackToThePool) {
  board->Load(std::make_shared<Level>(3, 3), 0, 5);
  Grid::Item* piece = board->GetCellView(0, 0)->CurrentItem;
  ASSERT_NE(piece, nullptr);
  Grid::ItemHandle handle = piece->Handle();
  EXPECT_EQ(handle.Get(), piece);
  // A delayed call that holds the piece must not touch it once it is recycled and handed out again.
  int touched = 0;
  LevelView::DelayedCall(0.1f, [handle, &touched] {
    if (handle.Get()) ++touched;
  });
  board->GetCellView(0, 0)->ClearItem();
  EXPECT_TRUE(piece->IsInPool());
  EXPECT_EQ(handle.Get(), nullptr);
  Grid::Item* again = board->CreateItem(TileItem::Blue);
  EXPECT_EQ(again, piece);  // the same object from the free list
  EXPECT_FALSE(again->IsInPool());
  EXPECT_EQ(handle.Get(), nullptr);
  engine::Application::UseFixedStep(0.02f);
  engine::Application::RunFrames(10);
  EXPECT_EQ(touched, 0);
}

TEST_F(BoardLoadTest, UnloadingForgetsTheEntrancesAndKillsPendingBoardDelays) {
  board->Load(std::make_shared<Level>(3, 3), 0, 5);
  ASSERT_EQ(board->Entrances().size(), 3u);
  int calls = 0;
  LevelView::DelayedCall(0.05f, [&] { ++calls; });
  board->UnloadLevel();
  EXPECT_TRUE(board->Entrances().empty());
  engine::Application::UseFixedStep(0.02f);
  engine::Application::RunFrames(10);
  EXPECT_EQ(calls, 0);
}

TEST_F(BoardLoadTest, TheCameraFramesTheBoardInTheFreeArea) {
  engine::Camera* camera = MakeCamera();
  struct Case {
    int w, h;
    float size;
  };
  // Without an interface the whole 540 x 960 screen is free; both boards are wider than the
  // screen's shape, so their width fills it: 8 units (the minimum) and 9.5 units.
  for (const Case& c : std::vector<Case>{{5, 5, 8.f * 0.5f * 960.f / 540.f}, {9, 10, 9.5f * 0.5f * 960.f / 540.f}}) {
    SCOPED_TRACE(c.w);
    board->Load(std::make_shared<Level>(c.w, c.h), 0, 5);
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f);
    const engine::Vector3 p = camera->transform()->position();
    EXPECT_NEAR(p.x, (c.w - 1) * 0.5f, 1e-5f);
    EXPECT_NEAR(p.z, -10.f, 1e-5f);
    // y = a + 0.2 (b - a) with the area the whole screen.
    const float s = c.size, u = 2.f * s / 960.f;
    const float a = u * 960.f * 0.5f - (c.h - 0.5f);
    const float b = -u * 960.f * 0.5f + 0.7f;
    EXPECT_NEAR(p.y, a + 0.2f * (b - a), 1e-4f);
  }
  // A tall board on a wide screen is fitted by its height: 2 x 12 needs 13.5 units of 400 pixels.
  engine::Screen::SetSize(1000, 400);
  board->Load(std::make_shared<Level>(2, 12), 0, 5);
  EXPECT_NEAR(camera->orthographicSize, 13.5f * 0.5f, 1e-4f);

  // The screenshot fit centres the board: 6.5 x 6.5 units for a 5 x 5 level.
  engine::Screen::SetSize(540, 960);
  board->Load(std::make_shared<Level>(5, 5), 0, 5);
  board->UpdateCameraScreenshot();
  EXPECT_NEAR(camera->orthographicSize, 6.5f * 0.5f * 960.f / 540.f, 1e-4f);
  EXPECT_NEAR(camera->transform()->position().x, 2.f, 1e-5f);
  EXPECT_NEAR(camera->transform()->position().y, -2.f, 1e-5f);
}

TEST_F(BoardLoadTest, TheBorderMeshIsTheBackgroundMeshDrawnBehindIt) {
  auto* bgObject = engine::GameObject::Create("BG", board->transform());
  bgObject->AddComponent<engine::MeshFilter>();
  auto* bg = bgObject->AddComponent<TiledSurface>();
  board->BGSurface = bg;
  board->BGMeshFilter = bgObject->GetComponent<engine::MeshFilter>();
  auto* borderObject = engine::GameObject::Create("Border", board->transform());
  board->BorderMeshFilter = borderObject->AddComponent<engine::MeshFilter>();
  borderObject->AddComponent<engine::MeshRenderer>();
  board->Load(std::make_shared<Level>(3, 3), 0, 5);
  ASSERT_NE(board->BGMeshFilter->sharedMesh, nullptr);
  EXPECT_FALSE(board->BGMeshFilter->sharedMesh->triangles.empty());
  EXPECT_EQ(board->BorderMeshFilter->sharedMesh, board->BGMeshFilter->sharedMesh);
  EXPECT_EQ(borderObject->GetComponent<engine::MeshRenderer>()->sortingOrder, -100000);
}

// ---- tiled surfaces ----

class TiledSurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    auto* object = engine::GameObject::Create("Surface");
    filter = object->AddComponent<engine::MeshFilter>();
    surface = object->AddComponent<TiledSurface>();
  }
  void TearDown() override { ResetProcessStateForTests(); }
  // The tile of each quad, from its upper-left texture coordinate.
  std::vector<engine::Vector2Int> Tiles(int verticesPerQuad, float tiles) const {
    std::vector<engine::Vector2Int> out;
    const engine::Mesh& mesh = *filter->sharedMesh;
    for (size_t i = 0; i < mesh.uv.size(); i += static_cast<size_t>(verticesPerQuad))
      out.emplace_back(static_cast<int>(std::lround(mesh.uv[i].x * tiles)),
                       static_cast<int>(std::lround((1.f - mesh.uv[i].y) * tiles)));
    return out;
  }
  engine::MeshFilter* filter = nullptr;
  TiledSurface* surface = nullptr;
};

TEST_F(TiledSurfaceTest, InsidePatternRoundsALoneCellAndFillsABlock) {
  surface->SetGrid(3, 3, [](int x, int y, int, int) { return x == 1 && y == 1; });
  EXPECT_EQ(Tiles(4, 6.f), (std::vector<engine::Vector2Int>{{0, 0}, {0, 5}, {5, 0}, {5, 5}}));
  // A 2 x 2 block: each cell's quarter facing the centre is the one-texel fill (size 0).
  surface->SetGrid(2, 2, [](int x, int y, int, int) { return x >= 0 && y >= 0 && x < 2 && y < 2; });
  const engine::Mesh& mesh = *filter->sharedMesh;
  EXPECT_EQ(mesh.vertexCount(), 16 * 4);
  int flat = 0;
  for (size_t q = 0; q < mesh.uv.size(); q += 4)
    if (mesh.uv[q] == mesh.uv[q + 3] && mesh.uv[q] == engine::Vector2(1.f / 6.f, 5.f / 6.f)) ++flat;
  EXPECT_EQ(flat, 4);
}

TEST_F(TiledSurfaceTest, OutsidePatternFramesAndFillsAroundTheRegion) {
  surface->OutsidePattern = true;
  surface->SetGrid(1, 1, [](int x, int y, int, int) { return x == 0 && y == 0; });
  // Position (-1, -1), the first one tiled, only draws its lower-right quarter, tile (2, 0).
  const engine::Mesh& mesh = *filter->sharedMesh;
  ASSERT_FALSE(mesh.vertices.empty());
  EXPECT_EQ(Tiles(4, 5.f).front(), engine::Vector2Int(2, 0));
  EXPECT_EQ(mesh.vertices[0], engine::Vector3(-1.f, 1.f, 0.f));
  surface->FillOutside = true;
  surface->SetGrid(2, 2, &TiledSurface::DefaultEmpty);
  EXPECT_EQ(filter->sharedMesh->vertexCount(), 4 * 4 * 4 * 4);  // 4 x 4 positions, 4 quarters each
  for (const engine::Vector2Int& tile : Tiles(4, 5.f)) EXPECT_EQ(tile, engine::Vector2Int(0, 0));
}

// A presence test that ignores the tile being built is read once per refresh: the mesh is the
// one asking about every neighbour of every tile gives, at the grid's edges and margins too.
TEST_F(TiledSurfaceTest, APresenceReadOnceGivesTheMeshOfAskingEveryTile) {
  // 5 x 4 with a hole, a notch and a cell on each edge; off the grid, nothing.
  const std::vector<std::string> rows = {"#.###", "##.##", "#...#", ".####"};
  auto present = [&rows](int x, int y) {
    return x >= 0 && y >= 0 && x < 5 && y < 4 && rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#';
  };
  struct Setting {
    bool outside, fillOutside;
    int marginX, marginY, tesselation;
  };
  for (const Setting& c : {Setting{false, false, 1, 1, 1}, Setting{false, false, 0, 2, 3}, Setting{true, false, 1, 1, 1},
                           Setting{true, true, 2, 0, 1}}) {
    surface->OutsidePattern = c.outside;
    surface->FillOutside = c.fillOutside;
    surface->MarginX = c.marginX;
    surface->MarginY = c.marginY;
    surface->Tesselation = c.tesselation;
    surface->SetGrid(5, 4, [&present](int x, int y, int, int) { return present(x, y); });
    const std::shared_ptr<engine::Mesh> asked = filter->sharedMesh;
    surface->SetGrid(5, 4, TiledSurface::CellPresence(present));
    const std::shared_ptr<engine::Mesh> read = filter->sharedMesh;
    ASSERT_NE(asked, read);
    EXPECT_FALSE(read->vertices.empty());
    EXPECT_EQ(read->vertices, asked->vertices) << c.outside << c.marginX << c.marginY;
    EXPECT_EQ(read->uv, asked->uv);
    EXPECT_EQ(read->triangles, asked->triangles);
  }
}

// Off the grid nothing is present: a presence that answers yes everywhere is asked about the
// grid's positions alone, once each, and draws the grid.
TEST_F(TiledSurfaceTest, APresenceIsNotAskedOffTheGrid) {
  std::vector<engine::Vector2Int> asked;
  surface->SetGrid(2, 3, TiledSurface::CellPresence([&asked](int x, int y) {
    asked.emplace_back(x, y);
    return true;
  }));
  for (const engine::Vector2Int& p : asked) EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < 2 && p.y < 3) << p.x << "," << p.y;
  EXPECT_EQ(asked.size(), 6u);
  const std::shared_ptr<engine::Mesh> read = filter->sharedMesh;
  surface->SetGrid(2, 3, [](int x, int y, int, int) { return x >= 0 && y >= 0 && x < 2 && y < 3; });
  EXPECT_EQ(read->vertices, filter->sharedMesh->vertices);
  EXPECT_EQ(read->uv, filter->sharedMesh->uv);
}

// A read presence keeps the mesh while nothing it was made of changed; the mesh it rebuilds
// for a changed region, setting or installed mesh is the one asking every tile gives.
TEST_F(TiledSurfaceTest, AReadPresenceKeepsAnUnchangedMeshAndRebuildsAChangedOne) {
  std::vector<std::vector<bool>> present = {{true, true, false}, {true, false, false}, {false, true, true}};
  auto at = [&present](int x, int y) {
    return x >= 0 && y >= 0 && x < 3 && y < 3 && present[static_cast<size_t>(y)][static_cast<size_t>(x)];
  };
  auto* askedObject = engine::GameObject::Create("Asked");
  auto* askedFilter = askedObject->AddComponent<engine::MeshFilter>();
  auto* asked = askedObject->AddComponent<TiledSurface>();
  auto same = [&] {
    asked->OutsidePattern = surface->OutsidePattern;
    asked->Tesselation = surface->Tesselation;
    asked->SetGrid(3, 3, [&at](int x, int y, int, int) { return at(x, y); });
    const engine::Mesh &a = *filter->sharedMesh, &b = *askedFilter->sharedMesh;
    return a.vertices == b.vertices && a.uv == b.uv && a.triangles == b.triangles;
  };
  surface->Tesselation = 2;
  surface->SetGrid(3, 3, TiledSurface::CellPresence(at));
  EXPECT_TRUE(same());
  const engine::Mesh* first = filter->sharedMesh.get();
  surface->Refresh();
  EXPECT_EQ(filter->sharedMesh.get(), first);

  present[1][1] = true;
  surface->Refresh();
  EXPECT_NE(filter->sharedMesh.get(), first);
  EXPECT_TRUE(same());
  surface->Tesselation = 1;
  surface->Refresh();
  EXPECT_TRUE(same());
  surface->OutsidePattern = true;
  surface->Refresh();
  EXPECT_TRUE(same());

  filter->sharedMesh = askedFilter->sharedMesh;  // replaced from outside
  surface->Refresh();
  EXPECT_NE(filter->sharedMesh, askedFilter->sharedMesh);
  EXPECT_TRUE(same());
}

// A rebuild copies the quads of the tiles whose neighbourhood reads as before: through a run of
// changed regions (edges and corners included) and changed settings, every mesh is the one a
// fresh surface builds from scratch.
TEST_F(TiledSurfaceTest, ARebuildThatCopiesUnchangedTilesGivesTheFullRebuildsMesh) {
  constexpr int W = 6, H = 5;
  std::vector<char> present(W * H, 0);
  unsigned seed = 12345u;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (char& p : present) p = static_cast<char>(next() % 2);
  auto at = [&present](int x, int y) { return x >= 0 && y >= 0 && x < W && y < H && present[y * W + x]; };
  struct Setting {
    bool outside, fillInside, fillOutside;
    int margin, tesselation;
  };
  surface->SetGrid(W, H, TiledSurface::CellPresence(at));
  for (const Setting& c : {Setting{false, false, false, 1, 1}, Setting{false, false, false, 1, 2},
                           Setting{true, false, false, 1, 1}, Setting{true, true, true, 2, 1},
                           Setting{false, false, false, 0, 1}}) {
    surface->OutsidePattern = c.outside;
    surface->FillInside = c.fillInside;
    surface->FillOutside = c.fillOutside;
    surface->MarginX = surface->MarginY = c.margin;
    surface->Tesselation = c.tesselation;
    for (int step = 0; step < 12; ++step) {
      // Flip one to three cells; the fourth step flips none.
      const int flips = step % 4 == 3 ? 0 : 1 + static_cast<int>(next() % 3);
      for (int f = 0; f < flips; ++f) {
        char& p = present[next() % (W * H)];
        p = static_cast<char>(!p);
      }
      surface->Refresh();
      auto* freshObject = engine::GameObject::Create("Fresh");
      auto* freshFilter = freshObject->AddComponent<engine::MeshFilter>();
      auto* fresh = freshObject->AddComponent<TiledSurface>();
      fresh->OutsidePattern = c.outside;
      fresh->FillInside = c.fillInside;
      fresh->FillOutside = c.fillOutside;
      fresh->MarginX = fresh->MarginY = c.margin;
      fresh->Tesselation = c.tesselation;
      fresh->SetGrid(W, H, [&at](int x, int y, int, int) { return at(x, y); });
      const engine::Mesh &a = *filter->sharedMesh, &b = *freshFilter->sharedMesh;
      ASSERT_EQ(a.vertices, b.vertices) << c.outside << c.tesselation << " step " << step;
      ASSERT_EQ(a.uv, b.uv);
      ASSERT_EQ(a.triangles, b.triangles);
    }
  }
}

TEST_F(TiledSurfaceTest, ATesselationBelowOneDrawsAsOne) {
  surface->Tesselation = 0;
  surface->SetGrid(1, 1, [](int x, int y, int, int) { return x == 0 && y == 0; });
  const engine::Mesh& mesh = *filter->sharedMesh;
  EXPECT_EQ(mesh.vertexCount(), 16);
  EXPECT_EQ(mesh.triangles.size(), 24u);
  for (const engine::Vector3& v : mesh.vertices) EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y));
  const std::shared_ptr<engine::Mesh> single = filter->sharedMesh;
  surface->Tesselation = 2;
  surface->Refresh();
  const engine::Mesh& split = *filter->sharedMesh;
  EXPECT_EQ(split.vertexCount(), 4 * 9);
  EXPECT_NO_THROW(split.Validate());
  // A split quad's corners are the whole quad's, bit for bit.
  for (size_t q = 0; q < 4; ++q) {
    const size_t corners[4] = {0, 2, 6, 8};
    for (size_t k = 0; k < 4; ++k) {
      const engine::Vector3 a = split.vertices[q * 9 + corners[k]], b = single->vertices[q * 4 + k];
      const engine::Vector2 u = split.uv[q * 9 + corners[k]], v = single->uv[q * 4 + k];
      EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z && u.x == v.x && u.y == v.y) << q << "," << k;
    }
  }
}

}  // namespace
