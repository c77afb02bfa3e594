// A player's road through the real game scene with the scripted pointer: from the menu to a
// level, its win or loss, and back.
#include <gtest/gtest.h>

#include <optional>

#include "LevelRoadSupport.h"
#include "engine/Console.h"
#include "engine/canvas/TextLabel.h"
#include "frame/JsonUtils.h"
#include "frame/Save.h"
#include "ui/CoinPanel.h"
#include "ui/PopUpSettings.h"
#include "ui/WellDonePanel.h"

namespace {

using uitest::LevelRoadTest;

// Follows a player from the menu through a level to its win or loss and back, checking screens,
// coins, save data and analytics events at each stop. The fixture taps the buttons and steps game
// time, while console commands end the level. TextAt reads a label by its path below a root; if
// the path or label is missing it returns a text holding that path, so a failed comparison tells
// which one was looked for. The root itself must not be null. Later steps of a test build on the
// coins, attempts and offers left by earlier ones, so their order matters.
std::string TextAt(engine::Component* root, const std::string& path) {
  engine::Transform* t = root->transform()->Find(path);
  engine::TextLabel* label = t ? t->gameObject()->GetComponent<engine::TextLabel>() : nullptr;
  return label ? label->text : "<no label " + path + ">";
}

TEST_F(LevelRoadTest, AWonLevelReturnsToTheMenuOnTheNextLevelWithItsCoins) {
  const int coinsBefore = Coins();
  EXPECT_EQ(ui->MainMenuScreen()->levelText->text, "LEVEL 1");

  UI::PopUpLevelObjective* popup = TapPlay();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(TextAt(popup, "Panel/Ribbon/Title"), "LEVEL 1");
  EXPECT_EQ(board->transform()->position().x, 12.f);  // built, parked off-screen
  EXPECT_FALSE(game->IsLevelReady());
  // Opening the popup doesn't count as a start: the event is sent once its play button is used.
  EXPECT_EQ(Count("level_start"), 0);

  StartLevel(popup);
  EXPECT_EQ(Opened<UI::PopUpLevelObjective>(), nullptr);
  EXPECT_EQ(board->transform()->position().x, 0.f);
  EXPECT_TRUE(game->IsLevelReady());
  // The first level's tutorial step has the board: the bars make way for it.
  EXPECT_FALSE(Screen()->levelTopPanel->IsDisplayed());
  // Last gives a pointer into the recorded events, newest match first, so its fields are read here
  // before further play records more.
  const auto* start = Last("level_start");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(IntOf(start, "level"), 1);
  EXPECT_EQ(TextOf(start, "level_name"), "Level_1_tuto");
  EXPECT_EQ(TextOf(start, "level_hash"), game->CurrentLevelHash());

  // The board's coins reach the top bar one by one.
  for (int i = 0; i < 12; ++i) Screen()->levelTopPanel->AddCoin();
  // The balance grows as soon as the coins are added, with no frame in between; the menu's label
  // catches up much later.
  EXPECT_EQ(Coins(), coinsBefore + 12);

  // With no move left there is no bonus: the coins won are these twelve.
  board->AddMove(-board->MovesLeft());
  ASSERT_TRUE(engine::Console::Execute("CompleteLevel").ok);
  RunSeconds(0.4f);
  EXPECT_TRUE(Screen()->WellDoneRoot->gameObject()->activeSelf());
  EXPECT_FALSE(Screen()->settingsButton->enabled());
  // With the 0.4 s before it this makes 4.4 s after the win, well past the banner and the blur, so
  // the order of those two isn't tested here.
  RunSeconds(4.f);  // the banner, then the panel's blur comes in
  UI::LevelCompletePanel* win = Screen()->levelCompletePanel.Get();
  ASSERT_TRUE(win->IsDisplayed());
  EXPECT_EQ(win->levelCompleteText->text, "Level 1\nComplete!");
  EXPECT_TRUE(Screen()->settingsButton->enabled());
  EXPECT_FALSE(Screen()->levelTopPanel->IsDisplayed());  // the blur hides the bars
  EXPECT_EQ(game->Save()->LevelIndex, 2);
  EXPECT_TRUE(win->continueButton->interactable());
  const auto* end = Last("level_end");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(IntOf(end, "level"), 1);
  EXPECT_EQ(IntOf(end, "success"), 1);
  // No loss came before, so the count is still at its first value.
  EXPECT_EQ(IntOf(end, "attempts"), 1);
  EXPECT_EQ(IntOf(Last("earn_virtual_currency"), "value"), 12);
  EXPECT_EQ(TextOf(Last("earn_virtual_currency"), "item_name"), "LevelComplete");

  Tap(win->continueButton.Get());
  RunSeconds(0.6f);
  UI::MainMenuScreen* menu = ui->MainMenuScreen();
  ASSERT_TRUE(menu->gameObject()->activeSelf());
  EXPECT_FALSE(Screen()->gameObject()->activeSelf());
  EXPECT_EQ(menu->levelText->text, "LEVEL 2");
  // The menu opens with the old balance and blocks input while the twelve coins are counted in, so
  // a tap during this time would be lost.
  EXPECT_EQ(menu->CoinPanel->CoinText->text, std::to_string(coinsBefore));  // before the report
  EXPECT_TRUE(game->BlockInputs());
  RunSeconds(3.f);
  EXPECT_EQ(menu->CoinPanel->CoinText->text, std::to_string(coinsBefore + 12));
  EXPECT_FALSE(game->BlockInputs());

  // Quitting saves the new level, the coins and the attempts.
  engine::Application::Quit();
  // Read from the file before the game starts again, so these values come from the quit and not
  // from the second run.
  std::optional<Save> saved = JsonUtils::LoadJson<Save>(game->SaveFile);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->LevelIndex, 2);
  EXPECT_EQ(saved->Coins, coinsBefore + 12);
  EXPECT_EQ(saved->Attempts, 1);
  Restart();
  game = StartGame();
  EXPECT_EQ(game->Save()->LevelIndex, 2);
  // The controller is fetched again because this test replaces game after the restart but not the
  // fixture's ui.
  EXPECT_EQ(UIController::Instance()->MainMenuScreen()->levelText->text, "LEVEL 2");
}

TEST_F(LevelRoadTest, ALossSellsMovesForCoinsAndGivingUpRestartsTheLevel) {
  // Pays for the first offer at 100 and leaves 50, too little for the second at 200.
  game->Save()->Coins = 150;
  StartLevel(TapPlay());
  const int moves = board->MovesLeft();

  ASSERT_TRUE(engine::Console::Execute("FailLevel").ok);
  RunSeconds(0.5f);
  UI::LevelFailedPanel* fail = Screen()->levelFailedPanel.Get();
  ASSERT_TRUE(fail->IsDisplayed());
  EXPECT_EQ(fail->AddMoveText->text, "Add 5 moves");
  EXPECT_EQ(fail->ContinuePriceText->text, "100");
  EXPECT_EQ(fail->CoinPanel->CoinText->text, "150");
  // The loss raises the attempts from 1 to 2 when it happens, whether or not the player buys more
  // moves.
  EXPECT_EQ(game->Save()->Attempts, 2);
  EXPECT_FALSE(board->IsPlaying());

  Tap(fail->continueButton.Get());
  // The purchase is complete within the tap's own frame: 150 - 100 = 50 coins, five more moves and
  // play resumed. The top bar needs the wait below to return.
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(board->MovesLeft(), moves + 5);
  EXPECT_TRUE(board->IsPlaying());
  EXPECT_FALSE(fail->IsDisplayed());
  const auto* bought = Last("more_moves");
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(IntOf(bought, "index"), 1);
  EXPECT_EQ(TextOf(Last("spend_virtual_currency"), "item_name"), "Retry1");
  RunSeconds(0.5f);
  EXPECT_TRUE(Screen()->levelTopPanel->IsDisplayed());

  // The second offer costs more than the balance: the button refuses.
  ASSERT_TRUE(engine::Console::Execute("FailLevel").ok);
  RunSeconds(0.5f);
  EXPECT_EQ(fail->AddMoveText->text, "Add 10 moves");
  EXPECT_EQ(fail->ContinuePriceText->text, "200");
  EXPECT_FALSE(fail->continueButton->interactable());
  // A tap wouldn't get through the disabled button, so the handler is called directly to show that
  // it checks the balance too.
  fail->Continue();
  EXPECT_EQ(Coins(), 50);
  EXPECT_TRUE(fail->IsDisplayed());

  // Giving up ends the attempt and opens the level again behind the pre-level popup.
  const int ends = Count("level_end");
  const int gains = Count("earn_virtual_currency");
  Tap(fail->closeButton.Get());
  EXPECT_EQ(Count("level_end"), ends + 1);
  EXPECT_EQ(IntOf(Last("level_end"), "success"), 0);
  EXPECT_EQ(Count("earn_virtual_currency"), gains);  // no coins recorded for a failure
  RunSeconds(0.8f);
  UI::PopUpLevelObjective* retry = Opened<UI::PopUpLevelObjective>();
  ASSERT_NE(retry, nullptr);
  EXPECT_EQ(TextAt(retry, "Panel/PlayButton/Label"), "RETRY");
  EXPECT_TRUE(ButtonAt(retry, "Panel/CloseButton")->gameObject()->activeSelf());
  // The level has been built again and waits off-screen, as it did behind the first popup.
  EXPECT_EQ(board->transform()->position().x, 12.f);

  // The offers start again at the first price.
  StartLevel(retry);
  ASSERT_TRUE(engine::Console::Execute("FailLevel").ok);
  RunSeconds(0.5f);
  EXPECT_EQ(fail->ContinuePriceText->text, "100");
}

// Two offers can be bought in one load of a level; a third loss ends the attempt with no offer,
// even with coins to spare.
TEST_F(LevelRoadTest, TheThirdLossOfOneLoadReloadsAtOnce) {
  game->Save()->Coins = 1000;
  StartLevel(TapPlay());
  UI::LevelFailedPanel* fail = Screen()->levelFailedPanel.Get();
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(engine::Console::Execute("FailLevel").ok);
    RunSeconds(0.5f);
    ASSERT_TRUE(fail->IsDisplayed());
    Tap(fail->continueButton.Get());
    RunSeconds(0.5f);
  }
  // 1000 - 100 - 200 = 700, so the balance isn't what stops a third offer.
  EXPECT_EQ(Coins(), 700);
  const int ends = Count("level_end");
  ASSERT_TRUE(engine::Console::Execute("FailLevel").ok);
  // The event is already there when the command returns, with no panel to close first.
  EXPECT_EQ(Count("level_end"), ends + 1);
  RunSeconds(0.8f);
  EXPECT_FALSE(fail->IsDisplayed());
  EXPECT_NE(Opened<UI::PopUpLevelObjective>(), nullptr);
  // The reload clears the board's own count of losses, which is why the offers start over, while
  // the saved attempts go on: 1 + 3 losses = 4.
  EXPECT_EQ(board->FailCount, 0);
  EXPECT_EQ(game->Save()->Attempts, 4);
}

// The retry popup's close button is the way out to the menu. Leaving must drop the level and clear
// the failure and the blur, or they would carry over into the next level opened from there.
TEST_F(LevelRoadTest, LeavingAfterAFailureGoesBackToTheMenu) {
  StartLevel(TapPlay());
  ASSERT_TRUE(engine::Console::Execute("FailLevel").ok);
  RunSeconds(0.5f);
  Tap(Screen()->levelFailedPanel->closeButton.Get());
  RunSeconds(0.8f);
  UI::PopUpLevelObjective* retry = Opened<UI::PopUpLevelObjective>();
  ASSERT_NE(retry, nullptr);
  Tap(ButtonAt(retry, "Panel/CloseButton"));
  RunSeconds(0.8f);
  EXPECT_EQ(Opened<UI::PopUpLevelObjective>(), nullptr);
  EXPECT_TRUE(ui->MainMenuScreen()->gameObject()->activeSelf());
  EXPECT_EQ(board->Level(), nullptr);
  EXPECT_FALSE(board->IsLevelFailed);
  EXPECT_FALSE(game->BlurEnabled);
}

TEST_F(LevelRoadTest, TheSettingsButtonsOpenTheSettingsPopupWithoutFail) {
  Tap(ButtonAt(ui->MainMenuScreen(), "SettingsButton"));
  RunSeconds(0.5f);
  UI::PopUpSettings* settings = Opened<UI::PopUpSettings>();
  ASSERT_NE(settings, nullptr);
  // Both buttons open the same popup type; its mode tells the menu's from the level's.
  EXPECT_TRUE(settings->MenuMode());
  Tap(ButtonAt(settings, "Panel/CloseButton"));
  RunSeconds(0.6f);
  // The popup must be gone before play is tapped below, so the wait covers its closing.
  EXPECT_FALSE(UIController::IsPopupOpened());

  // A level without a tutorial step, which would take the top bar and its button away.
  game->Save()->LevelIndex = 3;
  StartLevel(TapPlay());
  Tap(Screen()->settingsButton.Get());
  RunSeconds(0.5f);
  // Looked up again, as the pointer from the menu belongs to a popup that has been closed.
  settings = Opened<UI::PopUpSettings>();
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->MenuMode());
}

}  // namespace
