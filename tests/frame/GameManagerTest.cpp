/*
 * Drives the real game scene frame by frame on a frozen clock and checks what start-up, sessions,
 * saving, input blocks, blur, timed helpers, console commands and haptics leave behind. A test
 * usually loads the scene, runs five frames so that start-up can finish, acts on the manager, then
 * compares the live save, save.json in the test's own folder and the recorded analytics events or
 * log. Restart clears the process's statics but keeps folder and clock, so the next load reads the
 * save of the previous run. Game time passes with frames, while the date moves only through
 * AdvanceMinutes, which lets dates be compared for equality.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>

#include "GameSceneFixture.h"
#include "config/ConfigManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "frame/AndroidTriggerHaptics.h"
#include "frame/JsonUtils.h"
#include "frame/LocalVibrator.h"
#include "frame/VarnixEvents.h"
#include "ui/UIController.h"

namespace fs = std::filesystem;
using frametest::GameSceneTest;
using TileItem = Grid::Level::Cell::TileItem;

TEST_F(GameSceneTest, FirstLaunchRunsTheStartUpToTheEnd) {
  // Capturing begins before the load, because the first event is logged while the scene starts.
  engine::LogCapture log;
  GameManager* game = LoadGame();
  ASSERT_NE(game, nullptr);
  engine::Application::RunFrames(5);

  EXPECT_TRUE(GameManager::IsInitialized);
  EXPECT_TRUE(log.Contains("init_started"));
  EXPECT_TRUE(log.Contains("init_complete"));
  // Stops the test here if events are missing, since front() and back() on an empty vector are
  // undefined.
  ASSERT_GE(analytics->events.size(), 2u);
  EXPECT_EQ(analytics->events.front().name, "init_started");
  EXPECT_TRUE(analytics->events.front().parameters.empty());  // sent before the save was read
  EXPECT_EQ(analytics->events.back().name, "init_complete");
  EXPECT_NE(analytics->events.back().Find("session_index"), nullptr);

  ::Save& save = *game->Save();
  EXPECT_TRUE(save.FirstLaunch);
  EXPECT_EQ(save.SessionIndex, 1);
  EXPECT_EQ(save.Coins, 200);
  EXPECT_EQ(*save.Boosts, (std::vector<int>{3, 3, 3, 3}));
  EXPECT_EQ(save.PowerUpsInventoryTime->size(), 3u);
  ASSERT_TRUE(save.AdsUserID);
  EXPECT_EQ(save.AdsUserID->size(), 32u);
  // npos means that no character falls outside the set, which holds the ten digits and the 26
  // lowercase letters.
  EXPECT_EQ(save.AdsUserID->find_first_not_of("0123456789azertyuiopmlkjhgfdsqwxcvbn"), std::string::npos);
  EXPECT_FALSE(save.InstallTime.IsMinValue());
  EXPECT_TRUE(UIController::Instance()->IsInitialized());

  // Read back from the file, so the checks also prove that start-up wrote the save and did not
  // just change it in memory.
  auto onDisk = JsonUtils::LoadJson<::Save>("save.json");
  ASSERT_TRUE(onDisk);
  EXPECT_TRUE(onDisk->FirstLaunch);
  EXPECT_EQ(onDisk->SessionIndex, 1);
  // Four boosts at 3 each were recorded as first-launch gains.
  int gains = 0;
  // The comparison adds 1 for a matching event and 0 for any other.
  for (const auto& e : analytics->events) gains += e.name == AnalyticsService::EVENT_EARN_VIRTUAL_CURRENCY;
  EXPECT_EQ(gains, 4);
}

TEST_F(GameSceneTest, ASecondStartCountsANewSessionOnlyAfterFiveMinutes) {
  LoadGame();
  engine::Application::RunFrames(5);
  // Taken before the first Restart, which unloads the scene and its manager; later starts must
  // keep this install date.
  const DateTime installed = GameManager::Instance()->Save()->InstallTime;

  struct Case {
    double minutesLater;
    int expectedIndex;
  };
  // The cases build on each other through the same save. The start after 4 minutes stays in
  // session 1 and refreshes LastSessionEvent, so the 6 minutes of the second case count from that
  // start and open session 2.
  for (Case c : {Case{4, 1}, Case{6, 2}}) {
    Restart();
    AdvanceMinutes(c.minutesLater);
    GameManager* game = LoadGame();
    engine::Application::RunFrames(5);
    ASSERT_TRUE(GameManager::IsInitialized);
    EXPECT_EQ(game->Save()->SessionIndex, c.expectedIndex) << c.minutesLater;
    EXPECT_EQ(game->Save()->InstallTime, installed);
    EXPECT_EQ(game->Save()->LastSessionEvent, DateTime::Now());
    EXPECT_EQ(JsonUtils::LoadJson<::Save>("save.json")->SessionIndex, c.expectedIndex);
  }
}

TEST_F(GameSceneTest, ResumeAfterAPauseKeepsOrStartsTheSession) {
  GameManager* game = LoadGame();
  engine::Application::RunFrames(5);
  // A value that tells the outcomes apart: a kept session still shows 30, a new one shows 0. No
  // frame runs afterwards, so no physics step adds to it and exact comparison works.
  game->Save()->SessionPlayTime = 30;

  engine::Application::Pause(true);
  AdvanceMinutes(4);
  engine::Application::Pause(false);
  EXPECT_EQ(game->Save()->SessionIndex, 1);
  EXPECT_EQ(game->Save()->SessionPlayTime, 30.f);
  // The clock moved after the pause began, so a file holding the present moment must have been
  // written on resume.
  EXPECT_EQ(JsonUtils::LoadJson<::Save>("save.json")->LastSessionEvent, DateTime::Now());

  engine::Application::Pause(true);
  // Counted from the resume above, which refreshed LastSessionEvent: 6 minutes exceed the limit of
  // five, so the index goes to 2 and the session's play time restarts.
  AdvanceMinutes(6);
  engine::Application::Pause(false);
  EXPECT_EQ(game->Save()->SessionIndex, 2);
  EXPECT_EQ(game->Save()->SessionPlayTime, 0.f);
}

TEST_F(GameSceneTest, PlayTimeGrowsWithEveryPhysicsStep) {
  GameManager* game = LoadGame();
  engine::Application::RunFrames(5);
  const float total = game->Save()->TotalPlayTime;
  const float session = game->Save()->SessionPlayTime;
  engine::Application::RunFrames(60);  // one second at the test step
  // Play time grows in whole physics steps, which need not line up with the 60 frames, hence the
  // tolerance around one second.
  EXPECT_NEAR(game->Save()->TotalPlayTime - total, 1.f, 0.021f);
  // Both counters grow by the same steps, so only float rounding may separate them.
  EXPECT_NEAR(game->Save()->SessionPlayTime - session, game->Save()->TotalPlayTime - total, 1e-4f);
}

TEST_F(GameSceneTest, InitWaitsForTheConfigurationAndTheContentLoad) {
  // Without its ConfigManager the start-up waits; the manager arrives later.
  engine::SceneManager::LoadScene(scenes::GameSceneName());
  engine::GameObject::Find("ConfigManager")->SetActive(false);
  engine::Destroy(engine::GameObject::Find("ConfigManager"));
  // Twice the frames a normal start gets in these tests, so a start-up that is still unfinished is
  // waiting and not merely slow.
  engine::Application::RunFrames(10);
  EXPECT_FALSE(GameManager::IsInitialized);
  EXPECT_FALSE(GameManager::Instance()->Save()->FirstLaunch);

  // Starts as true so that a callback that never runs fails the check below.
  bool uiReadyWhenApplied = true;
  GameManager* game = GameManager::Instance();
  // Created and subscribed to before the next frame runs, so the handler is in place when the
  // configuration loads.
  auto* config = engine::GameObject::Create("LateConfig")->AddComponent<ConfigManager>();
  config->OnConfigLoaded.Subscribe([&] {
    uiReadyWhenApplied = UIController::Instance()->IsInitialized();
    // Raised inside the callback, so the content wait is already in force when start-up goes on
    // from the configuration.
    GameManagerTestAccess::SetLoadingContent(*game, true);
  });
  engine::Application::RunFrames(10);
  EXPECT_FALSE(uiReadyWhenApplied);
  // The order of start-up shows here: the manager counts as initialized while the UI and the
  // first-launch step still wait for the content.
  EXPECT_TRUE(GameManager::IsInitialized);
  EXPECT_FALSE(UIController::Instance()->IsInitialized());
  EXPECT_FALSE(game->Save()->FirstLaunch);

  GameManagerTestAccess::SetLoadingContent(*game, false);
  engine::Application::RunFrames(2);
  EXPECT_TRUE(UIController::Instance()->IsInitialized());
  EXPECT_TRUE(game->Save()->FirstLaunch);
}

TEST_F(GameSceneTest, PanelEventsOnlyForADecidedPanel) {
  GameManager* game = LoadGame();
  engine::Application::RunFrames(5);
  // The empty configuration keeps "NotSet": no panel event.
  for (const auto& e : analytics->events) EXPECT_NE(e.name, VarnixEvents::RefreshPanel());

  game->Save()->ABTestPanel = "B";
  // Drops the events of start-up, so that the list below holds just those of the two calls.
  analytics->events.clear();
  game->TrackPanel();
  game->TrackPanel();
  // Three events from two calls: the calls do not send the same number, and the save remembers the
  // joined panel afterwards.
  EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"show_popup", "show_popup", "show_popup"}));
  EXPECT_EQ(game->Save()->joinedABTestPanel, "B");
}

TEST_F(GameSceneTest, InputBlocksNestAndNeverGoBelowZero) {
  GameManager* game = LoadGame();
  engine::Application::RunFrames(5);
  UIController* ui = UIController::Instance();
  engine::LogCapture log;

  game->BlockAllPlayerInputs();
  game->BlockAllPlayerInputs();
  EXPECT_TRUE(log.Contains("<color=red>Blocked all player inputs. Counter: 2</color>"));
  // The manager passes each block on to the UI, so both counters stand at 2.
  EXPECT_EQ(ui->BlockClickRequests(), 2);
  game->UnblockAllPlayerInputs();
  EXPECT_TRUE(log.Contains("<color=yellow>Try unblock all player inputs. Counter: 1</color>"));
  // One of two blocks is released, 2 - 1 = 1, so input stays blocked and the final message is not
  // logged yet.
  EXPECT_TRUE(game->BlockInputs());
  EXPECT_FALSE(log.Contains("Unblocked all player inputs"));
  game->UnblockAllPlayerInputs();
  EXPECT_FALSE(game->BlockInputs());
  EXPECT_TRUE(log.Contains("<color=green>Unblocked all player inputs</color>"));
  EXPECT_FALSE(ui->BlockClick());

  // With nothing held, a release leaves another's click-blocker request alone.
  ui->SetBlockClick(true);
  game->UnblockAllPlayerInputs();
  EXPECT_FALSE(game->BlockInputs());
  EXPECT_EQ(ui->BlockClickRequests(), 1);
  // The release with nothing held logs the message a second time, though it takes nothing from the
  // UI's counter.
  EXPECT_EQ(log.Count("Unblocked all player inputs"), 2);
  ui->SetBlockClick(false);
  game->BlockAllPlayerInputs();
  EXPECT_TRUE(game->BlockInputs());  // the extra release did not bank a credit
}

TEST_F(GameSceneTest, BlurFadesAndRestartsFromItsEnds) {
  GameManager* game = LoadGame();
  engine::Application::RunFrames(5);
  BlurEffect* blur = game->BlurEffect.Get();
  ASSERT_NE(blur, nullptr);

  game->ShowBlur();
  EXPECT_TRUE(game->BlurEnabled);
  EXPECT_TRUE(blur->enabled());
  engine::Application::RunFrames(6);  // 0.1 s
  EXPECT_GT(blur->Amount, 0.f);
  EXPECT_LT(blur->Amount, 1.f);
  game->ShowBlur();  // completes the running fade, then starts again from 0
  engine::Application::RunFrames(1);
  // One frame into the restarted fade the amount is still low.
  EXPECT_LT(blur->Amount, 0.5f);

  engine::Application::RunFrames(3);
  const float midway = blur->Amount;
  game->HideBlur();  // stops the show fade where it is and fades from 1
  EXPECT_FALSE(game->BlurEnabled);
  engine::Application::RunFrames(1);
  // Tells the two possible starts apart: a fade down from the midway amount would be below it by
  // now, while one from 1 is still above it.
  EXPECT_GT(blur->Amount, midway);
  engine::Application::RunFrames(30);
  // The finished fade ends on exactly 0 and also switches the effect off.
  EXPECT_EQ(blur->Amount, 0.f);
  EXPECT_FALSE(blur->enabled());

  // Passing false does not switch the effect off: it is enabled with the given amount at once,
  // before any frame runs.
  game->EnableBlur(false, 0.4f);
  EXPECT_TRUE(blur->enabled());
  EXPECT_EQ(blur->Amount, 0.4f);
}

TEST_F(GameSceneTest, TimedHelpersRunLaterAndStopWithTheManager) {
  GameManager* game = LoadGame();
  engine::Application::RunFrames(5);
  int conditionCalls = 0, endOfFrameCalls = 0;
  // The condition is true from the outset, yet the action must wait for the next frame and not run
  // inside the call.
  game->WaitForConditionAndDo([] { return true; }, [&] { ++conditionCalls; });
  game->WaitForEndOfFrameAndDo([&] { ++endOfFrameCalls; });
  EXPECT_EQ(conditionCalls, 0);
  EXPECT_EQ(endOfFrameCalls, 0);
  engine::Application::RunFrames(1);
  EXPECT_EQ(conditionCalls, 1);
  EXPECT_EQ(endOfFrameCalls, 1);

  // A condition that owns what it reads is released once, when the wait ends.
  auto owned = std::make_shared<int>(0);
  // The condition counts its own calls: it answers false at 1 and 2 and true at 3, so four frames
  // are enough for one more action.
  game->WaitForConditionAndDo([owned] { return ++*owned == 3; }, [&] { ++conditionCalls; });
  engine::Application::RunFrames(4);
  EXPECT_EQ(conditionCalls, 2);
  // Only the test's own pointer is left, so the manager no longer holds a copy of the condition.
  EXPECT_EQ(owned.use_count(), 1);

  bool ready = false;
  game->WaitForConditionAndDo([&] { return ready; }, [&] { ++conditionCalls; });
  engine::Application::RunFrames(3);
  EXPECT_EQ(conditionCalls, 2);
  engine::Destroy(game->gameObject());
  engine::Application::RunFrames(1);
  // Becomes true only after the manager is gone; a wait that outlived it would now raise the count
  // to 3.
  ready = true;
  engine::Application::RunFrames(2);
  EXPECT_EQ(conditionCalls, 2);
}

TEST_F(GameSceneTest, DebugCommandsComeAndGoWithTheManager) {
  GameManager* game = LoadGame();
  engine::Application::RunFrames(5);
  const char* const COMMANDS[] = {"SaveImmediate", "NewLevel", "ResizeLevel", "SetLevel", "NextLevel", "PrevLevel",
                                  "CompleteLevel", "FailLevel", "AddCoins", "ForceShowRating", "EnableBlur",
                                  "TryShowingRating", "TestAndroidNativeReview", "AddPowerUpInInventory",
                                  "AddPowerUpMinutesInInventory", "TryAskPushNotifications"};
  for (const char* name : COMMANDS) EXPECT_TRUE(engine::Console::Has(name)) << name;

  EXPECT_TRUE(engine::Console::Execute("AddPowerUpInInventory BombPU 2").ok);
  // Each boost starts at 3 in a new save, so adding 2 gives 5.
  EXPECT_EQ(game->Save()->GetPowerUpCountInInventory(TileItem::BombPU), 5);
  EXPECT_TRUE(engine::Console::Execute("AddCoins 50").ok);
  EXPECT_EQ(game->Save()->Coins, 250);
  EXPECT_TRUE(engine::Console::Execute("SetLevel 0").ok);
  // Level 0 is raised to 1, the lowest index the command sets.
  EXPECT_EQ(game->Save()->LevelIndex, 1);
  EXPECT_TRUE(game->EditorChangeLevel());
  EXPECT_TRUE(engine::Console::Execute("NextLevel").ok);
  // Read from the file: the command saves the new level as well as moving to it.
  EXPECT_EQ(JsonUtils::LoadJson<::Save>("save.json")->LevelIndex, 2);
  EXPECT_EQ(engine::Console::Execute("TryAskPushNotifications true").message, "False");
  // The trailing space asks for completions of the first argument instead of the command's name.
  auto choices = engine::Console::Complete("AddPowerUpMinutesInInventory ");
  EXPECT_EQ(choices, (std::vector<std::string>{"FireworkHPU", "BombPU", "DiscoBallPU"}));

  engine::Destroy(game->gameObject());
  engine::Application::RunFrames(1);
  for (const char* name : COMMANDS) EXPECT_FALSE(engine::Console::Has(name)) << name;
}

TEST_F(GameSceneTest, AnUnreadableSaveStartsOverWithANewOneAndIsKeptBesideIt) {
  // Cut short, one wrong-typed field, a byte that is not UTF-8, nested past any real save.
  const std::string rejected[] = {
      R"({"FirstLaunch":true,"Coins":99,"LevelIn)",
      R"({"Coins":99,"LevelIndex":"twelve"})",
      "{\"Coins\":99,\"ABTestPanel\":\"Caf\xE9\"}",
      R"({"Coins":99,"Boosts":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
  };
  for (const std::string& text : rejected) {
    // The last text is over 200,000 characters long, so only its start goes into a failure
    // message.
    SCOPED_TRACE(text.substr(0, 40));
    // Comes before the write, so that no running game from the previous round can replace the
    // text.
    Restart();
    // Binary mode keeps the bytes as they are, and the temporary stream closes at the end of the
    // statement, before the game reads the file.
    std::ofstream(Dir() / "save.json", std::ios::binary | std::ios::trunc) << text;
    engine::LogCapture log;
    GameManager* game = LoadGame();
    engine::Application::RunFrames(5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Failed parsing json : "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "The save could not be read; it is kept as " + (Dir() / "save.json.bad").string()));
    // The coins of a new save, not the 99 that each rejected text contains: nothing is taken from
    // a partly readable save.
    EXPECT_EQ(game->Save()->Coins, 200);
    EXPECT_EQ(game->Save()->LocalInstallTime, DateTime::Now());
    EXPECT_EQ(JsonUtils::LoadJson<::Save>("save.json")->Coins, 200);
    // The copy matches byte for byte, and in later rounds it has replaced the one kept before.
    EXPECT_EQ(engine::Platform::ReadFile(Dir() / "save.json.bad"), std::optional<std::string>(text));
  }
}

TEST_F(GameSceneTest, WhatTheSaveHoldsIsWrittenAsUtf8AndCountsStopAtTheLargestInt) {
  GameManager* game = LoadGame();
  engine::Application::RunFrames(5);
  // A panel name from a configuration with one Latin-1 byte once made save.json unreadable.
  game->Save()->ABTestPanel = "Caf\xE9";
  game->Save()->SessionIndex = INT_MAX;
  game->SaveImmediate();
  Restart();
  // Long enough for a new session, so the start below tries to count one past INT_MAX.
  AdvanceMinutes(10);
  game = LoadGame();
  engine::Application::RunFrames(5);
  // The lone byte E9 is not valid UTF-8 and comes back as EF BF BD, the encoding of the
  // replacement character U+FFFD.
  EXPECT_EQ(game->Save()->ABTestPanel, "Caf\xEF\xBF\xBD");
  EXPECT_EQ(game->Save()->SessionIndex, INT_MAX);
  // No copy was set aside, so the written save was read without being rejected.
  EXPECT_FALSE(fs::exists(Dir() / "save.json.bad"));
}

TEST_F(GameSceneTest, HapticsFollowTheSettingAndTheCooldown) {
  auto vibrator = std::make_shared<LocalVibrator>();
  Vibrator::SetService(vibrator);
  // The cooldown lives in statics, so one left over from earlier could swallow the first
  // vibration.
  AndroidTriggerHaptics::ResetStaticsForTests();
  GameManager* game = LoadGame();
  engine::Application::RunFrames(5);
  game->Save()->HapticsActive = true;
  game->TriggerHaptics(HapticKind::ImpactLight, false);
  game->TriggerHaptics(HapticKind::ImpactLight, false);  // within the cooldown
  EXPECT_EQ(1u, vibrator->vibrations.size());
  engine::Application::RunFrames(1);
  game->TriggerHaptics(HapticKind::Success, false);
  EXPECT_EQ(2u, vibrator->vibrations.size());
  game->Save()->HapticsActive = false;
  // Lets the cooldown pass first, so that only the setting can be what stops the next vibration.
  engine::Application::RunFrames(1);
  game->TriggerHaptics(HapticKind::ImpactHeavy, false);
  EXPECT_EQ(2u, vibrator->vibrations.size());
  // Statics and service outlive the scene, so they are put back for the tests that follow.
  AndroidTriggerHaptics::ResetStaticsForTests();
  Vibrator::SetService(nullptr);
}
