// A piece drawn offscreen: its face cell over the sprite, the eyes that close, and the clip plane.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/draw/Camera.h"
#include "engine/sdl/Display.h"
#include "gameplay/PimboFace.h"
#include "gameplay/SpriteVisual.h"
#include "gameplay/SpriteVisualBuilder.h"
#include "VisualPictureSupport.h"
#include "tests/support/DrawnPixel.h"

namespace {

class SpriteVisualPictureTest : public VisualPictureTest {
 protected:
  static bool IsDark(SDL_Color c) { return c.r < 60 && c.g < 60 && c.b < 60; }
  static bool IsBlue(SDL_Color c) { return c.b > 120 && c.b > c.r + 60; }
};

TEST_F(SpriteVisualPictureTest, TheFaceCellIsDrawnOverThePieceAndItsEyesClose) {
  auto* visual = static_cast<SpriteVisual*>(ItemVisual::New(SpriteVisualBuilder::BuildForItem(Grid::Level::Cell::TileItem::Blue), parent));
  PimboFace* face = visual->pimboFace();
  // The left eye, open, of the blue piece's face.
  const int eyeX = 253, eyeY = 485;
  SDL_Color open = PixelAt(eyeX, eyeY);
  EXPECT_TRUE(IsDark(open)) << int(open.r) << "," << int(open.g) << "," << int(open.b);
  face->UpdateFace(PimboFace::ROW_CLOSED);
  SDL_Color closed = PixelAt(eyeX, eyeY);
  EXPECT_TRUE(IsBlue(closed)) << int(closed.r) << "," << int(closed.g) << "," << int(closed.b);
  // Off the face, the body.
  SDL_Color body = PixelAt(270, 452);
  EXPECT_TRUE(IsBlue(body)) << int(body.r) << "," << int(body.g) << "," << int(body.b);
}

TEST_F(SpriteVisualPictureTest, TheClipPlaneHidesTheFarSideUnlessTheVisualIsNotMaskable) {
  SpriteVisual* plain = SpriteVisualBuilder::Build("Plain", "pieces/Blue");
  auto* visual = static_cast<SpriteVisual*>(ItemVisual::New(plain, parent));
  const int topX = 270, topY = 505, bottomY = 455;
  ASSERT_TRUE(IsBlue(PixelAt(topX, topY)));
  // Cut at the middle: what lies above is hidden, as for a piece coming down through an entrance.
  visual->SetClipPlane(engine::Vector3(0.f, 0.f, 0.f), engine::Vector3(0.f, -1.f, 0.f));
  EXPECT_TRUE(IsDark(PixelAt(topX, topY)));
  EXPECT_TRUE(IsBlue(PixelAt(topX, bottomY)));
  visual->SetMaskable(false);
  EXPECT_TRUE(IsBlue(PixelAt(topX, topY)));
}

}  // namespace
