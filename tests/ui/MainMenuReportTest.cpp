// The main menu's report after a level: the coins won fly into the counter, the quest items into
// the quest bar; a tap speeds the flights up. And the quest bar itself.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LevelRoadSupport.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/TextLabel.h"
#include "frame/QuestManager.h"
#include "ui/CoinPanel.h"
#include "ui/CustomGUI.h"
#include "ui/QuestRewardDisplay.h"
#include "ui/QuestRewardScreen.h"
#include "ui/QuestRoadHUD.h"

namespace {

class MainMenuReportTest : public uitest::LevelRoadTest {
 protected:
  UI::MainMenuScreen* Menu() { return ui->MainMenuScreen(); }
  std::string CounterText() { return Menu()->CoinPanel->CoinText->text; }
  // The report as after a level that won `coins` and collected `items` quest items.
  void Report(int coins, int items) {
    ASSERT_TRUE(engine::Console::Execute("SimulateReport " + std::to_string(items) + " " + std::to_string(coins)).ok);
    RunSeconds(0.55f);
  }
  // Every text the counter shows until `seconds` have passed.
  std::vector<std::string> CounterTexts(float seconds) {
    std::vector<std::string> seen{CounterText()};
    const float end = engine::Time::time() + seconds;
    while (engine::Time::time() < end) {
      engine::Application::Step();
      if (CounterText() != seen.back()) seen.push_back(CounterText());
    }
    return seen;
  }
  static std::string TextAt(engine::Component* root, const std::string& path) {
    return root->transform()->Find(path)->gameObject()->GetComponent<engine::TextLabel>()->text;
  }
  QuestManager* Quests() { return game->QuestManager.Get(); }
};

TEST_F(MainMenuReportTest, CoinsWonAreCutIntoFlyingChunks) {
  using UI::MainMenuScreen;
  EXPECT_EQ(MainMenuScreen::CoinChunks(12), (std::vector<int>{5, 5, 2}));
  EXPECT_EQ(MainMenuScreen::CoinChunks(10), (std::vector<int>{5, 5}));
  EXPECT_EQ(MainMenuScreen::CoinChunks(3), (std::vector<int>{3}));
  EXPECT_EQ(MainMenuScreen::CoinChunks(100), std::vector<int>(20, 5));
  std::vector<int> above(10, 10);
  above.push_back(1);
  EXPECT_EQ(MainMenuScreen::CoinChunks(101), above);
  EXPECT_TRUE(MainMenuScreen::CoinChunks(0).empty());
  EXPECT_TRUE(MainMenuScreen::CoinChunks(-4).empty());
}

TEST_F(MainMenuReportTest, TheCounterCountsUpAsEachCoinLands) {
  const int balance = Coins();
  Report(12, 0);
  EXPECT_TRUE(game->BlockInputs());
  EXPECT_EQ(CounterTexts(3.f),
            (std::vector<std::string>{std::to_string(balance), std::to_string(balance + 5), std::to_string(balance + 10),
                                      std::to_string(balance + 12)}));
  EXPECT_FALSE(game->BlockInputs());
  EXPECT_FALSE(UIController::Instance()->BlockClick());
}

TEST_F(MainMenuReportTest, NothingWonPlaysNoReport) {
  Report(0, 0);
  EXPECT_FALSE(game->BlockInputs());
  EXPECT_EQ(CounterText(), std::to_string(Coins()));
}

TEST_F(MainMenuReportTest, ATapSpeedsUpTheCoinsFlights) {
  const int balance = Coins();
  Report(100, 0);  // twenty coins: the last lands 2.05 s after the step begins
  RunSeconds(1.8f);
  EXPECT_NE(CounterText(), std::to_string(balance + 100));
  RunSeconds(2.f);

  Report(100, 0);
  RunSeconds(0.8f);
  input.Tap({20.f, 20.f});  // anywhere, even with the interface blocked
  RunSeconds(1.f);
  EXPECT_EQ(CounterText(), std::to_string(balance + 200));
}

TEST_F(MainMenuReportTest, QuestItemsFillTheBarAndAReachedGoalIsClaimed) {
  game->Save()->LevelIndex = 5;  // quests start here
  game->Save()->CurrentQuestObjectiveCount = 25;
  const Quests::Quest* quest = Quests()->CurrentQuest();
  ASSERT_NE(quest, nullptr);
  ASSERT_EQ(quest->Objective.Amount, 30);
  const int balance = Coins();
  Report(0, 30);
  ASSERT_TRUE(Menu()->QuestRoadHUD->gameObject()->activeSelf());
  RunSeconds(0.3f);  // every icon out, none landed yet
  EXPECT_EQ(Menu()->CoinAddText->text, "+30");
  int icons = 0;
  for (int i = 0; i < Menu()->CoinSpawn->childCount(); ++i) {
    icons += Menu()->CoinSpawn->GetChild(i)->gameObject()->GetComponent<UI::QuestRewardView>() != nullptr;
  }
  EXPECT_EQ(icons, 5);
  EXPECT_TRUE(game->BlockInputs());
  RunSeconds(1.2f);
  // Claimed: the first quest's 50 coins, and the bar shows the next quest.
  EXPECT_EQ(game->Save()->CurrentQuestIndex, 1);
  EXPECT_EQ(game->Save()->CurrentQuestObjectiveCount, 0);
  EXPECT_EQ(Coins(), balance + 50);
  EXPECT_FALSE(game->BlockInputs());
  // The reward screen is up; its tap shows the next quest on the bar.
  ASSERT_TRUE(Menu()->QuestRewardScreen->Clickable());
  Menu()->QuestRewardScreen->Close();
  EXPECT_EQ(TextAt(Menu()->QuestRoadHUD.Get(), "Bar/Count"), "0/45");
}

TEST_F(MainMenuReportTest, AFarGoalFillsTheBarWithAtMostFifteenIcons) {
  game->Save()->LevelIndex = 5;
  game->Save()->CurrentQuestIndex = 2;  // 60 yellow pieces
  Report(0, 20);
  RunSeconds(0.3f);
  int icons = 0;
  for (int i = 0; i < Menu()->CoinSpawn->childCount(); ++i) {
    icons += Menu()->CoinSpawn->GetChild(i)->gameObject()->GetComponent<UI::QuestRewardView>() != nullptr;
  }
  EXPECT_EQ(icons, 15);
  EXPECT_EQ(Quests()->ReportCount(), 0);  // confirmed into the save as the bar starts
  EXPECT_EQ(game->Save()->CurrentQuestObjectiveCount, 20);
  RunSeconds(1.5f);
  EXPECT_EQ(TextAt(Menu()->QuestRoadHUD.Get(), "Bar/Count"), "20/60");
  EXPECT_NEAR(Menu()->QuestRoadHUD->transform()->Find("Bar")->gameObject()->GetComponent<engine::Slider>()->value(),
              20.f / 60.f, 1e-4f);
  EXPECT_EQ(game->Save()->CurrentQuestIndex, 2);
  EXPECT_FALSE(game->BlockInputs());
}

TEST_F(MainMenuReportTest, TheQuestBarShowsTheRewardOrAChestAndTheWeeksTimer) {
  game->Save()->LevelIndex = 5;
  Menu()->Load();
  UI::QuestRoadHUD* hud = Menu()->QuestRoadHUD.Get();
  ASSERT_TRUE(hud->gameObject()->activeSelf());
  EXPECT_EQ(TextAt(hud, "Bar/Count"), "0/30");
  EXPECT_FALSE(hud->transform()->Find("Reward/ChestInfo")->gameObject()->activeSelf());
  EXPECT_EQ(TextAt(hud, "Reward/Currency"), "50");
  EXPECT_FALSE(hud->transform()->Find("Timer")->gameObject()->activeSelf());  // a looping chain

  // Two rewards: the chest.
  game->Save()->CurrentQuestIndex = 8;
  Quests()->ResetQuests();
  Menu()->Load();
  EXPECT_TRUE(hud->transform()->Find("Reward/ChestInfo")->gameObject()->activeSelf());

  // The weekly chain counts the week down, with seconds on its last day.
  Quests()->Looping = false;
  game->Save()->CurrentQuestIndex = 0;
  game->Save()->CurrentQuestStartTime = DateTime::Now().AddDays(-6).AddHours(-1);
  Quests()->ResetQuests();
  Menu()->Load();
  engine::Application::Step();
  EXPECT_TRUE(hud->transform()->Find("Timer")->gameObject()->activeSelf());
  EXPECT_EQ(TextAt(hud, "Timer"), "23h 00m 00s");
}

}  // namespace

namespace {

TEST_F(MainMenuReportTest, TheTitleSquashesAndSpringsBack) {
  UI::CustomGUI* title = Menu()->gameTitle.Get();
  ASSERT_NE(title, nullptr);
  // Its band-and-squash sways it a little on its own; the animation squashes it well past that.
  Menu()->TitleAnim();
  RunSeconds(0.2f);
  const float swaying = title->Squash();
  EXPECT_LT(std::abs(swaying), 0.2f);
  RunSeconds(0.26f);
  EXPECT_GT(title->Squash(), swaying + 0.3f);
  RunSeconds(1.5f);
  EXPECT_LT(std::abs(title->Squash()), 0.2f);
}

}  // namespace
