/*
 * Follows quest progress from reported pieces to the paid reward. Reports gather in a count that
 * is not yet saved, confirming moves it into the save, and claiming pays out, advances the quest
 * index and clears the progress. The tests change the save and the quest lists directly and then
 * call ResetQuests, so that the current quest is picked again. Further tests cover the weekly
 * mode, the shipped tables, the console commands and the access scripts have.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "GameSceneFixture.h"
#include "engine/Log.h"
#include "frame/CurrencyManager.h"
#include "frame/JsonUtils.h"
#include "frame/QuestManager.h"
#include "gameplay/Objectives/ItemObjectiveReport.h"
#include "gameplay/Objectives/SurfaceObjectiveReport.h"
#include "scenes/QuestTables.h"
#include "script/interpreter/Marshal.h"
#include "script/interpreter/Registry.h"
#include "script/interpreter/Script.h"

using frametest::GameSceneTest;
using Quests::Quest;
using Quests::Reward;
using Quests::RewardItem;
using TileItem = Grid::Level::Cell::TileItem;

namespace {

// The coin amount matters only to tests that check the payout, hence the default.
Quest Collect(TileItem item, int amount, int coins = 10) {
  return Quest(item, amount, Reward::AmountReward(RewardItem::SoftCurrency, coins));
}

class QuestTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    game = StartGame();
    ASSERT_TRUE(GameManager::IsInitialized);
    quests = game->QuestManager.Get();
    ASSERT_NE(quests, nullptr);
    save = game->Save();
    // Quests start at level 5, so the fixture stands exactly on that limit.
    save->LevelIndex = 5;
    quests->Looping = true;
    quests->StartingQuests = {Collect(TileItem::Blue, 10, 40)};
    quests->LoopingQuests = {Collect(TileItem::Green, 20), Collect(TileItem::Pink, 30)};
    // Needed after the lists are replaced, so that the current quest comes from the new ones: Blue
    // 10 at index 0, then Green 20 and Pink 30.
    quests->ResetQuests();
  }
  // The report lives on the stack and is passed by address, so it is valid only during the call.
  void ReportPieces(TileItem item, int count) {
    Objectives::ItemObjectiveReport report(count, item);
    quests->Report(&report);
  }
  // Gives -1 when there is no quest, a value no goal here uses.
  int CurrentGoal() {
    const Quest* quest = quests->CurrentQuest();
    return quest ? quest->Objective.Amount : -1;
  }
  // Reads the file and not the live object, so a test can tell a written change from one made only
  // in memory.
  std::optional<Save> SavedFile() { return JsonUtils::LoadJson<Save>(game->SaveFile); }

  GameManager* game = nullptr;
  QuestManager* quests = nullptr;
  Save* save = nullptr;
};

}  // namespace

TEST_F(QuestTest, BelowTheUnlockLevelThereIsNoQuestAndReportsAreIgnored) {
  save->LevelIndex = 4;
  EXPECT_EQ(quests->CurrentQuest(), nullptr);
  ReportPieces(TileItem::Blue, 3);
  // Reports made too early are dropped, not held back until quests unlock.
  EXPECT_EQ(quests->ReportCount(), 0);
  // No reset follows: raising the level is enough for the quest to appear.
  save->LevelIndex = 5;
  ASSERT_NE(quests->CurrentQuest(), nullptr);
  EXPECT_EQ(quests->CurrentQuest()->Objective.Item, TileItem::Blue);
}

TEST_F(QuestTest, LoopingModePlaysTheStartingQuestsOnceThenRepeatsTheLoop) {
  quests->StartingQuests = {Collect(TileItem::Blue, 1), Collect(TileItem::Blue, 2)};
  quests->LoopingQuests = {Collect(TileItem::Green, 3), Collect(TileItem::Green, 4), Collect(TileItem::Green, 5)};
  // The first two indexes take the starting quests, and from 2 on the position is (index - 2) % 3
  // in the loop. Index 5 gives 0, the goal of 3 again, and index 6 gives 1, the goal of 4.
  const int expected[] = {1, 2, 3, 4, 5, 3, 4};
  for (int index = 0; index < 7; ++index) {
    save->CurrentQuestIndex = index;
    quests->ResetQuests();
    EXPECT_EQ(CurrentGoal(), expected[index]) << index;
  }
  // Past the starting quests with no looping quest left (a script emptied the list): no quest,
  // said once, and the board's reports are ignored.
  engine::LogCapture log;
  quests->LoopingQuests.clear();
  quests->ResetQuests();
  EXPECT_EQ(quests->CurrentQuest(), nullptr);
  // Asked twice on purpose, because the message must not be repeated with each call.
  EXPECT_EQ(quests->CurrentQuest(), nullptr);
  EXPECT_EQ(log.Count("QuestManager has no looping quests"), 1);
  ReportPieces(TileItem::Green, 3);
  EXPECT_EQ(quests->ReportCount(), 0);
  save->CurrentQuestIndex = 1;
  quests->ResetQuests();
  EXPECT_EQ(CurrentGoal(), 2) << "the starting quests still play";
}

TEST_F(QuestTest, OnlyPiecesOfTheQuestKindCount) {
  ReportPieces(TileItem::Blue, 1);
  ReportPieces(TileItem::Green, 5);
  // A report of another type also carries a count, and its 4 would show in the total if only the
  // number were read.
  Objectives::SurfaceObjectiveReport surface(4, Grid::Level::Cell::SurfaceGPE::Under1);
  quests->Report(&surface);
  quests->Report(nullptr);
  ReportPieces(TileItem::Blue, 3);  // a visual carrying three
  // One and three Blue pieces. The Green ones, the surface report and the null report add nothing.
  EXPECT_EQ(quests->ReportCount(), 4);
}

TEST_F(QuestTest, AConfirmedGoalIsClaimedAndTheNextQuestStartsFromZero) {
  // Together with the seven pieces below this makes 15 against a goal of 10, so the goal is passed
  // and not just met.
  save->CurrentQuestObjectiveCount = 8;
  const int coins = save->Coins;
  for (int i = 0; i < 7; ++i) ReportPieces(TileItem::Blue, 1);
  quests->ConfirmReport();
  EXPECT_EQ(save->CurrentQuestObjectiveCount, 15);
  // Confirming empties the pending count, or the same pieces would be added again next time.
  EXPECT_EQ(quests->ReportCount(), 0);
  EXPECT_EQ(SavedFile()->CurrentQuestObjectiveCount, 15);

  quests->ClaimQuestReward();
  EXPECT_EQ(save->Coins, coins + 40);
  EXPECT_EQ(save->CurrentQuestIndex, 1);
  // The five pieces beyond the goal are not carried over to the next quest.
  EXPECT_EQ(save->CurrentQuestObjectiveCount, 0);
  // The next quest is current at once, without a reset by the caller.
  EXPECT_EQ(CurrentGoal(), 20);
  std::optional<Save> saved = SavedFile();
  EXPECT_EQ(saved->CurrentQuestIndex, 1);
  EXPECT_EQ(saved->Coins, coins + 40);
}

TEST_F(QuestTest, ALostTryCountsNothingOfWhatCameBeforeTheFailure) {
  ReportPieces(TileItem::Blue, 4);
  // The four pieces reported so far are thrown away, so the later confirm saves only the two that
  // follow.
  quests->DiscardReport();
  ReportPieces(TileItem::Blue, 2);
  quests->ConfirmReport();
  EXPECT_EQ(save->CurrentQuestObjectiveCount, 2);
}

TEST_F(QuestTest, AGoalReachedBeforeTheAppEndedIsClaimedAtTheNextStart) {
  // The state left behind when the app ends after the confirm but before the claim: the goal of 10
  // is reached in the save, yet the index has not moved.
  save->CurrentQuestObjectiveCount = 10;
  quests->Init();
  EXPECT_EQ(save->CurrentQuestIndex, 1);
  EXPECT_EQ(save->CurrentQuestObjectiveCount, 0);
  quests->Init();  // below the goal: nothing more
  EXPECT_EQ(save->CurrentQuestIndex, 1);
}

TEST_F(QuestTest, RewardsGrantWhatTheyNameAndRecordTheGains) {
  // Stock and boosts start from known zeros, and events recorded during start-up are removed, so
  // that what follows comes from these rewards alone.
  save->Coins = 0;
  save->PowerUpsInventory = std::vector<int>{0, 0, 0};
  save->PowerUpsInventoryTime = std::vector<DateTime>(3, DateTime::MinValue());
  save->Boosts = std::vector<int>{0, 0, 0, 0};
  analytics->events.clear();
  const Reward rewards[] = {Reward::AmountReward(RewardItem::SoftCurrency, 75),
                            Reward::AmountReward(RewardItem::Bomb, 2),
                            Reward::AmountReward(RewardItem::Firework, 1),
                            Reward::TimeReward(RewardItem::DiscoBall, 30),
                            Reward::AmountReward(RewardItem::LaserPistol, 2),
                            Reward::TimeReward(RewardItem::Shuffle, 1)};
  for (const Reward& reward : rewards) reward.Collect("Quest");

  EXPECT_EQ(save->Coins, 75);
  // The timed DiscoBall does not count as a piece in stock. It sets an end time in the third slot
  // of the parallel list instead, thirty minutes from now.
  EXPECT_EQ(*save->PowerUpsInventory, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ((*save->PowerUpsInventoryTime)[2], DateTime::UtcNow().AddMinutes(30));
  // A boost is counted even when its reward is a timed one: Shuffle with 1 adds one to the last
  // slot, just as LaserPistol with 2 adds two to the second.
  EXPECT_EQ(*save->Boosts, (std::vector<int>{0, 2, 0, 1}));

  std::vector<std::string> gains;
  for (const auto& e : analytics->events) {
    if (e.name != AnalyticsService::EVENT_EARN_VIRTUAL_CURRENCY) continue;
    gains.push_back(std::get<std::string>(e.Find(AnalyticsService::PARAMETER_VIRTUAL_CURRENCY_NAME)->value) + "/" +
                    std::get<std::string>(e.Find(AnalyticsService::PARAMETER_ITEM_NAME)->value));
  }
  // Six rewards give five events, since the timed DiscoBall records none under this name. The
  // second half of each text is the source passed to Collect.
  EXPECT_EQ(gains, (std::vector<std::string>{"SoftCurrency/Quest", "Bomb/Quest", "Firework/Quest",
                                             "LaserPistol/Quest", "Shuffle/Quest"}));
}

TEST_F(QuestTest, RecordsAreMadeByExactNames) {
  EXPECT_EQ(Reward::AmountReward("Bomb", 2).GetPUItem(), TileItem::BombPU);
  EXPECT_EQ(Reward::TimeReward("Rocket", 5).GetBoostName(), BoostName::Rocket);
  // Coins are not a power-up, which is an empty result and not an error. A misspelt name, by
  // contrast, throws.
  EXPECT_EQ(Reward::AmountReward("SoftCurrency", 5).GetPUItem(), std::nullopt);
  EXPECT_THROW(Reward::AmountReward("bomb", 2), std::invalid_argument);
  EXPECT_EQ(Quest("Blue", 10, Reward()).Objective.Item, TileItem::Blue);
  EXPECT_THROW(Quest("blue", 10, Reward()), std::invalid_argument);
  // A quest must have at least one reward, so an empty list is refused on construction.
  EXPECT_THROW(Quest(TileItem::Blue, 10, std::vector<Reward>{}), std::invalid_argument);
}

TEST_F(QuestTest, TrackingListsTheRewardsInOrderWithTimesInSeconds) {
  Quest quest(TileItem::Pink, 60, {Reward::AmountReward(RewardItem::SoftCurrency, 100),
                                   Reward::TimeReward(RewardItem::Bomb, 30)});
  AnalyticsParameters parameters;
  quest.AddTracking(parameters);
  auto text = [&](const char* key) { return AnalyticsParameters::Text(*parameters.Find(key)); };
  EXPECT_EQ(text("goal_type"), "Pink");
  EXPECT_EQ(text("goal_amount"), "60");
  EXPECT_EQ(text("quest_gains"), "SoftCurrency;Bomb");
  // The three lists run in parallel, separated by semicolons. Amounts stay as they are, while a
  // duration in minutes is turned into seconds: 30 * 60 = 1800.
  EXPECT_EQ(text("quest_gains_amounts"), "100;1800");
  EXPECT_EQ(text("quest_gains_mode"), "Amount;Duration");
}

TEST_F(QuestTest, TheWeekStartsAtMidnightOfTheMostRecentStartDay) {
  quests->Looping = false;
  quests->StartDay = Quests::DayOfWeek::Monday;
  struct Case {
    DateTime nowUtc;
    DateTime expectedStartLocal;
  };
  // Sunday 27 and Monday 28 December 2026, local time one hour ahead of UTC.
  const Case cases[] = {{DateTime(2026, 12, 27, 15, 0, 0, DateTimeKind::Utc), DateTime(2026, 12, 21)},
                        {DateTime(2026, 12, 28, 9, 0, 0, DateTimeKind::Utc), DateTime(2026, 12, 28)}};
  for (const Case& c : cases) {
    SetUtcNow(c.nowUtc);
    // The oldest possible start makes the week count as over, so the next query has to begin a new
    // one.
    save->CurrentQuestStartTime = DateTime::MinValue();
    save->CurrentQuestIndex = 1;
    quests->ResetQuests();
    EXPECT_EQ(CurrentGoal(), 30);
    engine::LogCapture log;
    // This query also changes state: when the week is over it sets the new start and goes back to
    // the first quest. The checks below therefore depend on its having run.
    const TimeSpan left = quests->GetRemainingTime();
    EXPECT_EQ(save->CurrentQuestStartTime, c.expectedStartLocal);
    // On Sunday the 27th at 16:00 local, the week that began on the 21st has 8 hours left. On
    // Monday the 28th at 10:00 a new week began that midnight, leaving 6 days and 14 hours.
    EXPECT_EQ(left, c.expectedStartLocal + TimeSpan::FromDays(7) - DateTime::Now());
    EXPECT_EQ(save->CurrentQuestIndex, 0);
    EXPECT_EQ(CurrentGoal(), 20);
    EXPECT_TRUE(log.Contains("New quests loaded, Start Time is Monday"));
  }
}

TEST_F(QuestTest, TheWeekRunsUntilSevenDaysHavePassedEvenWithTheClockSetBack) {
  quests->Looping = false;
  save->CurrentQuestStartTime = DateTime::Today();
  save->CurrentQuestIndex = 1;
  // Three days back, the week's start lies in the future, and the time left is ten days less the
  // hours already gone today. A start that lies ahead must not begin another week.
  AdvanceMinutes(-3 * 24 * 60);
  EXPECT_GT(quests->GetRemainingTime(), TimeSpan::FromDays(7));
  EXPECT_EQ(save->CurrentQuestIndex, 1);
  // Every quest of the week claimed: nothing until the restart.
  save->CurrentQuestIndex = 2;
  // Index 2 is past the two weekly quests. Unlike the looping mode, this one does not wrap round.
  quests->ResetQuests();
  EXPECT_EQ(quests->CurrentQuest(), nullptr);
}

TEST_F(QuestTest, DebugCommandsLiveWhileTheComponentIsEnabled) {
  quests->StartDay = Quests::DayOfWeek::Monday;
  // Counts the days since the start day. With Monday as the start, Monday is 0 and Sunday, the
  // last day of the week, is 6.
  EXPECT_EQ(quests->GetCorrectedDay(Quests::DayOfWeek::Sunday), 6);
  EXPECT_EQ(quests->GetCorrectedDay(Quests::DayOfWeek::Monday), 0);
  {
    engine::LogCapture log;
    EXPECT_TRUE(engine::Console::Execute("TestCorrectedDate").ok);
    EXPECT_TRUE(log.Contains("6 0 1 2 3 4 5 6 0 1 2 3 4 5 6 0 "));
  }
  ReportPieces(TileItem::Blue, 2);
  EXPECT_TRUE(engine::Console::Execute("ResetQuests").ok);
  // The command also drops the two pieces that were reported but not confirmed.
  EXPECT_EQ(quests->ReportCount(), 0);

  const int coins = save->Coins;
  ASSERT_TRUE(engine::Console::Execute("SimulateReport 6 30").ok);
  engine::Application::RunFrames(20);
  // The simulated pieces and coins arrive after a delay: nothing after 20 frames, all of it by
  // frame 35.
  EXPECT_EQ(quests->ReportCount(), 0);
  engine::Application::RunFrames(15);
  EXPECT_EQ(quests->ReportCount(), 6);
  EXPECT_EQ(save->Coins, coins + 30);
  EXPECT_EQ(game->CurrencyManager->CurrentCurrencyWon(), 30);

  // Disabling the component takes its commands out of the console, and enabling it again must
  // bring them back.
  quests->SetEnabled(false);
  EXPECT_FALSE(engine::Console::Execute("ClaimQuestReward").ok);
  quests->SetEnabled(true);
  EXPECT_TRUE(engine::Console::Execute("ClaimQuestReward").ok);
  // Only 6 of the 10 pieces were reported and none confirmed, so the command claims without
  // waiting for the goal.
  EXPECT_EQ(save->CurrentQuestIndex, 1);
}

TEST(QuestTablesTest, TheShippedQuestsLoadAndBadTablesAreRefused) {
  // A manager on its own is enough to read the tables, so no scene is started here.
  QuestManager shipped;
  scenes::LoadQuestTables(shipped);
  EXPECT_TRUE(shipped.Looping);
  EXPECT_EQ(shipped.StartDay, Quests::DayOfWeek::Monday);
  EXPECT_FALSE(shipped.StartingQuests.empty());
  EXPECT_FALSE(shipped.LoopingQuests.empty());

  // Each table is paired with a piece of the message it must cause, so that it is refused for the
  // right reason and not by some other check.
  const std::pair<const char*, const char*> bad[] = {
      {R"({"LoopingQuests":[{"Objective":{"Item":"Blue","Amount":5},"Rewards":[]}]})", "at least one reward"},
      {R"({"LoopingQuests":[{"Objective":{"Item":"Teal","Amount":5},"Rewards":[{"Item":"Bomb","Type":"Time","Amount":1}]}]})",
       "Unknown piece kind: Teal"},
      {R"({"LoopingQuests":[{"Objective":{"Item":"Blue","Amount":5},"Rewards":[{"Item":"SoftCurrency","Type":"Quantity","Amount":-50}]}]})",
       "positive"},
      {R"({"Looping":true,"StartingQuests":[]})", "needs looping quests"},
      {R"({"StartDay":"Funday"})", "unknown day"},
      {"not json", "not a JSON object"},
  };
  for (const auto& [json, why] : bad) {
    // A new manager for each table keeps what a refused one may already have filled in from
    // reaching the next.
    QuestManager quests;
    try {
      scenes::ReadQuestTables(quests, json);
      ADD_FAILURE() << json;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
    }
  }
}

TEST_F(QuestTest, ScriptsReachTheQuestsAndTheCoins) {
  auto& registry = ZibScript::Registry::Instance();
  for (const char* name : {"QuestManager", "Quests.Quest", "Quests.Reward", "Quests.Objective", "Quests.RewardItem",
                           "CurrencyManager", "Currency.SoftCurrency"}) {
    EXPECT_NE(registry.FindType(name), nullptr) << name;
  }
  const ZibScript::Type* questsType = registry.FindType("QuestManager");
  // Wraps the live manager, so the field write that follows changes the C++ object, as the check
  // on Looping proves.
  ZibScript::Value manager = ZibScript::ToValue(quests);
  questsType->GetField("Looping")->SetValue(manager, ZibScript::ToValue(false));
  EXPECT_FALSE(quests->Looping);
  ZibScript::Value current = questsType->GetProperty("CurrentQuest")->GetValue(manager);
  ASSERT_FALSE(current.IsNull());
  const ZibScript::Type* currencyType = registry.FindType("CurrencyManager");
  ZibScript::Value coins = currencyType->GetField("softCurrency")->GetValue(ZibScript::ToValue(game->CurrencyManager.Get()));
  EXPECT_FALSE(coins.IsNull());
}

TEST_F(QuestTest, ConfigurationScriptsBuildQuestsByName) {
  // The string pieces join into one line without breaks, so each statement needs its own
  // semicolon.
  ZibScript::Script script(
      "using Quests.Quest; using Quests.Reward;"
      "var quests = GameManager.Instance.QuestManager;"
      "quests.LoopingQuests.Clear();"
      "quests.LoopingQuests.Add(new Quest(\"Orange\", 50, Reward.AmountReward(\"Bomb\", 2)));"
      "var chest = new Quest(\"Pink\", 70, Reward.TimeReward(\"Bomb\", 30));"
      "chest.Rewards.Add(Reward.AmountReward(\"SoftCurrency\", 100));"
      "quests.LoopingQuests.Add(chest);"
      "GameManager.Instance.CurrencyManager.softCurrency.Add(5);");
  // Read before Run, because creating the script does not yet execute it.
  const int coins = save->Coins;
  script.Run();
  // Clear removed the fixture's two looping quests, so these two are the script's own.
  ASSERT_EQ(quests->LoopingQuests.size(), 2u);
  EXPECT_EQ(quests->LoopingQuests[0].Objective.Item, TileItem::Orange);
  EXPECT_EQ(quests->LoopingQuests[0].Rewards[0].Amount, 2);
  // A script can extend the reward list of a quest it has already built. The added coins go last,
  // and the timed Bomb stays first.
  ASSERT_EQ(quests->LoopingQuests[1].Rewards.size(), 2u);
  EXPECT_EQ(quests->LoopingQuests[1].Rewards[0].Type, Quests::RewardType::Time);
  EXPECT_EQ(save->Coins, coins + 5);
}
