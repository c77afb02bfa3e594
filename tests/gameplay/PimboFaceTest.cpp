/*
 * Checks how a piece's face behaves over simulated time: its springs, its blink timeline and
 * schedule, the bend and squash written to its renderer, and the dance after a win. The fixture
 * builds a purple template for each test; MakeFace takes a visual from it through ItemVisual::New
 * and hands back its face. Time moves through RunFrames and Advance, at 0.02 s a frame unless a
 * test sets another step, so due times can be compared with plain numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/CellView.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/draw/Renderer.h"
#include "gameplay/PimboFace.h"
#include "gameplay/SpringFloat.h"
#include "gameplay/SpriteVisual.h"
#include "gameplay/SpriteVisualBuilder.h"
#include "VisualTestSupport.h"

namespace Grid {
struct LevelViewTestAccess {
  // Sets the win flag directly, so a test can have a won board without playing a level to its end.
  static void SetWon(LevelView& board) { board._end._levelWin = true; }
};
}  // namespace Grid

namespace {

using TileItem = Grid::Level::Cell::TileItem;

// GetPropertyBlock fills a fresh block from the renderer, so this reads what was really written
// for drawing and not the face's own fields.
float BlockFloat(engine::Renderer* r, const char* name) {
  engine::MaterialPropertyBlock block;
  r->GetPropertyBlock(block);
  return block.GetFloat(name);
}

class PimboFaceTest : public VisualTest {
 protected:
  // The position is set before the test runs a frame, so the first update finds the face already
  // in place.
  PimboFace* MakeFace(engine::Vector3 position) {
    auto* visual = static_cast<SpriteVisual*>(ItemVisual::New(purple, parent));
    visual->transform()->SetPosition(position);
    return visual->pimboFace();
  }
  void SetUp() override {
    VisualTest::SetUp();
    purple = SpriteVisualBuilder::BuildForItem(TileItem::Purple);
  }
  SpriteVisual* purple = nullptr;
};

// The spring runs on the unscaled clock of the fixed test step.
TEST_F(PimboFaceTest, SpringStepsAtMostOncePerCallAndShowsTheValueOneStepLate) {
  SpringFloat spring;
  // With false the push stays in the velocity: one 0.05 s step moves the raw value by 1 x 0.05 and
  // leaves a speed of 0.995.
  spring.AddForce(1.f, false);
  engine::Application::RunFrames(3);  // 0.06 s after the last step (at 0)
  spring.Integrate();
  EXPECT_FLOAT_EQ(spring.velocity(), 0.995f);
  EXPECT_FLOAT_EQ(spring.rawValue(), 0.05f);
  EXPECT_FLOAT_EQ(spring.Value(), 0.f);
  spring.Integrate();  // not due yet
  EXPECT_FLOAT_EQ(spring.rawValue(), 0.05f);
  engine::Application::RunFrames(6);  // 0.12 s late: still one step
  spring.Integrate();
  const float afterOne = spring.rawValue();
  EXPECT_GT(afterOne, 0.05f);
  EXPECT_FLOAT_EQ(spring.Value(), 0.f);  // interpolation restarts at the new step
  engine::Application::RunFrames(1);
  EXPECT_GT(spring.Value(), 0.f);
  // The raw value is already past 0.05, yet the shown one lies between 0 and 0.05: it moves
  // between the two earlier values, one step behind.
  EXPECT_LT(spring.Value(), 0.05f);
  spring.Integrate();
  EXPECT_FLOAT_EQ(spring.rawValue(), afterOne);

  SpringFloat punctual;
  punctual.AddForce(5.f, true);
  // With true a push replaces the one before it and is spent by a single step: 5 then 2 gives 0.1,
  // not 0.35, and no speed remains.
  punctual.AddForce(2.f, true);
  engine::Application::RunFrames(3);
  punctual.Integrate();
  EXPECT_FLOAT_EQ(punctual.rawValue(), 0.1f);  // only the second push, 2 x 0.05
  EXPECT_FLOAT_EQ(punctual.velocity(), 0.f);
}

TEST_F(PimboFaceTest, BlinkClosesAndOpensTheEyesOnItsTimeline) {
  PimboFace* face = MakeFace({0.f, 0.f, 0.f});
  engine::Application::RunFrames(1);
  engine::Application::UseFixedStep(0.01f);
  face->TriggerBlink();
  // Row 3 holds for 0.06 s, row 2 for 0.06 s, row 1 for 0.12 s and row 2 again for 0.06 s, so the
  // blink is over after 0.3 s.
  auto expectedRow = [](float t) { return t < 0.06f ? 3 : t < 0.12f ? 2 : t < 0.24f ? 1 : t < 0.3f ? 2 : 3; };
  int checked = 0;
  for (int frame = 1; frame <= 40; ++frame) {
    engine::Application::RunFrames(1);
    const float t = 0.01f * static_cast<float>(frame);
    // Frames that end right on a step may fall either side of it.
    if (std::abs(std::remainder(t, 0.06f)) < 0.002f) continue;
    EXPECT_EQ(face->id(), expectedRow(t)) << "at " << t << " s";
    ++checked;
  }
  // The skip drops frames 6, 12, 18, 24, 30 and 36, which leaves 34. The count guards against a
  // tolerance that would skip the whole loop.
  EXPECT_GT(checked, 30);
}

TEST_F(PimboFaceTest, AHighlightedFaceNeverBlinks) {
  PimboFace* face = MakeFace({0.f, 0.f, 0.f});
  engine::Application::RunFrames(1);
  face->UpdateFace(PimboFace::ROW_HIGHLIGHTED);
  face->TriggerBlink();
  // The highlight has to be set before the trigger; the face then turns the request down at once.
  EXPECT_FALSE(face->blink.IsActive());
  Advance(40.f);  // past every scheduled blink
  EXPECT_EQ(face->id(), PimboFace::ROW_HIGHLIGHTED);
}

TEST_F(PimboFaceTest, BlinksComeByThemselvesEightToTwelveSecondsApart) {
  PimboFace* face = MakeFace({0.f, 0.f, 0.f});
  engine::Application::RunFrames(1);
  const float first = face->nextDelay();
  EXPECT_GE(first, 1.f);
  EXPECT_LE(first, 10.f);
  // nextDelay is a point in time and not a countdown, so the gap below is the difference of two
  // readings. Stopping 0.05 s past it catches the blink under way.
  Advance(first + 0.05f);
  EXPECT_NE(face->id(), PimboFace::ROW_OPEN);
  const float gap = face->nextDelay() - first;
  EXPECT_GE(gap, 8.f);
  EXPECT_LE(gap, 12.f);
}

// The simulator and the game's choices draw from the global generator: faces built, blinking,
// highlighted and bounced must leave it where it was.
TEST_F(PimboFaceTest, FacesDrawNothingFromTheGlobalGenerator) {
  engine::Random::InitState(11);
  // The first number after seeding with 11 is noted, then the same seed is set again. A single
  // draw by a face would shift the sequence, and the last check would get a later number.
  const uint32_t untouched = engine::Random::Source().NextUInt();
  engine::Random::InitState(11);
  std::vector<SpriteVisual*> visuals;
  for (int i = 0; i < 3; ++i) {
    visuals.push_back(static_cast<SpriteVisual*>(ItemVisual::New(purple, parent)));
    engine::Application::RunFrames(1);
  }
  visuals[0]->MatchHighlight(true);
  visuals[0]->MatchHighlight(false);
  visuals[1]->OnBounce();
  visuals[2]->OnClickWiggle();
  visuals[2]->Release();
  ItemVisual::New(purple, parent);  // taken again from the pool: enabled anew
  Advance(12.f);                    // every face has blinked
  EXPECT_EQ(engine::Random::Source().NextUInt(), untouched);
}

TEST_F(PimboFaceTest, MovingAndBouncingBendAndSquashTheFace) {
  auto* visual = static_cast<SpriteVisual*>(ItemVisual::New(purple, parent));
  PimboFace* face = visual->pimboFace();
  engine::Application::RunFrames(10);
  EXPECT_EQ(BlockFloat(face->renderer(), "_Bend"), 0.f);
  visual->transform()->SetPosition({0.5f, 0.f, 0.f});
  Advance(0.2f);
  EXPECT_GT(BlockFloat(face->renderer(), "_Bend"), 0.01f);
  // A sideways move feeds the bend alone; the squash stays at exactly zero until the piece moves
  // vertically.
  EXPECT_EQ(BlockFloat(face->renderer(), "_Squash"), 0.f);
  visual->transform()->SetPosition({0.5f, -0.5f, 0.f});
  Advance(0.2f);
  EXPECT_GT(BlockFloat(face->renderer(), "_Squash"), 0.01f);

  Grid::LevelView::InstantPlay = true;
  // The spring may still be moving from the steps above, so the bounce is judged against this
  // reading and not against zero.
  const float bend = face->BendSpring.velocity();
  visual->OnBounce();
  EXPECT_EQ(face->BendSpring.velocity(), bend);
}

TEST_F(PimboFaceTest, SmallChangesOfBendAndSquashAreNotWritten) {
  PimboFace* face = MakeFace({0.f, 0.f, 0.f});
  face->SetBendSquash(0.005f, -0.01f);
  EXPECT_FALSE(engine::MaterialPropertyBlock().HasProperty("_Bend"));
  engine::MaterialPropertyBlock block;
  face->renderer()->GetPropertyBlock(block);
  EXPECT_FALSE(block.HasProperty("_Bend"));
  face->SetBendSquash(0.02f, 0.f);
  EXPECT_FLOAT_EQ(BlockFloat(face->renderer(), "_Bend"), 0.02f);
  // Both values are 0.005 away from what was last written, too little for a new write, so 0.02
  // stays.
  face->SetBendSquash(0.025f, 0.005f);
  EXPECT_FLOAT_EQ(BlockFloat(face->renderer(), "_Bend"), 0.02f);
}

TEST_F(PimboFaceTest, AWonLevelStartsTheDanceInAWaveFromTheTopLeftCell) {
  board->CreateEmpty(8, 8);
  PimboFace* corner = MakeFace({0.f, 0.f, 0.f});
  PimboFace* far = MakeFace({6.f, 0.f, 0.f});
  engine::Application::RunFrames(1);
  // The dance ignores the time scale.
  engine::Time::SetTimeScale(0.5f);
  Grid::LevelViewTestAccess::SetWon(*board);
  engine::Application::RunFrames(1);
  EXPECT_TRUE(corner->willDance());
  EXPECT_TRUE(far->willDance());
  EXPECT_FLOAT_EQ(far->distFromStartPos(), 6.f);
  engine::Application::RunFrames(1);
  EXPECT_TRUE(corner->isDancing());
  EXPECT_FALSE(far->isDancing());
  // The wait grows with the distance: 6 units put the far face's start about 1 s after the
  // corner's, between the checks on either side of the last 0.06 s.
  Advance(0.94f);
  EXPECT_FALSE(far->isDancing());
  Advance(0.06f);
  EXPECT_TRUE(far->isDancing());
  EXPECT_NE(corner->BendSpring.reference, 0.f);

  corner->ResetDance();
  EXPECT_FALSE(corner->isDancing());
  engine::Application::RunFrames(1);
  EXPECT_TRUE(corner->willDance());  // the level is still won: scheduled again
}

}  // namespace
