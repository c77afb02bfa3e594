// Each gameplay element and special visual drawn offscreen from the game's own templates: the
// part that says what it is shows where it should.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "board/CellView.h"
#include "engine/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/sdl/Display.h"
#include "gameplay/DiscoTrail.h"
#include "gameplay/GarageDoorBlocker.h"
#include "gameplay/SpriteVisual.h"
#include "scenes/GPETemplates.h"
#include "scenes/GameTables.h"
#include "VisualPictureSupport.h"
#include "tests/support/DrawnPixel.h"

namespace {

using TileItem = Grid::Level::Cell::TileItem;
using TileColor = Grid::Level::Cell::TileColor;

// Adds the game's tables to the picture fixture. They are loaded after the base SetUp because they
// go into the game object that it provides.
class GameplayElementsPictureTest : public VisualPictureTest {
 protected:
  void SetUp() override {
    VisualPictureTest::SetUp();
    scenes::LoadGameTables(*game);
  }
};

TEST_F(GameplayElementsPictureTest, EachElementShowsItsOwnPart) {
  using Check = std::function<bool(SDL_Color)>;
  // Checks compare channels loosely, for instance blue above red by 40, so that filtering and
  // shading at the sampled pixel do not decide the result.
  struct Case {
    const char* what;
    std::function<SpriteVisual*()> build;
    // Picture pixels. One board unit is 96 of them and y rises with the board's y, so the bottom
    // crate, one unit below 480, is sampled at 384.
    int x, y;
    Check looks;
  };
  // Builders without parameters are stored directly; those that need a kind or colour are wrapped
  // in a lambda.
  const Case cases[] = {
      {"a pink flask on the shelf", scenes::BuildFlaskShelf, 270, 476,
       [](SDL_Color c) { return c.r > 200 && c.g < 150 && c.b > 120; }},
      {"the safe's closed door", scenes::BuildSafe, 270, 510, [](SDL_Color c) { return c.b > c.r && c.r > 120; }},
      {"the television's picture", scenes::BuildTelevision, 261, 504, [](SDL_Color c) { return c.b > c.r + 40; }},
      {"the bottom crate", scenes::BuildCrateStack, 318, 384, [](SDL_Color c) { return c.r > c.g && c.g > c.b && c.r > 120; }},
      {"the toaster's body", scenes::BuildToaster, 270, 465, [](SDL_Color c) { return c.r > 170 && c.g > 170 && c.b > 180; }},
      {"the golf ball", scenes::BuildGolfBall, 270, 480, [](SDL_Color c) { return c.r > 190 && c.g > 190 && c.b > 190; }},
      {"the bush", [] { return scenes::BuildBush(TileItem::Bush1); }, 270, 470,
       [](SDL_Color c) { return c.g > c.r + 50; }},
      {"the blue blocker", [] { return scenes::BuildColorBlocker(TileItem::BreakableBlocker1_Blue, TileColor::Blue); }, 270,
       470, [](SDL_Color c) { return c.b > c.r + 60; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ItemVisual* visual = ItemVisual::New(c.build(), parent);
    SDL_Color pixel = PixelAt(c.x, c.y);
    // The channels are bytes and would print as characters without the casts to int.
    EXPECT_TRUE(c.looks(pixel)) << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b);
    // All cases share one parent and one spot, so a visual left active would be drawn together
    // with the next one.
    visual->gameObject()->SetActive(false);
  }
}

TEST_F(GameplayElementsPictureTest, AGateDrawsItsColouredFrameAroundItsDoor) {
  // The gate is attached to a cell view, so the board needs a level with cells before Init.
  board->Load(std::make_shared<Grid::Level>(3, 3), 0, 3);
  Grid::GarageDoorBlocker* gate = engine::Instantiate(scenes::BuildGate(), board->transform());
  gate->gameObject()->SetActive(true);
  // The gate covers three by three cells from cell (0, 0). Cell edges run from -0.5 to 2.5, and
  // the door reaches 0.17 further on each side.
  gate->Init(Grid::Level::Cell::GateBlocker{3, 3, TileColor::Green, 4}, board->GetCellView(0, 0));
  // The door spans -0.67 to 2.67 across and 0.67 to -2.67 down; slats inside, the frame round them.
  const SDL_Color slat = PixelAt(270 + 10, 480 + 40);
  // All three channels must be high, which the green frame cannot meet.
  EXPECT_TRUE(slat.r > 200 && slat.g > 200 && slat.b > 200) << int(slat.r) << "," << int(slat.g) << "," << int(slat.b);
  // 60 pixels left of the cell's centre is -0.625 units, just inside the door's edge at -0.67, and
  // 96 down is the gate's middle row.
  const SDL_Color frame = PixelAt(270 - 60, 480 - 96);
  EXPECT_TRUE(frame.g > frame.r + 60 && frame.g > frame.b + 40) << int(frame.r) << "," << int(frame.g) << "," << int(frame.b);
  // The lock sits in the middle.
  const SDL_Color lock = PixelAt(270 + 96 + 20, 480 - 96 - 10);  // beside the count's badge
  // The gate's middle is one unit right and one down, at pixel (366, 384). The sample is shifted
  // from there to miss the badge.
  EXPECT_TRUE(lock.r > 200 && lock.g > 150 && lock.b < 120) << int(lock.r) << "," << int(lock.g) << "," << int(lock.b);
}

TEST_F(GameplayElementsPictureTest, ADiscoLineGlowsInItsColour) {
  Grid::DiscoTrail* line = engine::Instantiate(scenes::BuildDiscoLine());
  line->gameObject()->SetActive(true);
  line->Init(0.5f, engine::Color(0.1f, 0.9f, 0.2f, 1.f));
  const SDL_Color edge = PixelAt(270 + 13, 480);  // the glow, beyond the pale core
  // The line was given green 0.9 against red 0.1. The core is too pale to show that difference, so
  // only the glow can prove that the colour was applied.
  EXPECT_TRUE(edge.g > edge.r + 60) << int(edge.r) << "," << int(edge.g) << "," << int(edge.b);
}

}  // namespace
