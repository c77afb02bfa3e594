// A completed quest's reward screen: its texts and rows, the claim from confirmed reports, the
// taps that send the rewards to the menu, the claim left over from the last run, and the chest
// tooltip of the quest bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelRoadSupport.h"
#include "engine/Log.h"
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "frame/JsonUtils.h"
#include "frame/QuestManager.h"
#include "gameplay/Objectives/ItemObjectiveReport.h"
#include "ui/ChestTooltip.h"
#include "ui/CoinPanel.h"
#include "ui/QuestRewardDisplay.h"
#include "ui/QuestRewardScreen.h"
#include "ui/QuestRoadHUD.h"
#include "ui/UISmartLayout.h"
#include "ui/UITool.h"

using TileItem = Grid::Level::Cell::TileItem;
using Quests::RewardItem;

namespace {

// Follows quest rewards from plain values to the running menu. The first tests need no scene: they
// check texts, row splits and display records directly. The fixture tests place a quest in the
// save a chosen number of pieces short of its goal, report pieces, and let the loading menu
// confirm them and claim the quest. The claim changes the save at once, while the screen and its
// flights only present it and block inputs until they end. The last test writes its save file
// before the game starts, so that the claim happens during start-up.
TEST(QuestRewardTexts, AmountsAndDurationsReadInFull) {
  struct Case {
    int amount, minutes;
    const char* text;
  };
  // Below an hour only minutes are given, and a remainder of zero is dropped. Hours are not folded
  // into days: 1530 minutes are 25 hours and 30 minutes, hence 25h30.
  const Case cases[] = {{2, 0, "x2"},   {0, 30, "30min"}, {0, 60, "1h"},   {0, 90, "1h30"},
                        {0, 150, "2h30"}, {0, 1440, "24h"}, {0, 1530, "25h30"}};
  for (const Case& c : cases) {
    EXPECT_EQ(UI::QuestRewardDisplay::GetText(UI::QuestRewardDisplayData(nullptr, c.amount, c.minutes, false, false)),
              c.text)
        << c.minutes;
  }
}

TEST(QuestRewardTexts, RewardsAreLaidOutInRowsOfThreeTheFirstOneShorter) {
  // Indexed by reward count; entry 9 is a placeholder that the loop skips, checked on its own
  // below. A lone reward in a row is avoided: 4 splits into 2 and 2 rather than 1 and 3, and 7
  // into 2, 3 and 2.
  const std::vector<std::vector<int>> rows = {{}, {1}, {2}, {3}, {2, 2}, {2, 3}, {3, 3}, {2, 3, 2}, {2, 3, 3}, {}, {2, 3, 3, 2}};
  for (int count = 0; count <= 10; ++count) {
    if (count == 9) continue;
    EXPECT_EQ(UI::UISmartLayout::Rows(count, 3), rows[static_cast<std::size_t>(count)]) << count;
  }
  EXPECT_EQ(UI::UISmartLayout::Rows(9, 3), (std::vector<int>{3, 3, 3}));
  // A row width of zero gives no rows.
  EXPECT_TRUE(UI::UISmartLayout::Rows(4, 0).empty());
}

TEST(QuestRewardTexts, EachRewardGivesOneDisplayRecord) {
  const Quests::Quest quest(TileItem::Blue, 10,
                            std::vector<Quests::Reward>{Quests::Reward::AmountReward(RewardItem::SoftCurrency, 50),
                                                        Quests::Reward::TimeReward(RewardItem::DiscoBall, 30)});
  const std::vector<UI::QuestRewardDisplayData> data = quest.GetQuestRewardDisplayData();
  // The records keep the order of the rewards, and each has either an amount or minutes, with the
  // other at zero.
  ASSERT_EQ(data.size(), 2u);
  EXPECT_EQ(data[0].amount, 50);
  EXPECT_EQ(data[0].minutes, 0);
  EXPECT_TRUE(data[0].isCurrency);
  EXPECT_EQ(data[1].amount, 0);
  EXPECT_EQ(data[1].minutes, 30);
  EXPECT_FALSE(data[1].isCurrency);
}

class QuestRewardTest : public uitest::LevelRoadTest {
 protected:
  UI::MainMenuScreen* Menu() { return ui->MainMenuScreen(); }
  UI::QuestRewardScreen* Screen() { return Menu()->QuestRewardScreen.Get(); }
  QuestManager* Quests() { return game->QuestManager.Get(); }
  bool ScreenShown() { return Screen()->transform()->Find("Body")->gameObject()->activeSelf(); }
  // Searches the hierarchy anew on every call, so displays that have been destroyed drop out of
  // the result.
  std::vector<UI::QuestRewardDisplay*> Displays() {
    return Screen()->transform()->Find("Body/Rewards")->gameObject()->GetComponentsInChildren<UI::QuestRewardDisplay>();
  }
  // The quest at `index`, `missing` pieces short of its goal.
  const Quests::Quest* NearlyDone(int index, int missing) {
    game->Save()->LevelIndex = 6;
    game->Save()->CurrentQuestIndex = index;
    // The level and quest index must be in the save before the reset, and the quest is fetched
    // after it.
    Quests()->ResetQuests();
    const Quests::Quest* quest = Quests()->CurrentQuest();
    // With a goal of 30 and 2 missing, the saved count is 28; with 0 missing the goal is already
    // reached.
    game->Save()->CurrentQuestObjectiveCount = quest->Objective.Amount - missing;
    return quest;
  }
  void ReportPieces(TileItem item, int count) {
    // The report lives only for the length of this call.
    Objectives::ItemObjectiveReport report(count, item);
    Quests()->Report(&report);
  }
};

TEST_F(QuestRewardTest, AQuestCompletedInALevelIsShownCollectedAndItsRewardsFlyToTheMenu) {
  // The third looping quest of three rewards: 200 coins, a rocket and a shuffle.
  const Quests::Quest* quest = NearlyDone(9, 2);
  ASSERT_EQ(quest->Rewards.size(), 3u);
  const int balance = Coins();
  // Copied before the claim, with four zeros standing in when the save has no boosts yet.
  const std::vector<int> boosts = game->Save()->Boosts.value_or(std::vector<int>(4, 0));
  ReportPieces(quest->Objective.Item, 2);
  // Back in the menu, its report confirms the pieces and claims the quest.
  Menu()->Load();
  RunSeconds(1.6f);
  // The index, coins and boosts have all changed before any tap on the screen, so the flights
  // later add nothing to the save.
  EXPECT_EQ(game->Save()->CurrentQuestIndex, 10);
  EXPECT_EQ(Coins(), balance + 200);
  EXPECT_EQ((*game->Save()->Boosts)[2], boosts[2] + 1);
  EXPECT_EQ((*game->Save()->Boosts)[3], boosts[3] + 1);
  EXPECT_EQ(JsonUtils::LoadJson<::Save>("save.json")->CurrentQuestIndex, 10) << "saved";
  const auto* gain = Last(AnalyticsService::EVENT_EARN_VIRTUAL_CURRENCY);
  EXPECT_EQ(TextOf(gain, AnalyticsService::PARAMETER_ITEM_NAME), "Quest");

  ASSERT_TRUE(ScreenShown());
  ASSERT_TRUE(Screen()->Clickable());
  const std::vector<UI::QuestRewardDisplay*> displays = Displays();
  ASSERT_EQ(displays.size(), 3u);
  EXPECT_EQ(displays[0]->transform()->Find("Currency")->gameObject()->GetComponent<engine::TextLabel>()->text, "200");
  // One row of three.
  EXPECT_EQ(displays[0]->transform()->parent(), displays[2]->transform()->parent());

  // A tap anywhere sends them off; the bar shows the next quest at once.
  Tap(Screen()->transform()->Find("Body")->gameObject()->GetComponent<engine::Button>());
  // The first tap uses up the click, and inputs stay blocked until the flights are over.
  EXPECT_FALSE(Screen()->Clickable());
  EXPECT_TRUE(game->BlockInputs());
  const Quests::Quest* next = Quests()->CurrentQuest();
  EXPECT_EQ(Menu()->QuestRoadHUD->transform()->Find("Bar/Count")->gameObject()->GetComponent<engine::TextLabel>()->text,
            "0/" + std::to_string(next->Objective.Amount));
  RunSeconds(4.f);
  EXPECT_FALSE(ScreenShown());
  EXPECT_FALSE(game->BlockInputs());
  // The panel has caught up with the balance that was credited at the claim.
  EXPECT_EQ(Menu()->CoinPanel->CoinText->text, UI::UITool::GetCurrencyFormatString(Coins()));
  EXPECT_TRUE(Displays().empty()) << "the displays left with their flights";
  // A second tap does nothing.
  Screen()->Close();
  EXPECT_FALSE(game->BlockInputs());
}

TEST_F(QuestRewardTest, ATapBeforeTheRewardsAreShownDoesNothing) {
  NearlyDone(0, 0);
  Quests()->ClaimQuestReward();
  ASSERT_TRUE(ScreenShown());
  // The body is visible at once but not yet clickable, so closing here must not start the flights
  // or block inputs.
  Screen()->Close();
  EXPECT_FALSE(game->BlockInputs());
  RunSeconds(0.35f);
  EXPECT_TRUE(Screen()->Clickable());
  EXPECT_EQ(Displays().size(), 1u);
}

TEST_F(QuestRewardTest, TheChestTooltipListsTheRewardsAndAPressClosesIt) {
  // Thirty pieces short, so loading the menu does not complete the quest and its chest stays on
  // the bar.
  NearlyDone(9, 30);
  Menu()->Load();
  RunSeconds(0.1f);
  Tap(Menu()->QuestRoadHUD->transform()->Find("Reward/ChestInfo")->gameObject()->GetComponent<engine::Button>());
  RunSeconds(0.3f);
  std::vector<UI::ChestTooltip*> tooltips = engine::FindObjectsOfType<UI::ChestTooltip>();
  ASSERT_EQ(tooltips.size(), 1u);
  // The reference turns false once the tooltip is destroyed, which the last check relies on; a raw
  // pointer would dangle.
  engine::Ref<UI::ChestTooltip> tooltip(tooltips.front());
  EXPECT_EQ(tooltip->gameObject()->GetComponentsInChildren<UI::QuestRewardDisplay>().size(), 3u);
  EXPECT_EQ(tooltip->gameObject()->GetComponentInChildren<engine::GridLayoutGroup>()->constraintCount, 3);
  // Kept on the screen.
  std::array<engine::Vector3, 4> corners;
  static_cast<engine::RectTransform*>(tooltip->transform()->Find("Visual/Container"))->GetWorldCorners(corners);
  EXPECT_LE(corners[2].x, static_cast<float>(engine::Screen::width()) + 1.f);
  // A press near the corner of the screen, followed by two frames for the tooltip to go.
  input.Tap({20.f, 20.f});
  engine::Application::RunFrames(2);
  EXPECT_FALSE(tooltip);
}

TEST_F(QuestRewardTest, TheUnlockLevelComesFromTheFeatureTable) {
  game->ApparitionValues()->QuestEnableLevel = 8;
  game->Save()->LevelIndex = 7;
  Quests()->ResetQuests();
  // Level 7 is below the unlock level of 8, so there is no quest and reported pieces are not kept.
  EXPECT_EQ(Quests()->CurrentQuest(), nullptr);
  ReportPieces(TileItem::Blue, 5);
  EXPECT_EQ(Quests()->ReportCount(), 0);
  // The unlock level itself counts as unlocked, and the quest appears without another reset.
  game->Save()->LevelIndex = 8;
  EXPECT_NE(Quests()->CurrentQuest(), nullptr);
}

// Starts from the plain scene fixture, as the test has to write the save file before it calls
// StartGame.
class QuestLeftClaimedTest : public frametest::GameSceneTest {};

TEST_F(QuestLeftClaimedTest, AGoalReachedInTheLastRunIsClaimedOnceTheMenuIsUp) {
  // A run that confirmed the first quest's goal and ended before claiming it.
  ::Save save;
  save.FirstLaunch = true;
  save.LevelIndex = 6;
  // Enough for the first quest's goal, while the quest index is left at its default.
  save.CurrentQuestObjectiveCount = 30;
  save.Coins = 10;
  ASSERT_TRUE(JsonUtils::SaveJson(save, "save.json", false, false));
  // Opened before the game starts, so that errors logged during start-up are captured too.
  engine::LogCapture log;
  GameManager* game = StartGame();
  engine::Application::RunFrames(5);
  EXPECT_EQ(game->Save()->CurrentQuestIndex, 1);
  // The 10 saved coins plus the first quest's 50, credited once.
  EXPECT_EQ(game->Save()->Coins, 60);
  UI::QuestRewardScreen* screen = UIController::Instance()->MainMenuScreen()->QuestRewardScreen.Get();
  EXPECT_TRUE(screen->transform()->Find("Body")->gameObject()->activeSelf());
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

}  // namespace
