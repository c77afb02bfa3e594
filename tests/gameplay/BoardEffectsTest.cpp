// The jelly waves of the covering surface and the bush springs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/CellView.h"
#include "board/Item.h"
#include "engine/Scene.h"
#include "engine/draw/Material.h"
#include "engine/draw/MeshFilter.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "gameplay/BlobGrid.h"
#include "gameplay/BushSpring.h"
#include "gameplay/SpriteVisual.h"
#include "scenes/GPETemplates.h"
#include "VisualTestSupport.h"

namespace {

using Grid::BlobGrid;

// One BlobGrid on a bare object with its own material. Tests start waves through Wave and read the
// result in two places: the grid's Bounces list and the vectors and keywords on its BlobMaterial.
class BoardEffectsTest : public VisualTest {
 protected:
  void SetUp() override {
    VisualTest::SetUp();
    engine::GameObject* go = engine::GameObject::Create("Jelly");
    go->AddComponent<engine::MeshFilter>();
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Jelly"));
    grid = go->AddComponent<BlobGrid>();
  }
  // Place, radius-like sizes and decay are fixed here, so a test varies only the starting strength
  // and the limit on live waves that this one call is held to.
  void Wave(float strength, int limit = 16) {
    grid->Bounce(engine::Vector2(1.f, -1.f), 1.f, strength, 0.5f, 4, 0.7f, 0.7f, limit);
  }
  engine::Vector4 Slot(int i) const { return grid->BlobMaterial->GetVector("_Bounce" + std::to_string(i)); }
  bool Keyword(int n) const { return grid->BlobMaterial->IsKeywordEnabled("BOUNCE_" + std::to_string(n)); }
  // Turns seconds into whole frames, so it is right only while the fixed step is 0.005 s. Rounding
  // to nearest matters because a float quotient can land just under the whole number, and a cast
  // alone would lose that frame.
  static void Step(float seconds) { engine::Application::RunFrames(static_cast<int>(std::lround(seconds / 0.005f))); }

  BlobGrid* grid = nullptr;
};

TEST_F(BoardEffectsTest, AWaveSwingsThroughItsDecayingStrengthsAndEnds) {
  engine::Application::UseFixedStep(0.005f);
  Wave(1.f);
  ASSERT_EQ(grid->Bounces.size(), 1u);
  auto wave = grid->Bounces[0];
  // Strengths S, -0.7S, 0.49S, -0.343S at 0.15, 0.5, 0.745, 0.9165 s; gone at 1.03655 s.
  const struct {
    float at, strength;
  } marks[] = {{0.15f, 1.f}, {0.5f, -0.7f}, {0.745f, 0.49f}, {0.9165f, -0.343f}};
  // The gaps between marks shrink by 0.7 each time: 0.35, 0.245, 0.1715 and a last 0.12005 s,
  // which add up with the first 0.15 s to 1.03655 s.
  float now = 0.f;
  for (const auto& m : marks) {
    Step(m.at - now);
    now = m.at;
    // The tolerance also covers frame rounding: the step of 0.1715 s becomes 34 frames, or 0.17 s.
    EXPECT_NEAR(wave->Strength, m.strength, 0.02f) << "at " << m.at;
  }
  // By now 204 frames have run, 1.02 s in all, so the wave is in its last stretch. The six frames
  // after this reach 1.05 s, past its end.
  Step(1.02f - now);
  EXPECT_EQ(grid->Bounces.size(), 1u);
  Step(0.03f);
  EXPECT_TRUE(grid->Bounces.empty());
}

TEST_F(BoardEffectsTest, TheLimitCountsLiveWavesAndTheMaterialGetsOneVariant) {
  for (int i = 0; i < 7; ++i) Wave(0.2f, 6);
  EXPECT_EQ(grid->Bounces.size(), 6u);  // the seventh press found six live waves
  // The limit belongs to the call and not to the grid: with six waves still live, a call that
  // allows 16 is accepted.
  Wave(0.2f, 16);
  EXPECT_EQ(grid->Bounces.size(), 7u);
  Advance(1.2f);
  ASSERT_TRUE(grid->Bounces.empty());

  for (int i = 0; i < 3; ++i) Wave(0.2f);
  engine::Application::RunFrames(1);
  // Three waves select the variant for four, the next size up among 1, 2, 4, 8 and 16, and the
  // smaller ones stay off.
  EXPECT_TRUE(Keyword(4));
  EXPECT_FALSE(Keyword(2));
  EXPECT_EQ(Slot(3).x, 1.f);
  // Slots are numbered from 1. With three live waves the fourth is unused and holds this filler
  // value.
  EXPECT_EQ(Slot(4), engine::Vector4(1000.f, 1000.f, 1.f, 0.f));

  // Fourteen more join the three still live, 17 in all, one more than the largest variant can
  // take. The limit of 20 keeps any from being refused.
  for (int i = 0; i < 14; ++i) Wave(0.3f + 0.01f * static_cast<float>(i), 20);
  engine::Application::RunFrames(1);
  ASSERT_EQ(grid->Bounces.size(), 17u);
  EXPECT_TRUE(Keyword(16));
  EXPECT_FALSE(Keyword(4));
  // The weakest wave is left out of the sixteen slots.
  const float weakest = grid->Bounces.back()->Strength;
  // Magnitudes are compared because a wave's strength changes sign as it swings. The list must end
  // with the weakest, since the entry after the sixteenth gets no slot.
  for (auto& b : grid->Bounces) EXPECT_GE(std::fabs(b->Strength), std::fabs(weakest));
  for (int i = 1; i <= 16; ++i) EXPECT_NE(Slot(i).w, weakest);

  Advance(1.2f);
  EXPECT_TRUE(grid->Bounces.empty());
  for (int n : {1, 2, 4, 8, 16}) EXPECT_FALSE(Keyword(n));
}

TEST_F(BoardEffectsTest, AGridDestroyedMidWaveTakesItsWavesWithIt) {
  Wave(0.5f);
  Wave(0.4f);
  engine::Application::RunFrames(3);
  engine::Destroy(grid->gameObject());
  // Its linked timelines die with it instead of writing into it.
  Advance(1.2f);
  EXPECT_EQ(engine::TweenManager::ActiveSequences(), 0);
}

TEST_F(BoardEffectsTest, PiecesGoingUnderAndClearedSurfacesStartWavesOnTheBoardsJelly) {
  // Item looks for the surface on its board, so the fixture's grid has to be hung there before the
  // piece goes under.
  board->AboveBlobGrid = grid;
  Grid::Item* item = board->CreateItem();
  item->_visualRoot = engine::GameObject::Create("Root", item->transform());
  item->SetIsUnderAboveSurface(true, false, true);
  ASSERT_EQ(grid->Bounces.size(), 1u);
  // Starts with false because the piece is already under, so each of the six calls really changes
  // its state.
  for (int i = 0; i < 6; ++i) item->SetIsUnderAboveSurface(i % 2 == 1, false, false);
  EXPECT_EQ(grid->Bounces.size(), 4u);  // a piece's waves stop at four live ones
}

TEST_F(BoardEffectsTest, ABushCannotShakeWhileItsEntryBendPlays) {
  SpriteVisual* bush = static_cast<SpriteVisual*>(
      ItemVisual::New(scenes::BuildBush(Grid::Level::Cell::TileItem::Bush1), parent));
  auto* spring = bush->gameObject()->GetComponent<BushSpring>();
  ASSERT_NE(spring, nullptr);
  // Reads the value from the renderer's property block, which is what drawing uses, and not from a
  // field of the spring.
  auto bend = [&] {
    engine::MaterialPropertyBlock block;
    bush->renderer()->GetPropertyBlock(block);
    return block.GetFloat("_Bend");
  };
  bush->OnEnterLevel();
  EXPECT_FALSE(spring->canShake());
  Advance(0.2f);
  EXPECT_NEAR(bend(), -0.45f, 0.03f);
  bush->ShakePassThrough();
  // The shake was refused outright: had it been queued or added to the bend, the spring would have
  // a velocity here.
  EXPECT_EQ(spring->_springFloat.velocity(), 0.f);
  Advance(1.05f);
  EXPECT_TRUE(spring->canShake());
  // Shaking is allowed again at 1.25 s, but the return runs on until about 2.15 s. Waiting it out
  // ensures that the bend measured below comes from the shake alone.
  Advance(0.9f);  // the elastic return has ended
  bush->ShakePassThrough();
  Advance(0.3f);
  EXPECT_GT(std::fabs(bend()), 0.02f);
}

}  // namespace
