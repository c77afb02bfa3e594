// The in-level screen's win sequence and the end panels' details.
#include <gtest/gtest.h>

#include "LevelRoadSupport.h"
#include "engine/Log.h"
#include "engine/canvas/Image.h"
#include "frame/GameManager.h"
#include "ui/Celebration.h"
#include "ui/DynamicSafeAreaContainer.h"
#include "ui/WellDonePanel.h"

namespace {

// Plays the real game scene to a level's end and checks, at chosen points of game time, what the
// banner, the end panels, the last-moves bonus and the bars show. Where a test needs a win or a
// loss, a console command raises it on the running level, so no move has to be played. The waits
// that follow add up from that command and are chosen to fall just before or after a change, so
// altering one shifts the checks below it.
class LevelEndTest : public uitest::LevelRoadTest {
 protected:
  UI::WellDonePanel* Banner() { return Screen()->WellDoneRoot.Get(); }
  UI::LevelCompletePanel* Win() { return Screen()->levelCompletePanel.Get(); }
};

TEST_F(LevelEndTest, WithNoMovesLeftThePanelFollowsTheBannerWithoutABonus) {
  StartLevel(TapPlay());
  // Adding the negative of the moves left brings the count to zero, so the win finds nothing to
  // turn into a bonus.
  board->AddMove(-board->MovesLeft());
  ASSERT_TRUE(engine::Console::Execute("CompleteLevel").ok);
  EXPECT_TRUE(Screen()->celebration->gameObject()->activeSelf());
  EXPECT_FALSE(Banner()->gameObject()->activeSelf());
  RunSeconds(0.3f);
  EXPECT_TRUE(Banner()->gameObject()->activeSelf());
  // This reaches 1.8 s after the win, yet the banner came in a little later than the win itself,
  // so its own 1.8 s are still running.
  RunSeconds(1.5f);
  EXPECT_FALSE(board->IsLastMoves());
  EXPECT_FALSE(Win()->IsDisplayed());
  RunSeconds(0.3f);  // the banner's 1.8 s are over
  EXPECT_FALSE(Banner()->gameObject()->activeSelf());
  EXPECT_FALSE(Screen()->celebration->_celebrationFXs->activeSelf());
  EXPECT_TRUE(Win()->IsDisplayed());
  // The panel is up but its button stays locked until the win has been recorded, so a quick tap
  // can't leave before that.
  EXPECT_FALSE(Win()->continueButton->interactable());
  RunSeconds(0.3f);  // the panel's blur has come in: the win is recorded
  EXPECT_TRUE(Win()->continueButton->interactable());
  EXPECT_EQ(game->Save()->LevelIndex, 2);
  RunSeconds(0.5f);
  EXPECT_TRUE(Win()->_pimboHeader->activeSelf());
}

TEST_F(LevelEndTest, WithMovesLeftTheBonusShowsThePanelAndASkippedBannerOnlyHides) {
  StartLevel(TapPlay());
  ASSERT_GT(board->MovesLeft(), 0);
  ASSERT_TRUE(engine::Console::Execute("CompleteLevel").ok);
  RunSeconds(0.4f);
  Tap(Banner());  // skipped: it goes at once, the panel waits for the bonus
  EXPECT_FALSE(Banner()->gameObject()->activeSelf());
  EXPECT_FALSE(Win()->IsDisplayed());
  RunSeconds(1.2f);
  EXPECT_TRUE(board->IsLastMoves());
  // Read after the bonus has begun, to show below that the countdown changes the label while the
  // board's own count stays.
  const int moves = board->MovesLeft();
  RunSeconds(1.f);  // five turns, 0.2 s apart: the label has counted down
  EXPECT_EQ(Screen()->levelTopPanel->MoveTitleTransform()->gameObject()->GetComponent<engine::TextLabel>()->text, "0");
  EXPECT_EQ(board->MovesLeft(), moves);
  RunSeconds(3.5f);  // the power-ups fire, the board settles, the bonus ends
  EXPECT_TRUE(Win()->IsDisplayed());
  EXPECT_EQ(Count("level_end"), 1);  // shown once
}

TEST_F(LevelEndTest, UnderInstantPlayTheWinWaitsAreSkippedButThePopupStillWaits) {
  Grid::LevelView::InstantPlay = true;
  Tap(MenuPlayButton());
  // TapPlay would wait 0.6 s and miss this moment: one frame after the tap the popup is still
  // closed, and 0.25 s later it is open.
  EXPECT_EQ(Opened<UI::PopUpLevelObjective>(), nullptr);
  RunSeconds(0.25f);
  UI::PopUpLevelObjective* popup = Opened<UI::PopUpLevelObjective>();
  ASSERT_NE(popup, nullptr);
  popup->OnPlayButtonClicked();
  RunSeconds(0.5f);
  ASSERT_TRUE(engine::Console::Execute("CompleteLevel").ok);
  // No frame runs between the command and these checks, so both the banner's delay and the bonus's
  // are gone.
  EXPECT_TRUE(Banner()->gameObject()->activeSelf());
  EXPECT_TRUE(board->IsLastMoves());
}

TEST_F(LevelEndTest, ABannerSkippedCompletesOnceAndItsTimerNotAgain) {
  StartLevel(TapPlay());
  int completions = 0;
  Banner()->Show([&] { ++completions; }, 1.f);
  Banner()->OnClick_Skip();
  EXPECT_EQ(completions, 1);
  // Long enough for the banner's timer to run out, so a second completion would show in the count.
  RunSeconds(2.5f);
  EXPECT_EQ(completions, 1);
}

TEST_F(LevelEndTest, TheSecondOfferAddsAFireworkOnTheBoard) {
  // Enough for both offers, 100 and then 200 coins.
  game->Save()->Coins = 1000;
  game->Save()->LevelIndex = 3;  // no tutorial: the board may take a power-up
  StartLevel(TapPlay());
  UI::LevelFailedPanel* fail = Screen()->levelFailedPanel.Get();
  ASSERT_TRUE(engine::Console::Execute("FailLevel").ok);
  RunSeconds(0.5f);
  EXPECT_FALSE(fail->_powerUpContainer->gameObject()->activeSelf());
  Tap(fail->continueButton.Get());
  RunSeconds(0.5f);
  ASSERT_TRUE(engine::Console::Execute("FailLevel").ok);
  RunSeconds(0.5f);
  engine::Transform* bonus = fail->_powerUpContainer.Get();
  ASSERT_TRUE(bonus->gameObject()->activeSelf());
  ASSERT_EQ(bonus->childCount(), 1);
  EXPECT_EQ(bonus->GetChild(0)->gameObject()->GetComponentInChildren<engine::Image>()->sprite,
            game->GetItemData(Grid::Level::Cell::TileItem::FireworkHPU).Image);
  using TileItem = Grid::Level::Cell::TileItem;
  // Both directions are counted, since the piece that lands may be either, and the board's earlier
  // fireworks are taken as the base.
  const int fireworks = CountOnBoard({TileItem::FireworkHPU, TileItem::FireworkVPU});
  Tap(fail->continueButton.Get());
  EXPECT_EQ(TextOf(Last("spend_virtual_currency"), "item_name"), "Retry2");
  EXPECT_EQ(IntOf(Last("spend_virtual_currency"), "value"), 200);
  EXPECT_TRUE(game->BlockInputs()) << "until it has landed";
  RunSeconds(2.5f);
  EXPECT_EQ(CountOnBoard({TileItem::FireworkHPU, TileItem::FireworkVPU}), fireworks + 1);
  EXPECT_FALSE(game->BlockInputs());
}

TEST_F(LevelEndTest, TheBarsKeepRoomForTheBannerOnlyWhenShown) {
  StartLevel(TapPlay());
  // The fraction is dropped, not rounded: 263.9 gives 263.
  Screen()->ChangeFooterHeight(263.9f);
  engine::Application::Step();
  UI::DynamicSafeAreaContainer* area =
      Screen()->transform()->Find("SafeArea")->gameObject()->GetComponent<UI::DynamicSafeAreaContainer>();
  EXPECT_EQ(area->GetSafeAreaOffset().bottom, 263);
  // Hiding the bars leaves the kept room as it was; showing them works it out anew.
  Screen()->ShowTopAndBottomPanels(false);
  engine::Application::Step();
  EXPECT_EQ(area->GetSafeAreaOffset().bottom, 263);
  Screen()->ShowTopAndBottomPanels(true);  // no banner in this game: no room kept
  engine::Application::Step();
  EXPECT_EQ(area->GetSafeAreaOffset().bottom, 0);
}

}  // namespace
