/*
 * Checks the coin currency against a running game scene: how it spends, adds, sets and formats,
 * and when it tells its listeners. The currency keeps no balance of its own but reads and writes
 * the Coins field of the game's save, so tests set up a balance through the save and look at
 * results from either side.
 */
#include <gtest/gtest.h>

#include <climits>

#include "GameSceneFixture.h"
#include "engine/Log.h"
#include "frame/CurrencyManager.h"
#include "frame/CurrencyLong.h"
#include "frame/JsonUtils.h"

using frametest::GameSceneTest;

namespace {

class CoinTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    game = StartGame();
    ASSERT_TRUE(GameManager::IsInitialized);
    currency = game->CurrencyManager.Get();
    ASSERT_NE(currency, nullptr);
  }
  Currency::SoftCurrency& coins() { return currency->softCurrency; }

  GameManager* game = nullptr;
  CurrencyManager* currency = nullptr;
};

}  // namespace

// Only TrySpend compares with the balance: 150 against 120 is refused and changes nothing, while
// Spend goes through to -30.
TEST_F(CoinTest, OnlyTrySpendStopsAtTheBalanceAndNothingHasALowerBound) {
  game->Save()->Coins = 120;
  EXPECT_FALSE(coins().TrySpend(150));
  EXPECT_EQ(coins().Get(), 120);
  coins().Spend(150);
  EXPECT_EQ(coins().Get(), -30);
  EXPECT_FALSE(coins().TrySpend(1));
  coins().Add(-20);
  EXPECT_EQ(game->Save()->Coins, -50);
  coins().Set(-7);
  EXPECT_EQ(coins().Get(), -7);
  coins().Spend(-10);  // a negative price gives coins
  EXPECT_EQ(coins().Get(), 3);
  EXPECT_TRUE(coins().TrySpend(3));
  EXPECT_EQ(coins().Get(), 0);
}

TEST_F(CoinTest, SumsWrapAroundAsTheIntegerTypeDoes) {
  game->Save()->Coins = INT_MAX - 10;
  coins().Add(100);
  // Ten coins reach INT_MAX, the eleventh lands on INT_MIN and the other 89 count up from there.
  EXPECT_EQ(coins().Get(), INT_MIN + 89);
  coins().Spend(100);
  EXPECT_EQ(coins().Get(), INT_MAX - 10);

  struct Gems final : Currency::CurrencyLong {
    int64_t value = LLONG_MIN;
    int64_t Get() const override { return value; }
    void InternalSetter(int64_t v) override { value = v; }
  } gems;
  gems.Spend(1);
  EXPECT_EQ(gems.Get(), LLONG_MAX);
  EXPECT_EQ(gems.GetAmountString(), std::to_string(LLONG_MAX));
}

TEST_F(CoinTest, EveryChangeRaisesTheUpdateEvent) {
  int updates = 0;
  coins().OnCurrencyUpdate.Subscribe([&] { ++updates; });
  game->Save()->Coins = 50;
  coins().Add(5);
  coins().Spend(10);
  coins().Set(7);
  EXPECT_FALSE(coins().TrySpend(8));  // refused: no change, no event
  coins().Spend(8);
  // Add, the two Spend calls and Set make four. Writing the save's field directly raises no event.
  EXPECT_EQ(updates, 4);
}

TEST_F(CoinTest, TextsGroupThousandsAndNameTheIcon) {
  for (auto [amount, text] : std::vector<std::pair<int, std::string>>{{0, "0"}, {999, "999"}, {1234567, "1,234,567"}}) {
    game->Save()->Coins = amount;
    EXPECT_EQ(coins().GetAmountString(), text);
  }
  EXPECT_EQ(coins().GetRichTextIcon(), "<sprite name=coin>");
}

TEST_F(CoinTest, DebugCoinsReachTheSaveAtOnceAndTheFileWhenTheGameQuits) {
  const int before = coins().Get();
  EXPECT_TRUE(engine::Console::Execute("AddCoins 25").ok);
  EXPECT_EQ(game->Save()->Coins, before + 25);
  // Quitting is what writes the save file, so it is loaded only after this.
  engine::Application::Quit();
  std::optional<Save> saved = JsonUtils::LoadJson<Save>(game->SaveFile);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Coins, before + 25);
}
