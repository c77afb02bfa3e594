// The guided power-up on small boards: its flyers rise, aim at a cell worth hitting, fly there
// and hit it or drop their payload, re-target when their cell was taken, hold the board unsettled
// while they fly, and go when play must settle or the level is left.
#include <cmath>
#include <set>
#include <utility>

#include "SmallBoard.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/TweenManager.h"
#include "frame/ComboItemData.h"
#include "gameplay/AutoGuidedPowerUp.h"
#include "gameplay/ItemVisual.h"

namespace {

using namespace boardtest;
using Grid::ItemHandle;
using Position = std::pair<int, int>;

class GuidedPowerUpTest : public SmallBoardTest {
 protected:
  std::vector<AutoGuidedPowerUp*> Flyers() const {
    std::vector<AutoGuidedPowerUp*> out;
    for (AutoGuidedPowerUp* v : engine::FindObjectsOfType<AutoGuidedPowerUp>())
      if (v->IsFlying()) out.push_back(v);
    return out;
  }
  // Every piece of the load, by cell.
  void Remember() {
    _pieces.clear();
    for (int x = 0; x < board->Level()->Width(); ++x)
      for (int y = 0; y < board->Level()->Height(); ++y) _pieces.emplace_back(Position{x, y}, ItemHandle(At(x, y)));
  }
  std::set<Position> Gone() const {
    std::set<Position> gone;
    for (const auto& [at, handle] : _pieces)
      if (!handle) gone.insert(at);
    return gone;
  }
  // Runs frames until no flyer is left, at most `seconds`.
  void RunUntilLanded(float seconds = 6.f) {
    for (int i = 0; i < static_cast<int>(seconds / 0.02f) && AutoGuidedPowerUp::CurrentlyFlying(); ++i)
      engine::Application::RunFrames(1);
    Advance(0.6f);  // the hit pieces collapse
  }
  void Tap(int x, int y) { board->ActivatePowerUpWithCombo(Cell(x, y)); }
  static Position PositionOf(const CellView* cell) { return {cell->Cell->Position.x, cell->Cell->Position.y}; }

 private:
  std::vector<std::pair<Position, ItemHandle>> _pieces;
};

TEST_F(GuidedPowerUpTest, AFlyerRisesThenFliesToTheOnlyGoalPieceAndHitsIt) {
  Load({"gggg", "gApg", "gggg"}, {}, {Goal(TileItem::Purple)});
  Remember();
  Tap(1, 1);
  ASSERT_EQ(Flyers().size(), 1u);
  AutoGuidedPowerUp* flyer = Flyers()[0];
  EXPECT_TRUE(AutoGuidedPowerUp::CurrentlyFlying());
  EXPECT_EQ(flyer->transform()->parent(), nullptr) << "it left its piece";
  Advance(0.3f);
  EXPECT_NEAR(flyer->transform()->localScale().x, 1.2f, 1e-3f);
  EXPECT_EQ(flyer->Target(), nullptr) << "still rising";
  // The board does not count settled passes while it flies.
  board->IntegrateCollapseAndFlow();
  EXPECT_EQ(board->StableFrames(), 0);
  Advance(0.2f);
  ASSERT_EQ(flyer->Target(), Cell(2, 1));
  RunUntilLanded();
  EXPECT_FALSE(AutoGuidedPowerUp::CurrentlyFlying());
  EXPECT_TRUE(Flyers().empty());
  EXPECT_EQ(Gone(), (std::set<Position>{{1, 1}, {2, 1}}));
  for (int i = 0; i < 100 && board->StableFrames() == 0; ++i) {
    board->IntegrateCollapseAndFlow();
    engine::Application::RunFrames(1);
  }
  EXPECT_GT(board->StableFrames(), 0);
}

TEST_F(GuidedPowerUpTest, TwoGuidedPowerUpsMergeIntoThreeFlyersThatEachTakeAGoal) {
  Load({"pggp", "gAAg", "pggp"}, {}, {Goal(TileItem::Purple)});
  Remember();
  Tap(1, 1);
  Advance(0.21f);  // the partner slides in and the pair fires
  const std::vector<AutoGuidedPowerUp*> flyers = Flyers();
  ASSERT_EQ(flyers.size(), 3u);
  Advance(0.3f);
  for (const AutoGuidedPowerUp* f : flyers) EXPECT_NEAR(f->transform()->localScale().x, 1.5f, 0.05f);
  RunUntilLanded();
  // Two flyers may aim at the same piece: the later one takes another.
  const std::set<Position> gone = Gone();
  EXPECT_EQ(gone.size(), 5u) << "both guided pieces and three of the four purples";
  EXPECT_TRUE(gone.count({1, 1}) && gone.count({2, 1}));
}

TEST_F(GuidedPowerUpTest, APayloadLandsWhereItsPatternTakesMostAndFiresItsWholePattern) {
  // A guided power-up beside a bomb: one flyer carrying the bomb. The purples in the middle
  // right are the best blast; the lone purple far left is not in it.
  Load({"ggggggg", "gABgppg", "ggggppg", "ggggggg", "pgggggg"}, {}, {Goal(TileItem::Purple)});
  Remember();
  Tap(1, 1);
  Advance(0.2f + 0.5f);
  const std::vector<AutoGuidedPowerUp*> flyers = Flyers();
  ASSERT_EQ(flyers.size(), 1u);
  ASSERT_NE(flyers[0]->Payload.Get(), nullptr);
  CellView* target = flyers[0]->Target();
  ASSERT_NE(target, nullptr);
  const Position aim = PositionOf(target);
  EXPECT_TRUE(aim.first >= 4 && aim.first <= 5 && aim.second >= 1 && aim.second <= 2) << aim.first << "," << aim.second;
  std::set<Position> blast{{1, 1}, {2, 1}, aim};
  const auto pattern = flyers[0]->Payload->GetDestructionPattern(target);
  ASSERT_TRUE(pattern.has_value());
  for (const auto& hit : *pattern) blast.insert(PositionOf(hit.first));
  RunUntilLanded();
  Advance(1.f);  // the dropped bomb goes off
  EXPECT_EQ(Gone(), blast);
}

TEST_F(GuidedPowerUpTest, AFlyerWhoseTargetWasTakenFliesStraightToAnother) {
  Load({"pgggggp", "ggggggg", "gggAggg"}, {}, {Goal(TileItem::Purple)});
  Remember();
  Tap(3, 2);
  Advance(0.5f);
  AutoGuidedPowerUp* flyer = Flyers().at(0);
  CellView* first = flyer->Target();
  ASSERT_NE(first, nullptr);
  CellView* other = first == Cell(0, 0) ? Cell(6, 0) : Cell(0, 0);
  // Something else takes its target meanwhile.
  board->HitCellItem(first, 0.f, false, 0, LevelView::NextMatchId(), std::nullopt, false);
  engine::Application::RunFrames(1);
  EXPECT_EQ(flyer->Target(), other);
  const engine::Vector3 from = flyer->transform()->position(), to = other->transform()->position();
  const float distance = engine::Vector2(to.x - from.x, to.y - from.y).magnitude();
  const Item* piece = other->CurrentItem;
  const ItemHandle held(other->CurrentItem);
  float flown = 0.f;
  while (held && !held.Get()->Protected() && flown < 10.f) {
    engine::Application::RunFrames(1);
    flown += 0.02f;
  }
  ASSERT_NE(piece, nullptr);
  EXPECT_GE(flown, 0.25f * distance + 0.2f - 0.03f);
  EXPECT_LE(flown, 0.25f * distance + 0.5f + 0.03f);
  RunUntilLanded();
  EXPECT_EQ(Gone(), (std::set<Position>{{0, 0}, {6, 0}, {3, 2}}));
}

TEST_F(GuidedPowerUpTest, WithNothingWorthAHitTheFlyerVanishes) {
  Load({"gggg", "gAgg", "gggg"});
  Remember();
  Tap(1, 1);
  Advance(0.5f);
  EXPECT_FALSE(AutoGuidedPowerUp::CurrentlyFlying());
  RunUntilLanded();
  EXPECT_EQ(Gone(), (std::set<Position>{{1, 1}}));
}

TEST_F(GuidedPowerUpTest, UnderInstantPlayEveryHitLandsBeforeTheFiringReturns) {
  LevelView::InstantPlay = true;
  Load({"pggp", "gAAg", "pggp"}, {}, {Goal(TileItem::Purple)});
  Remember();
  Tap(1, 1);
  EXPECT_FALSE(AutoGuidedPowerUp::CurrentlyFlying());
  engine::Application::RunFrames(1);
  // Three passes, each on a purple still standing when it aims.
  EXPECT_EQ(Gone().size(), 5u);
  LevelView::InstantPlay = false;
}

TEST_F(GuidedPowerUpTest, SettlingTheBoardDeliversAtOnceAndLeavingTheLevelDropsTheFlyers) {
  Load({"gggg", "gApg", "gggg"}, {}, {Goal(TileItem::Purple)});
  Remember();
  Tap(1, 1);
  Advance(0.6f);  // seeking
  ASSERT_TRUE(AutoGuidedPowerUp::CurrentlyFlying());
  board->Stabilize(50);
  EXPECT_FALSE(AutoGuidedPowerUp::CurrentlyFlying());
  engine::Application::RunFrames(1);
  EXPECT_TRUE(Flyers().empty());
  EXPECT_EQ(Gone(), (std::set<Position>{{1, 1}, {2, 1}}));

  Load({"gggg", "gApg", "gggg"}, {}, {Goal(TileItem::Purple)});
  Tap(1, 1);
  Advance(0.6f);
  board->ExitLevel();
  EXPECT_FALSE(AutoGuidedPowerUp::CurrentlyFlying());
  Advance(3.f);
  EXPECT_TRUE(engine::FindObjectsOfType<AutoGuidedPowerUp>().empty());
}

TEST_F(GuidedPowerUpTest, AFlyerWhoseFlightStoppedIsTakenAwaySoTheBoardCanSettle) {
  Load({"gggg", "gApg", "gggg"}, {}, {Goal(TileItem::Purple)});
  Tap(1, 1);
  Advance(0.6f);
  AutoGuidedPowerUp* flyer = Flyers().at(0);
  ASSERT_NE(flyer->Target(), nullptr);
  engine::LogCapture log;
  engine::TweenManager::KillByTarget(flyer->transform());
  engine::Application::RunFrames(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Auto guided unstuck"));
  EXPECT_FALSE(AutoGuidedPowerUp::CurrentlyFlying());
  EXPECT_TRUE(Flyers().empty());
}

}  // namespace
