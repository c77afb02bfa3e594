#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>
#include <memory>
#include <string>

#include "../frame/GameSceneFixture.h"
#include "board/LevelView.h"
#include "engine/sdl/Display.h"
#include "tests/support/DrawnPixel.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "ui/IngameScreen.h"
#include "ui/LevelTopPanel.h"
#include "ui/PathPUBar.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "ui/UIController.h"

using TileItem = Grid::Level::Cell::TileItem;

namespace {

// The game scene drawn offscreen on a 540 x 960 target.
class UIRenderTest : public frametest::GameSceneTest {
 protected:
  void SetUp() override {
    frametest::GameSceneTest::SetUp();
    std::string error;
    display = engine::sdl::Display::OpenOffscreen(540, 960, error);
    ASSERT_TRUE(display) << error;
    game = StartGame();
    ui = UIController::Instance();
  }
  void TearDown() override {
    display.reset();
    frametest::GameSceneTest::TearDown();
  }
  // Draws the current frame; `x`, `y` from the bottom left.
  SDL_Color PixelAt(int x, int y) { return DrawnPixel(*display, x, y); }
  static void ExpectColor(SDL_Color c, int r, int g, int b) {
    EXPECT_NEAR(c.r, r, 6);
    EXPECT_NEAR(c.g, g, 6);
    EXPECT_NEAR(c.b, b, 6);
  }

  std::unique_ptr<engine::sdl::Display> display;
  GameManager* game = nullptr;
  UIController* ui = nullptr;
};

TEST_F(UIRenderTest, TheMenuTheTopBarAndAMessageAreDrawn) {
  engine::Application::RunFrames(5);
  ExpectColor(PixelAt(150, 182), 0x4f, 0xc3, 0x5e);  // the menu's play button, left of its caption

  game->LevelView->ObjectiveManager = std::make_shared<Objectives::ObjectiveManager>(
      std::vector<std::shared_ptr<Objectives::ObjectiveBase>>{std::make_shared<Objectives::ItemObjective>(20, TileItem::Blue),
                                                              std::make_shared<Objectives::ItemObjective>(8, TileItem::Pink)});
  ui->RefreshObjectives();
  ui->ChangeScreen(ui->InGameScreen());
  ui->InGameScreen()->levelTopPanel->Show();
  engine::Application::RunFrames(45);
  // The top bar's body right of the goal row; the menu has faded out.
  ExpectColor(PixelAt(480, 960 - 120), 0x4a, 0x2f, 0x7a);
  SDL_Color play = PixelAt(150, 182);
  EXPECT_FALSE(std::abs(play.r - 0x4f) < 6 && std::abs(play.g - 0xc3) < 6);

  // The path bar's fill shows its sprite: its black colour is added, not multiplied.
  UI::PathPUBar* bar = ui->InGameScreen()->levelTopPanel->PathBar();
  ASSERT_NE(bar, nullptr);
  game->LevelView->OnPathCountChanged.Invoke(3);
  engine::Application::RunFrames(20);
  std::array<engine::Vector3, 4> corners;
  bar->GetComponent<engine::Slider>()->fillRect->GetWorldCorners(corners);
  SDL_Color fill = PixelAt(static_cast<int>((corners[0].x + corners[2].x) / 2), static_cast<int>((corners[0].y + corners[2].y) / 2));
  EXPECT_GT(fill.r + fill.g + fill.b, 200) << int(fill.r) << "," << int(fill.g) << "," << int(fill.b);

  ui->ShowMessage("Out of moves", "Buy 5 more moves?", "Yes", "No", nullptr);
  engine::Application::RunFrames(30);
  ExpectColor(PixelAt(270, 560), 0xff, 0xf7, 0xe6);  // the message panel at the centre
}

}  // namespace
