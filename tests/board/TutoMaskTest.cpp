// The board's tutorial mask in the real game scene: the holes each show opens, and the fades
// of a show and a hide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../frame/GameSceneFixture.h"
#include "board/CellView.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/draw/Material.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/MeshFilter.h"
#include "engine/draw/SortingGroup.h"
#include "gameplay/TiledSurface.h"
#include "tests/board/SmallBoard.h"

namespace {

using engine::Vector2Int;
using Grid::Level;
using TileItem = Level::Cell::TileItem;
using SurfaceGPE = Level::Cell::SurfaceGPE;
using Cells = std::set<std::pair<int, int>>;

class TutoMaskTest : public frametest::StartedGameTest {
 protected:
  void SetUp() override {
    frametest::StartedGameTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NE(board->TutoMask.Get(), nullptr);
  }

  // Rows of the small board's letters, and u a purple on grass. The board is built, not played:
  // nothing falls.
  void Build(const std::vector<std::string>& rows) {
    std::vector<std::string> pieces = rows, surfaces = rows;
    for (std::string& row : pieces) std::replace(row.begin(), row.end(), 'u', 'p');
    for (std::string& row : surfaces)
      for (char& ch : row) ch = ch == 'u' ? '1' : '.';
    const std::shared_ptr<Level> level = boardtest::LevelOf(pieces, surfaces);
    board->transform()->SetPosition(engine::Vector3::zero);
    board->Load(level, 0, 7);
  }

  Cells Holes() const { return boardtest::MaskHoles(*board); }
  // The quads that cover a board's rounded corners: the cell and the atlas row (0 top left,
  // 1 bottom left, 2 top right, 3 bottom right).
  std::set<std::tuple<int, int, int>> RoundedCorners() const {
    const engine::Mesh* mesh = board->TutoMask->meshFilter()->sharedMesh.get();
    std::set<std::tuple<int, int, int>> out;
    for (size_t q = 0; mesh && q + 3 < mesh->vertices.size(); q += 4) {
      if (mesh->uv[q].x < 0.79f) continue;
      engine::Vector3 c;
      for (size_t i = 0; i < 4; ++i) c = c + mesh->vertices[q + i] * 0.25f;
      out.insert({static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(-c.y)),
                  static_cast<int>(std::lround((1.f - mesh->uv[q].y) / 0.2f))});
    }
    return out;
  }
  bool MaskShown() const { return board->TutoMask->gameObject()->activeSelf(); }
  float MaskAlpha() const { return board->TutoMaskMaterial->color().a; }
};

TEST_F(TutoMaskTest, EachMaskOpensHolesOnItsCellsInFocus) {
  Build({
      "Hpy",
      "uSg",
      "gyV",
  });
  // A vertical firework still on its way into (1, 0) counts as that cell's.
  Grid::CellView* incoming = board->GetCellView(1, 0);
  incoming->CurrentItem->SetItem(TileItem::FireworkVPU);
  incoming->ReserveCell(incoming->CurrentItem);
  ASSERT_EQ(incoming->CurrentItem, nullptr);

  struct Case {
    const char* name;
    std::function<void()> show;
    Cells holes;
  };
  const std::vector<Case> cases = {
      {"three cells, no focus piece", [this] { board->ShowCellsByCoords({{0, 1}, {1, 2}, {2, 0}}, TileItem::Empty); },
       {{0, 1}, {1, 2}, {2, 0}}},
      {"either firework, falling too", [this] { board->ShowCellsByCoords({}, TileItem::FireworkHPU); },
       {{0, 0}, {1, 0}, {2, 2}}},
      {"vertical fireworks only, and a cell",
       [this] { board->ShowCellsByCoords({{1, 1}}, TileItem::FireworkVPU); },
       {{1, 0}, {1, 1}, {2, 2}}},
      {"a cell off the board opens nothing", [this] { board->ShowCellsByCoords({{5, 5}}, TileItem::Empty); }, {}},
      {"a kind of piece at rest", [this] { board->ShowItemTutoMask(TileItem::Safe); }, {{1, 1}}},
      {"a kind of surface", [this] { board->ShowSurfaceTutoMask(SurfaceGPE::Under1); }, {{0, 1}}},
  };
  for (const Case& c : cases) {
    c.show();
    EXPECT_TRUE(MaskShown()) << c.name;
    EXPECT_EQ(Holes(), c.holes) << c.name;
  }
}

// The board's outer corners are rounded: a hole there keeps the outside of the rounding dimmed,
// or the sky behind the board shows through the hole's square corner.
TEST_F(TutoMaskTest, AHoleOnARoundedBoardCornerKeepsTheCornersOutsideCovered) {
  Build({
      "ppp",
      "gyg",
      "ypy",
  });
  board->ShowCellsByCoords({{0, 0}, {1, 0}, {1, 1}, {2, 2}}, TileItem::Empty);
  const std::set<std::tuple<int, int, int>> expected = {{0, 0, 0}, {2, 2, 3}};
  EXPECT_EQ(RoundedCorners(), expected);
  board->ShowCellsByCoords({{0, 2}, {2, 0}}, TileItem::Empty);
  const std::set<std::tuple<int, int, int>> others = {{0, 2, 1}, {2, 0, 2}};
  EXPECT_EQ(RoundedCorners(), others);
}

TEST_F(TutoMaskTest, TheMaskFadesInOverItsPiecesAndFadesOutBeforeItGoes) {
  Build({"ppp", "gyg"});
  ASSERT_FALSE(MaskShown());
  board->TutoMaskSortingGroup->sortingLayerName = "Default";
  board->ShowGPETutoMask();
  EXPECT_TRUE(MaskShown());
  EXPECT_EQ(board->TutoMaskSortingGroup->sortingLayerName, "Pipes");
  EXPECT_FLOAT_EQ(MaskAlpha(), 0.f);
  RunSeconds(0.25f);
  EXPECT_GT(MaskAlpha(), 0.1f);
  EXPECT_LT(MaskAlpha(), 0.65f);
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(MaskAlpha(), 0.7f);

  // A hide jumps darker first, then fades to nothing and goes.
  board->HideGPETutoMask(false);
  EXPECT_FLOAT_EQ(MaskAlpha(), 0.88f);
  EXPECT_TRUE(MaskShown());
  RunSeconds(0.3f);
  EXPECT_TRUE(MaskShown());
  RunSeconds(0.25f);
  EXPECT_FLOAT_EQ(MaskAlpha(), 0.f);
  EXPECT_FALSE(MaskShown());

  // A show during a hide keeps the mask.
  board->ShowCellsByCoords({{0, 0}}, TileItem::Empty);
  RunSeconds(0.6f);
  board->HideGPETutoMask(false);
  RunSeconds(0.25f);
  board->ShowCellsByCoords({{1, 1}}, TileItem::Empty);
  RunSeconds(1.f);
  EXPECT_TRUE(MaskShown());
  EXPECT_FLOAT_EQ(MaskAlpha(), 0.7f);
  EXPECT_EQ(Holes(), (Cells{{1, 1}}));

  // An instant hide during a fade-in ends it where it was.
  board->ShowGPETutoMask();
  RunSeconds(0.2f);
  board->HideGPETutoMask(true);
  EXPECT_FALSE(MaskShown());
  const float alpha = MaskAlpha();
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(MaskAlpha(), alpha);
}

}  // namespace
