/*
 * Checks the lookups by which the game manager turns board pieces into data: item, surface and
 * colour tables, power-up combos and the reward for a match length. One test loads the shipped
 * tables, while the others fill in small ones whose outcome can be worked out by hand. At the end
 * the singleton base class is checked for how it treats a second instance.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "frame/GameManager.h"
#include "frame/Singleton.h"
#include "scenes/GameTables.h"
#include "tests/support/ProcessState.h"

using TileItem = Grid::Level::Cell::TileItem;
using SurfaceGPE = Grid::Level::Cell::SurfaceGPE;

namespace {

class DataTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Random::InitState(7); }
  // Tables need no running scene: a detached manager holds them.
  GameManager game;
};

}  // namespace

TEST_F(DataTablesTest, ShippedTablesMeetTheirRules) {
  ASSERT_NO_THROW(scenes::LoadGameTables(game));
  EXPECT_EQ(game.Items.size(), 43u);
  EXPECT_EQ(game.Surfaces.size(), 6u);
  EXPECT_EQ(game.TileColors.size(), 6u);
  EXPECT_EQ(game.GetItemData(TileItem::Bush2).Name, "Bush2");
  // Compares addresses: Empty is answered with the manager's own EmptyItem, not with a copy or a
  // table row.
  EXPECT_EQ(&game.GetItemData(TileItem::Empty), &game.EmptyItem);
  EXPECT_EQ(game.GetTileColor(Grid::Level::Cell::TileColor::Purple).Color, Grid::Level::Cell::TileColor::Purple);
  // The pieces that the bonus and pre-level power-ups rely on are power-ups that move.
  for (TileItem pu : {TileItem::BombPU, TileItem::FireworkHPU, TileItem::FireworkVPU, TileItem::DiscoBallPU}) {
    EXPECT_TRUE(game.GetItemData(pu).Movable);
  }
  // Multi-step blockers count their hits through their chains.
  EXPECT_EQ(game.GetItemData(TileItem::BreakableBlocker3).DestroyInto, TileItem::BreakableBlocker2);
  // The end of the chain: the last step leaves a RandomColor piece rather than an empty cell.
  EXPECT_EQ(game.GetItemData(TileItem::BreakableBlocker1).DestroyInto, TileItem::RandomColor);
  EXPECT_EQ(game.GetSurfaceData(SurfaceGPE::Under2).DestroyInto, SurfaceGPE::Under1);
  for (const auto& entry : game.PowerUps()) EXPECT_FALSE(entry.PowerUp.empty());
  // Kept last so that the checks above read the shipped tables. A folder that does not exist
  // throws instead of leaving the tables empty.
  EXPECT_THROW(scenes::LoadGameTables(game, "Data/NoSuchTable"), std::runtime_error);
}

TEST_F(DataTablesTest, CombosMatchEitherOrderAndTheEarliestWins) {
  game.Combos = {{TileItem::FireworkHPU, TileItem::FireworkVPU, {}},
                 {TileItem::BombPU, TileItem::DiscoBallPU, {}},
                 {TileItem::DiscoBallPU, TileItem::BombPU, {}}};
  const Grid::ComboItemData* combo = nullptr;
  // Entry 1 matches with its two items swapped and entry 2 matches as written; the lower index is
  // returned.
  EXPECT_EQ(game.GetCombo(TileItem::DiscoBallPU, TileItem::BombPU, combo), 1);
  EXPECT_EQ(combo, &game.Combos[1]);
  // No match gives -1 and also clears the pointer left by the previous call, so a caller cannot go
  // on using the old combo.
  EXPECT_EQ(game.GetCombo(TileItem::BombPU, TileItem::BombPU, combo), -1);
  EXPECT_EQ(combo, nullptr);
}

TEST_F(DataTablesTest, PowerUpForMatchCountTakesTheLastQualifyingEntry) {
  // With one power-up in each list, the result depends on the length alone. A match of 8 qualifies
  // for the entries at 5 and 7, and the later one gives BombPU.
  game.SetPowerUps({{5, {TileItem::FireworkHPU}}, {7, {TileItem::BombPU}}, {9, {TileItem::DiscoBallPU}}});
  const std::map<int, std::optional<TileItem>> expected{{4, std::nullopt},
                                                        {5, TileItem::FireworkHPU},
                                                        {6, TileItem::FireworkHPU},
                                                        {7, TileItem::BombPU},
                                                        {8, TileItem::BombPU},
                                                        {9, TileItem::DiscoBallPU},
                                                        {15, TileItem::DiscoBallPU}};
  for (const auto& [length, result] : expected) EXPECT_EQ(game.GetPowerUpForMatchCount(length), result) << length;
  // Position in the list decides, not the size of the threshold: 10 qualifies for both 9 and 5,
  // and the entry at 5 wins because it comes last. Tables must therefore be in ascending order for
  // longer matches to earn the bigger reward.
  game.SetPowerUps({{9, {TileItem::DiscoBallPU}}, {5, {TileItem::FireworkVPU}}});
  EXPECT_EQ(game.GetPowerUpForMatchCount(10), TileItem::FireworkVPU);
}

TEST_F(DataTablesTest, SurfaceDestroyModes) {
  Grid::SurfaceTypeData surface;
  surface.DestroyMode = Grid::DestroyMode::PowerUpsOnly;
  EXPECT_TRUE(surface.DestroyableBy(3, 1));
  // In this mode only the second argument counts; a first argument of 3 does not help when the
  // second is 0.
  EXPECT_FALSE(surface.DestroyableBy(3, 0));
  surface.DestroyMode = Grid::DestroyMode::All;
  EXPECT_TRUE(surface.DestroyableBy(0, 0));
  surface.DestroyMode = Grid::DestroyMode::Undestructible;
  EXPECT_FALSE(surface.DestroyableBy(0, 5));
}

namespace {

class Dimmer : public Singleton<Dimmer> {
  ENGINE_COMPONENT(Dimmer)
};

}  // namespace

TEST(SingletonTest, ADuplicateRemovesItselfButTheInstanceNeverDoes) {
  // This test has no fixture, so it resets the process state itself at both ends.
  ResetProcessStateForTests();
  Dimmer* first = engine::GameObject::Create("First")->AddComponent<Dimmer>();
  EXPECT_EQ(Dimmer::Instance(), first);

  engine::LogCapture log;
  first->Awake();  // its own creation step again: it is the registered one, so it stays
  engine::Application::RunFrames(1);
  EXPECT_FALSE(first->IsDestroyed());
  EXPECT_FALSE(log.Contains("More than one instance"));

  // Held through a Ref because the duplicate is destroyed while the frame runs; the Ref then tests
  // as false, where a plain pointer would dangle.
  engine::Ref<Dimmer> second(engine::GameObject::Create("Second")->AddComponent<Dimmer>());
  engine::Application::RunFrames(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "WARNING: More than one instance of singleton Second in the scene"));
  EXPECT_FALSE(second);
  EXPECT_EQ(Dimmer::Instance(), first);

  engine::Destroy(first->gameObject());
  engine::Application::RunFrames(1);
  // Destroying the registered instance also clears the registration, so Instance does not return a
  // dead object.
  EXPECT_EQ(Dimmer::Instance(), nullptr);
  ResetProcessStateForTests();
}
