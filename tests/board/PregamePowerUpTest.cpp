// Pre-level power-ups on small boards: which pieces they replace, where they show up, the
// firework's direction, what is left over and when it is placed, and how long the level and the
// player wait for them.
#include <algorithm>

#include "SmallBoard.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ObjectiveManager.h"

namespace {

using namespace boardtest;

class PregamePowerUpTest : public SmallBoardTest {
 protected:
  // The level start: the choice queued, then placed.
  void Start(const std::vector<TileItem>& powerUps) {
    game->AddPregamePUs(powerUps, "", "", 0);
    game->PlacePregamePUs();
  }
  // The power-ups on their way: pieces on no cell.
  static std::vector<Item*> InFlight() {
    std::vector<Item*> flying;
    for (Item* item : engine::FindObjectsOfType<Item>())
      if (!item->CurrentCellView && item->IsPowerUp()) flying.push_back(item);
    std::sort(flying.begin(), flying.end(),
              [](Item* a, Item* b) { return a->transform()->position().x < b->transform()->position().x; });
    return flying;
  }
};

TEST_F(PregamePowerUpTest, PowerUpsBeyondTheCellsFoundAreLeftOverAndTheLevelWaitsForThem) {
  // Two colour pieces only; the firework's row holds more blockers than its column.
  Load({"XpX", "XXX", "XpX"});
  Start({TileItem::FireworkHPU, TileItem::BombPU, TileItem::DiscoBallPU});
  EXPECT_TRUE(game->BlockInputs());
  EXPECT_TRUE(game->LeftoversPregamePUsNotPlaced());
  EXPECT_TRUE(game->PregamePUs().empty());
  // The last of those that fly is on the right.
  const std::vector<Item*> flying = InFlight();
  ASSERT_EQ(flying.size(), 2u);
  EXPECT_EQ(flying[0]->GetTileItem(), TileItem::FireworkHPU);
  EXPECT_EQ(flying[1]->GetTileItem(), TileItem::BombPU);
  EXPECT_EQ(flying[0]->transform()->position(), engine::Vector3(0.f, -1.f, -5.f));
  EXPECT_EQ(flying[1]->transform()->position(), engine::Vector3(2.f, -1.f, -5.f));
  Advance(0.38f);
  EXPECT_FALSE(game->IsLevelReady());
  Advance(0.06f);
  EXPECT_TRUE(game->IsLevelReady()) << "0.4 s for the one left over";
  // Landed 0.8 s plus a tenth of a second per unit of distance later (about 1.32 s).
  EXPECT_TRUE(game->BlockInputs());
  Advance(0.95f);
  EXPECT_FALSE(game->BlockInputs());
  EXPECT_TRUE(InFlight().empty());
  EXPECT_EQ(KindAt(1, 0), TileItem::FireworkHPU);
  EXPECT_EQ(KindAt(1, 2), TileItem::BombPU);
}

TEST_F(PregamePowerUpTest, PowerUpsStartOnTheBoardsMiddleRowTwoUnitsApart) {
  const std::vector<std::string> rows(7, "pgyokbpgy");  // 9 x 7
  struct Case {
    std::vector<TileItem> chosen;
    std::vector<float> xs;
  };
  for (const Case& c : {Case{{TileItem::BombPU}, {4.f}},
                        Case{{TileItem::FireworkHPU, TileItem::BombPU, TileItem::DiscoBallPU}, {2.f, 4.f, 6.f}}}) {
    Load(rows);
    Start(c.chosen);
    const std::vector<Item*> flying = InFlight();
    ASSERT_EQ(flying.size(), c.xs.size());
    for (size_t i = 0; i < flying.size(); ++i)
      EXPECT_EQ(flying[i]->transform()->position(), engine::Vector3(c.xs[i], -3.f, -5.f));
    EXPECT_EQ(flying.back()->GetTileItem(), c.chosen.back()) << "the last in the queue on the right";
    Advance(2.f);
  }
}

TEST_F(PregamePowerUpTest, AFireworkTurnsVerticalOnACellWhoseColumnHoldsMoreBlockersAndTheReplacedPieceCounts) {
  Load({"XX", "pX", "XX"}, {}, {Goal(TileItem::Purple, 5)});
  Start({TileItem::FireworkHPU});
  Advance(2.f);
  EXPECT_EQ(KindAt(0, 1), TileItem::FireworkVPU);
  const auto purple = board->ObjectiveManager->GetObjective(TileItem::Purple);
  ASSERT_NE(purple, nullptr);
  EXPECT_EQ(purple->Current(), 1);
}

TEST_F(PregamePowerUpTest, NothingFlyingAndNothingLeftWhenNothingWasChosen) {
  Load({"ppp", "ggg"});
  Start({});
  EXPECT_FALSE(game->BlockInputs());
  EXPECT_FALSE(game->LeftoversPregamePUsNotPlaced());
  engine::Application::RunFrames(1);
  EXPECT_TRUE(game->IsLevelReady());
}

TEST_F(PregamePowerUpTest, ALevelWithATutorialKeepsItsPowerUpsUntilTheBoardHasRested) {
  GameManager::IsInitialized = true;  // the board's frame step runs
  Load({"ppp", "ggg", "ppp"}, {}, {Goal(TileItem::Purple, 50)});
  board->TutoHand = true;
  Start({TileItem::BombPU, TileItem::DiscoBallPU});
  EXPECT_FALSE(game->BlockInputs());
  EXPECT_TRUE(InFlight().empty());
  Advance(2.f);
  EXPECT_TRUE(game->IsLevelReady());
  EXPECT_TRUE(board->IsBoardStable());
  EXPECT_TRUE(InFlight().empty()) << "retried every frame, placed never";
  EXPECT_TRUE(game->LeftoversPregamePUsNotPlaced());

  board->TutoHand = false;
  engine::Application::RunFrames(1);
  EXPECT_EQ(InFlight().size(), 2u);
  EXPECT_FALSE(game->LeftoversPregamePUsNotPlaced());
  Advance(2.f);
  int powerUps = 0;
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) powerUps += At(x, y)->IsPowerUp();
  EXPECT_EQ(powerUps, 2);
  EXPECT_FALSE(game->BlockInputs());
}

TEST_F(PregamePowerUpTest, ABonusFireworkWithNoPieceToTakeStaysInItsList) {
  Load({"XX", "XX"});
  std::vector<TileItem> bonus{TileItem::FireworkHPU};
  game->PlacePregamePUsOnRandomCellsIfPossible(bonus);
  EXPECT_EQ(bonus, std::vector<TileItem>{TileItem::FireworkHPU});
  EXPECT_FALSE(game->BlockInputs());
}

}  // namespace
