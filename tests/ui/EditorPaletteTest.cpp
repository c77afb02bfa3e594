// The level editor on the real game scene: the console switch, the palette's tiles and their
// selection, painting cells with Space, the room the board gives the palette, and the win panel
// replaying the level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelRoadSupport.h"
#include "board/CameraRig.h"
#include "board/CellView.h"
#include "board/EditorPalette.h"
#include "board/EditorPaletteTile.h"
#include "board/Item.h"
#include "engine/Console.h"
#include "engine/canvas/Image.h"
#include "engine/draw/Camera.h"
#include "frame/ItemTypeData.h"
#include "frame/SurfaceTypeData.h"

namespace {

using TileItem = Grid::Level::Cell::TileItem;
using SurfaceGPE = Grid::Level::Cell::SurfaceGPE;

class EditorPaletteTest : public uitest::LevelRoadTest {
 protected:
  void PlayLevel3() {
    game->Save()->LevelIndex = 3;  // no tutorial in the way
    StartLevel(TapPlay());
    ASSERT_TRUE(game->IsLevelReady());
  }
  static engine::GameObject* EditorPanel() { return EditorPalette::Instance()->transform()->parent()->gameObject(); }
  // The tiles in their laid-out order.
  static std::vector<EditorPaletteTile*> Tiles() {
    std::vector<EditorPaletteTile*> tiles;
    engine::Transform* panel = EditorPalette::Instance()->ScrollablePanel.Get();
    for (int i = 0; i < panel->childCount(); ++i)
      if (auto* tile = panel->GetChild(i)->gameObject()->GetComponent<EditorPaletteTile>()) tiles.push_back(tile);
    return tiles;
  }
  static EditorPaletteTile* ItemTile(TileItem kind) {
    for (EditorPaletteTile* tile : Tiles())
      if (tile->IsItem && tile->TileItem == kind) return tile;
    return nullptr;
  }
  static EditorPaletteTile* SurfaceTile(SurfaceGPE surface) {
    for (EditorPaletteTile* tile : Tiles())
      if (tile->IsSurface && tile->Surface == surface) return tile;
    return nullptr;
  }
  engine::Vector2 OnScreen(int x, int y) const {
    const engine::Vector3 p = CameraRig::Instance()->Camera->WorldToScreenPoint(board->GetCellView(x, y)->transform()->position());
    return {p.x, p.y};
  }
  // Space held for a frame with the pointer over the cell.
  void Paint(int x, int y) {
    input.MoveTo(OnScreen(x, y));
    engine::Application::Step();
    input.KeyDown(engine::KeyCode::Space);
    engine::Application::Step();
    input.KeyUp(engine::KeyCode::Space);
    engine::Application::Step();
  }
  const Grid::Level::Cell& LevelCell(int x, int y) const { return board->Level()->Cells(x, y); }
  // Screen height of the board's lowest cells' bottom edge.
  float BoardBottomOnScreen() const {
    const int h = board->Level()->Height();
    const engine::Vector3 p = CameraRig::Instance()->Camera->WorldToScreenPoint(
        engine::Vector3(0.f, -static_cast<float>(h) + 0.5f, 0.f) + board->transform()->position());
    return p.y;
  }
  static float PaletteTop() {
    const engine::Rect area = EditorPalette::Instance()->GetPaletteArea();
    return area.y + area.height;
  }
};

TEST_F(EditorPaletteTest, TheConsoleSwitchesEditorModeAndThePaletteListsTheOfferedKinds) {
  // Found before it ever started, its panel hidden.
  ASSERT_NE(EditorPalette::Instance(), nullptr);
  EXPECT_FALSE(EditorPanel()->activeSelf());
  EXPECT_FALSE(GameManager::EditorMode());
  game->Items[static_cast<size_t>(TileItem::Pink)].ShowInPalette = false;
  game->Surfaces[static_cast<size_t>(SurfaceGPE::Under2)].ShowInPalette = false;
  PlayLevel3();

  const engine::ConsoleResult on = engine::Console::Execute("ToggleEditor");
  ASSERT_TRUE(on.ok) << on.message;
  EXPECT_EQ(on.message, "Editor mode on");
  EXPECT_TRUE(GameManager::EditorMode());
  EXPECT_TRUE(EditorPalette::Instance()->gameObject()->activeInHierarchy());
  engine::Application::Step();

  // The empty tile first, then the piece kinds and the surface kinds in table order; a kind left
  // out of the palette keeps the kinds of the others in place.
  std::vector<EditorPaletteTile*> tiles = Tiles();
  ASSERT_EQ(tiles.size(), 1 + (game->Items.size() - 1) + (game->Surfaces.size() - 1));
  EXPECT_FALSE(tiles[0]->IsItem || tiles[0]->IsSurface);
  std::vector<int> items, surfaces;
  for (EditorPaletteTile* tile : tiles) {
    if (tile->IsItem) items.push_back(static_cast<int>(tile->TileItem));
    if (tile->IsSurface) surfaces.push_back(static_cast<int>(tile->Surface));
  }
  std::vector<int> expectedItems, expectedSurfaces{0, 1, 3, 4, 5};
  for (int i = 0; i < static_cast<int>(game->Items.size()); ++i)
    if (i != static_cast<int>(TileItem::Pink)) expectedItems.push_back(i);
  EXPECT_EQ(items, expectedItems);
  EXPECT_EQ(surfaces, expectedSurfaces);
  EXPECT_EQ(ItemTile(TileItem::Blue)->GetComponent<engine::Image>()->sprite, game->Items[6].Image);
  EXPECT_EQ(SurfaceTile(SurfaceGPE::AboveIce)->GetComponent<engine::Image>()->sprite, game->Surfaces[4].Image);

  // A tap selects a tile; the next tap moves the frame.
  EXPECT_EQ(EditorPalette::Instance()->SelectedTile(), nullptr);
  Tap(ItemTile(TileItem::Blue));
  EXPECT_EQ(EditorPalette::Instance()->SelectedTile(), ItemTile(TileItem::Blue));
  EXPECT_TRUE(ItemTile(TileItem::Blue)->Selected());
  Tap(SurfaceTile(SurfaceGPE::Above));
  EXPECT_EQ(EditorPalette::Instance()->SelectedTile(), SurfaceTile(SurfaceGPE::Above));
  EXPECT_FALSE(ItemTile(TileItem::Blue)->Selected());
  EXPECT_TRUE(SurfaceTile(SurfaceGPE::Above)->Selected());

  // Off, and on again with the same tiles and the same selection; the close button turns it off.
  EXPECT_EQ(engine::Console::Execute("ToggleEditor").message, "Editor mode off");
  EXPECT_FALSE(GameManager::EditorMode());
  EXPECT_FALSE(EditorPanel()->activeSelf());
  EXPECT_EQ(engine::Console::Execute("ToggleEditor").message, "Editor mode on");
  engine::Application::Step();
  EXPECT_EQ(Tiles().size(), tiles.size());
  EXPECT_EQ(EditorPalette::Instance()->SelectedTile(), SurfaceTile(SurfaceGPE::Above));
  Tap(ButtonAt(EditorPalette::Instance(), "CloseButton"));
  EXPECT_FALSE(GameManager::EditorMode());
  EXPECT_FALSE(EditorPanel()->activeSelf());
}

TEST_F(EditorPaletteTest, SpacePaintsTheSelectedTileOnTheCellUnderThePointer) {
  PlayLevel3();
  ASSERT_TRUE(engine::Console::Execute("ToggleEditor").ok);
  engine::Application::Step();
  const TileItem before = LevelCell(2, 2).StartItem;

  // Nothing selected: Space changes nothing.
  Paint(2, 2);
  EXPECT_EQ(LevelCell(2, 2).StartItem, before);

  Tap(ItemTile(TileItem::Safe));
  Paint(2, 2);
  EXPECT_EQ(LevelCell(2, 2).StartItem, TileItem::Safe);
  Tap(SurfaceTile(SurfaceGPE::Under2));
  Paint(3, 3);
  EXPECT_EQ(LevelCell(3, 3).StartSurface, SurfaceGPE::Under2);
  Tap(Tiles()[0]);
  Paint(4, 4);
  EXPECT_EQ(LevelCell(4, 4).StartItem, TileItem::Empty);

  // The replay builds the painted board.
  ASSERT_TRUE(engine::Console::Execute("ResetCurrentLevel").ok);
  ASSERT_NE(board->GetCellView(2, 2)->CurrentItem, nullptr);
  EXPECT_EQ(board->GetCellView(2, 2)->CurrentItem->GetTileItem(), TileItem::Safe);
  EXPECT_EQ(board->GetCellView(3, 3)->GetSurfaceGPE(), SurfaceGPE::Under2);
  EXPECT_EQ(board->GetCellView(4, 4)->CurrentItem, nullptr);
}

TEST_F(EditorPaletteTest, TheBoardKeepsThePaletteFreeAndTheWinPanelReplaysTheLevel) {
  PlayLevel3();
  const float bottomAlone = BoardBottomOnScreen();
  ASSERT_TRUE(engine::Console::Execute("ToggleEditor").ok);
  EXPECT_GE(BoardBottomOnScreen(), PaletteTop() - 0.5f);
  EXPECT_LT(bottomAlone, PaletteTop());
  ASSERT_TRUE(engine::Console::Execute("ToggleEditor").ok);
  EXPECT_FLOAT_EQ(BoardBottomOnScreen(), bottomAlone);
  ASSERT_TRUE(engine::Console::Execute("ToggleEditor").ok);

  // Continuing from the win panel plays the same board again from the same seed.
  const int seed = board->Seed();
  bool continued = false;
  Screen()->levelCompletePanel->OnContinue.Subscribe([&] { continued = true; });
  board->AddMove(-board->MovesLeft());  // no last-moves bonus: the panel follows the banner
  ASSERT_TRUE(engine::Console::Execute("CompleteLevel").ok);
  RunSeconds(4.4f);
  UI::LevelCompletePanel* win = Screen()->levelCompletePanel.Get();
  ASSERT_TRUE(win->IsDisplayed());
  Tap(win->continueButton.Get());
  RunSeconds(0.6f);
  EXPECT_FALSE(continued);
  ASSERT_NE(board->Level(), nullptr);
  EXPECT_TRUE(board->IsPlaying());
  EXPECT_FALSE(board->IsLevelWin());
  EXPECT_EQ(board->Seed(), seed);
  EXPECT_EQ(board->MovesMade(), 0);
  EXPECT_TRUE(Screen()->gameObject()->activeSelf());
  EXPECT_FALSE(ui->MainMenuScreen()->gameObject()->activeSelf());
}

}  // namespace
