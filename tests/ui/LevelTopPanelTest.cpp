/*
 * Drives the level's top bar through its show, hide, coin and goal modes and checks the positions,
 * opacities, texts and active objects that result. Changes made by a call itself are checked
 * straight after it; animated values are read after RunSeconds has carried the tweens past their
 * end or partway. The goal tests install their objectives first, then show the bar and refresh,
 * and only then look up the tile in the goal row. Coin tests compare against balances read
 * beforehand, because coins go into the save as well as the label.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HudTestSupport.h"
#include "engine/GameObject.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "frame/CurrencyManager.h"
#include "frame/Save.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "ui/CoinPanel.h"
#include "ui/ObjectiveDisplay.h"

using namespace hudtest;
using TileItem = Grid::Level::Cell::TileItem;

namespace {

// The accessors look their objects up by name or child index on each call, so they depend on the
// bar's hierarchy: renaming CoinCount, Goals or GoalRow, or putting another piece before the first
// tile, breaks them.
class LevelTopPanelTest : public HudTest {
 protected:
  // The body is what slides, while the bar's own object is the one switched on and off and carries
  // the CanvasGroup that fades.
  engine::Transform* Body() const { return top->panel->transform(); }
  float BodyY() const { return Body()->localPosition().y; }
  float GroupAlpha() const { return top->GetComponent<engine::CanvasGroup>()->alpha; }
  engine::TextLabel* CoinText() const {
    // The count label is a sibling of the coin's transform, so the way there goes up to the shared
    // parent, which is also the object CoinCounter returns.
    return top->CoinTranform()->parent()->Find("CoinCount")->GetComponent<engine::TextLabel>();
  }
  engine::GameObject* GoalRow() const { return top->transform()->Find("Body/Goals/GoalRow")->gameObject(); }
  engine::GameObject* CoinCounter() const { return top->CoinTranform()->parent()->gameObject(); }
  // The tile of the first objective, after the row's left end piece.
  Objectives::ObjectiveDisplay* FirstTile() const {
    return GoalRow()->transform()->GetChild(1)->gameObject()->GetComponent<Objectives::ObjectiveDisplay>();
  }
};

TEST_F(LevelTopPanelTest, MovesTitleShowsTheMovesLeft) {
  engine::Application::RunFrames(30);
  ui->PlayLevel();
  // A count above zero keeps the text comparison from passing on a label that merely reads 0.
  ASSERT_GT(board->MovesLeft(), 0);
  auto* moves = top->MoveTitleTransform()->GetComponent<engine::TextLabel>();
  ASSERT_NE(moves, nullptr);
  EXPECT_EQ(moves->text, std::to_string(board->MovesLeft()));
  // No frame runs between AddMove and the check, so the label has to follow the board within the
  // call.
  board->AddMove(3);
  EXPECT_EQ(moves->text, std::to_string(board->MovesLeft()));
}

TEST_F(LevelTopPanelTest, SlidesInFromAboveAndOutAgain) {
  ui->ChangeScreen(ui->InGameScreen());
  top->Show();
  ASSERT_TRUE(top->IsInit());
  const float height = static_cast<engine::RectTransform*>(Body())->rect().height;
  // Read right after Show, before a frame has moved the body. With a height of 100 and a start at
  // y 500, the resting place is 400.
  const float in = BodyY() - height;  // starts one height above its place
  EXPECT_EQ(GroupAlpha(), 0.f);
  RunSeconds(0.3f);
  EXPECT_NEAR(BodyY(), in, 0.01f);
  EXPECT_NEAR(GroupAlpha(), 1.f, 1e-4f);

  top->Hide();
  // Partway through the slide-out the object must still be active; it is switched off only when
  // the slide has ended.
  RunSeconds(0.1f);
  EXPECT_TRUE(top->gameObject()->activeSelf());
  EXPECT_GT(BodyY(), in);
  // Showing during the slide-out kills it: the bar stays.
  top->Show();
  // The second Show starts again from the top instead of carrying on from where the body was.
  EXPECT_NEAR(BodyY(), in + height, 0.01f);
  // Long enough for the interrupted slide-out to have ended too, so a hide still running would
  // have switched the bar off by now.
  RunSeconds(0.4f);
  EXPECT_TRUE(top->gameObject()->activeSelf());
  EXPECT_NEAR(BodyY(), in, 0.01f);

  top->Hide();
  RunSeconds(0.3f);
  EXPECT_FALSE(top->gameObject()->activeSelf());
  EXPECT_NEAR(BodyY(), in + height, 0.01f);
  EXPECT_NEAR(GroupAlpha(), 0.f, 1e-4f);
}

TEST_F(LevelTopPanelTest, InstantPlayShowsAndHidesAtOnce) {
  ShowTopBar();
  const float in = BodyY();
  // Set only after the bar has come to rest, so that `in` is the true resting height. From here no
  // frame is run: each change has to be complete when the call returns.
  Grid::LevelView::SetInstantPlay(true);
  top->Hide();
  EXPECT_FALSE(top->gameObject()->activeSelf());
  EXPECT_GT(BodyY(), in);
  EXPECT_EQ(GroupAlpha(), 0.f);
  top->Show();
  EXPECT_TRUE(top->gameObject()->activeSelf());
  // Exact equality, unlike the animated test: the values are set outright and not approached by a
  // tween.
  EXPECT_EQ(BodyY(), in);
  EXPECT_EQ(GroupAlpha(), 1.f);
}

TEST_F(LevelTopPanelTest, CoinModeCountsCoinsIntoTheBalanceAndTheLevelsWinnings) {
  ShowTopBar();
  ::CurrencyManager* currency = game->CurrencyManager.Get();
  // Both totals are read first, because the checks below are about the difference the coins make.
  const int balance = game->Save()->Coins;
  const int won = currency->CurrentCurrencyWon();

  // Coin mode swaps the goal row for the counter, which starts at zero whatever the balance is.
  top->ShowCoins(true);
  EXPECT_FALSE(GoalRow()->activeSelf());
  EXPECT_TRUE(CoinCounter()->activeSelf());
  EXPECT_EQ(CoinText()->text, "0");

  top->AddCoin();
  top->AddCoin();
  EXPECT_EQ(CoinText()->text, "2");
  // Caught early in the bump that AddCoin gives the label; 0.4 s later the scale must be back at
  // 1.
  RunSeconds(0.06f);
  EXPECT_GT(CoinText()->transform()->localScale().x, 1.1f);
  RunSeconds(0.4f);
  EXPECT_NEAR(CoinText()->transform()->localScale().x, 1.f, 1e-4f);

  // Under instant play the coins still count, but the label stays as it was.
  Grid::LevelView::SetInstantPlay(true);
  top->AddCoin();
  Grid::LevelView::SetInstantPlay(false);
  EXPECT_EQ(CoinText()->text, "2");
  EXPECT_EQ(CoinText()->transform()->localScale().x, 1.f);
  // Two coins with the label following and one without: the tally is 3 although the text still
  // says 2. Save and winnings grow with each coin, not when coin mode ends.
  EXPECT_EQ(top->Coins(), 3);
  EXPECT_EQ(game->Save()->Coins, balance + 3);
  EXPECT_EQ(currency->CurrentCurrencyWon(), won + 3);

  top->ShowCoins(false);
  EXPECT_TRUE(GoalRow()->activeSelf());
  EXPECT_FALSE(CoinCounter()->activeSelf());
  // Leaving coin mode keeps the tally readable; it is entering the mode again that clears it.
  EXPECT_EQ(top->Coins(), 3);
  top->ShowCoins(true);
  EXPECT_EQ(top->Coins(), 0);
  EXPECT_EQ(CoinText()->text, "0");
}

TEST_F(LevelTopPanelTest, GoalTileCountsDownBumpsAndTicksWhenComplete) {
  auto objective = std::make_shared<Objectives::ItemObjective>(5, TileItem::Blue);
  SetObjectives({objective});
  ShowTopBar();
  ui->RefreshObjectives();
  Objectives::ObjectiveDisplay* tile = FirstTile();
  ASSERT_NE(tile, nullptr);
  auto* count = tile->transform()->Find("Count")->GetComponent<engine::TextLabel>();
  engine::GameObject* tick = tile->transform()->Find("Tick")->gameObject();
  EXPECT_EQ(count->text, "5");
  EXPECT_FALSE(tick->activeSelf());

  // The tile shows what is left, not what was collected: 5 - 2 = 3.
  objective->Increment(2);
  EXPECT_EQ(count->text, "3");
  RunSeconds(0.1f);
  EXPECT_GT(count->transform()->localScale().x, 1.05f);
  RunSeconds(0.4f);
  EXPECT_NEAR(count->transform()->localScale().x, 1.f, 1e-4f);

  // 2 + 3 reaches the target of 5, and within that call the tick takes the place of the number.
  objective->Increment(3);
  EXPECT_TRUE(objective->Completed);
  EXPECT_TRUE(tick->activeSelf());
  EXPECT_FALSE(count->gameObject()->activeSelf());
  RunSeconds(0.6f);
  EXPECT_NEAR(tick->transform()->localScale().x, 1.f, 1e-4f);
}

TEST_F(LevelTopPanelTest, NothingLeftWithoutCompletionShowsAQuestionMark) {
  // A child objective completes only with its parent.
  auto parent = std::make_shared<Objectives::ItemObjective>(10, TileItem::Purple);
  auto child = std::make_shared<Objectives::ItemObjective>(2, TileItem::Blue);
  child->ParentObjective = parent;
  SetObjectives({child});
  ShowTopBar();
  ui->RefreshObjectives();
  Objectives::ObjectiveDisplay* tile = FirstTile();
  auto* count = tile->transform()->Find("Count")->GetComponent<engine::TextLabel>();
  // Three collected where two were needed leaves nothing to count, yet the parent still lacks its
  // 10, so the tile can show neither a number nor the tick.
  child->Increment(3);
  EXPECT_FALSE(child->Completed);
  EXPECT_EQ(count->text, "?");
  EXPECT_FALSE(tile->transform()->Find("Tick")->gameObject()->activeSelf());
  EXPECT_TRUE(count->gameObject()->activeSelf());

  // A destroyed tile stops following its objective.
  engine::DestroyImmediate(tile->gameObject());
  // These calls carry no expectation: they pass by not reaching into the destroyed tile, even when
  // the parent completes.
  child->Increment(1);
  parent->Increment(10);
}

TEST_F(LevelTopPanelTest, LoseMarkPopsAndKeepsTheCount) {
  auto objective = std::make_shared<Objectives::ItemObjective>(4, TileItem::Green);
  SetObjectives({objective});
  ShowTopBar();
  ui->RefreshObjectives();
  Objectives::ObjectiveDisplay* tile = FirstTile();
  tile->SetLose();
  engine::GameObject* cross = tile->transform()->Find("Cross")->gameObject();
  EXPECT_TRUE(cross->activeSelf());
  // The cross is active from the start but has no size yet, so it becomes visible only as the pop
  // scales it up.
  EXPECT_EQ(cross->transform()->localScale().x, 0.f);
  EXPECT_TRUE(tile->transform()->Find("Count")->gameObject()->activeSelf());
  RunSeconds(0.25f);
  EXPECT_NEAR(cross->transform()->localScale().x, 1.5f, 0.05f);
  tile->DisableText();
  // Reads the label component's own flag, where the check above reads whether its object is
  // active.
  EXPECT_FALSE(tile->transform()->Find("Count")->GetComponent<engine::TextLabel>()->enabled());
}

TEST_F(LevelTopPanelTest, CoinLabelShowsTheBalanceAndCountsToATarget) {
  // Four digits, so that the thousands separator shows in the text.
  game->Save()->Coins = 1250;
  engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("CoinLabel");
  // Kept inactive while it is put together, so that CoinText is set before activation runs the
  // panel's start-up.
  go->SetActive(false);
  auto* label = engine::GameObject::CreateWith<engine::RectTransform>("Text", go->transform())
                    ->AddComponent<engine::TextLabel>();
  auto* coins = go->AddComponent<UI::CoinPanel>();
  coins->CoinText = label;
  go->SetActive(true);  // not kept visible: hidden at creation
  EXPECT_FALSE(go->activeSelf());
  coins->Show();
  EXPECT_EQ(label->text, "1,250");

  // The range is free of the balance, which is 1250 here. Halfway through the second the label
  // reads 1000 + 0.5 * 1000 = 1,500, and after 1.1 s it rests on the target.
  EXPECT_TRUE(coins->TweenValue(1000, 2000, 1.f).IsActive());
  RunSeconds(0.5f);
  EXPECT_EQ(label->text, "1,500");
  RunSeconds(0.6f);
  EXPECT_EQ(label->text, "2,000");
}

}  // namespace
