/*
 * Tests the ads manager of the running game against an SDK that only records calls, and then the
 * desktop SDK on its own. In the manager tests the test plays the SDK's part: it sets the ready
 * flags, raises the load, reward, hidden and failure events by hand, and compares the recorded
 * calls with the results passed to the callback. Waiting times are crossed by running frames, at
 * 60 to the second, or by moving the clock. The desktop SDK tests subscribe to the real events and
 * check their order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameSceneFixture.h"
#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/TextLabel.h"
#include "frame/AdsEventListener.h"
#include "frame/AdsManager.h"
#include "frame/JsonUtils.h"
#include "frame/LocalAdsSdk.h"
#include "script/interpreter/Marshal.h"
#include "tests/support/ProcessState.h"
#include "ui/PopUpInfo.h"
#include "ui/UIController.h"

namespace {

constexpr const char* REWARDED = "local-rewarded";
constexpr const char* INTERSTITIAL = "local-interstitial";
constexpr const char* BANNER = "local-banner";

// Stores each request as one line, the method name and its argument, and does nothing else.
// InitializeSdk does not set initialized and the load calls raise no event, so nothing is answered
// until the test does it.
class RecordingAdsSdk : public AdsSdk {
 public:
  std::vector<std::string> calls;
  bool initialized = false;
  // The two ready flags answer for whatever unit is asked about.
  bool interstitialReady = false;
  bool rewardedReady = false;

  void SetSdkKey(const std::string& key) override { calls.push_back("SetSdkKey " + key); }
  void SetUserId(const std::string& id) override { calls.push_back("SetUserId " + id); }
  void InitializeSdk() override { calls.push_back("InitializeSdk"); }
  bool IsInitialized() const override { return initialized; }
  // The position, like the colour below, is not recorded, so tests can only see that the call was
  // made.
  void CreateBanner(const std::string& unit, BannerPosition) override { calls.push_back("CreateBanner " + unit); }
  void SetBannerBackgroundColor(const std::string& unit, engine::Color) override {
    calls.push_back("SetBannerBackgroundColor " + unit);
  }
  void ShowBanner(const std::string& unit) override { calls.push_back("ShowBanner " + unit); }
  void HideBanner(const std::string& unit) override { calls.push_back("HideBanner " + unit); }
  void LoadInterstitial(const std::string& unit) override { calls.push_back("LoadInterstitial " + unit); }
  bool IsInterstitialReady(const std::string&) const override { return interstitialReady; }
  void ShowInterstitial(const std::string& unit) override { calls.push_back("ShowInterstitial " + unit); }
  void LoadRewardedAd(const std::string& unit) override { calls.push_back("LoadRewardedAd " + unit); }
  bool IsRewardedAdReady(const std::string&) const override { return rewardedReady; }
  void ShowRewardedAd(const std::string& unit) override { calls.push_back("ShowRewardedAd " + unit); }

  // Compares whole entries, so the unit name has to be part of the text: "ShowBanner" alone would
  // count nothing.
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

class AdsManagerTest : public frametest::GameSceneTest {
 protected:
  // The game scene with a recording SDK, run until the SDK start was asked for.
  void StartGame(bool useBanners = false) {
    game = LoadGame();
    // The settings, the SDK and the reachability check go in before any frame runs, because the
    // manager asks for the SDK start during the frames below.
    game->UseBanners = useBanners;
    ads = AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    ads->SetSdk(sdk);
    // Reads the member on each call, so a test can drop or restore the connection later by setting
    // reachable.
    ads->ReachabilityCheck = [this] { return reachable; };
    engine::Application::RunFrames(10);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(ads->HasBeenInitialized());
  }
  // The SDK reports its initialisation.
  void SdkInitialized() {
    // Set before the event, so that a handler asking IsInitialized gets the new state.
    sdk->initialized = true;
    sdk->OnSdkInitializedEvent.Invoke();
  }
  void StartAndInitialize(bool useBanners = false) {
    StartGame(useBanners);
    SdkInitialized();
    // Drops the calls made during the start, among them the first rewarded load, so tests count
    // from zero.
    sdk->calls.clear();
  }
  // Moves the clock and runs enough frames for at least one physics step.
  void Seconds(double seconds) {
    AdvanceMinutes(seconds / 60.0);
    engine::Application::RunFrames(3);
  }
  // The message of the message popup opened last, empty when none is open.
  static std::string OpenMessage() {
    std::string text;
    for (const auto& entry : UIController::OpenedPopUps()) {
      // Goes through all open popups without stopping, so the last message popup wins. Popups of
      // other types are passed over by the cast.
      if (auto* info = dynamic_cast<UI::PopUpInfo*>(entry.Get())) text = info->DescriptionText->text;
    }
    return text;
  }
  void LoadInterstitial() {
    // The manager needs both signs, the SDK's flag and the loaded event; a later test sends the
    // event alone and expects a refusal.
    sdk->interstitialReady = true;
    sdk->OnInterstitialLoadedEvent.Invoke(INTERSTITIAL);
  }
  void LoadRewarded() {
    sdk->rewardedReady = true;
    sdk->OnRewardedAdLoadedEvent.Invoke(REWARDED);
  }

  // Shared, so the fixture can go on reading the calls after the manager has been given the SDK.
  std::shared_ptr<RecordingAdsSdk> sdk = std::make_shared<RecordingAdsSdk>();
  GameManager* game = nullptr;
  AdsManager* ads = nullptr;
  bool reachable = false;
  // One entry per callback run. The size therefore shows a callback that came twice or not at all,
  // as well as its value.
  std::vector<bool> results;
  AdsManager::AdCompleteCallback Record() {
    return [this](bool success) { results.push_back(success); };
  }
};

TEST_F(AdsManagerTest, StartsTheSdkOnceTheGameIsInitialisedThenRequestsAndShowsTheBanner) {
  StartGame(true);
  // The id is optional in the save and is dereferenced on the next line.
  ASSERT_TRUE(game->Save()->AdsUserID);
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"SetSdkKey ", "SetUserId " + *game->Save()->AdsUserID, "InitializeSdk"}));
  // Asking again after the start must not start the SDK a second time.
  ads->InitAdsSdk();
  EXPECT_EQ(sdk->Count("InitializeSdk"), 1);

  sdk->calls.clear();
  SdkInitialized();
  // The whole list is compared because the order counts: the banner must exist before it gets its
  // colour and is shown.
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"LoadRewardedAd local-rewarded", "CreateBanner local-banner",
                                                  "SetBannerBackgroundColor local-banner", "ShowBanner local-banner"}));
}

TEST_F(AdsManagerTest, NoBannerWhenTheSaveForbidsAdsOrBannersAreOff) {
  StartGame(false);
  SdkInitialized();
  EXPECT_EQ(sdk->Count("CreateBanner local-banner"), 0);
  // The height kept free for a banner is zero while banners are off, and follows the screen once
  // they are on.
  EXPECT_EQ(ads->BannerSafeHeight(), 0.f);

  game->UseBanners = true;
  engine::Screen::SetSize(1080, 2400);
  EXPECT_FLOAT_EQ(ads->BannerSafeHeight(), 240.f);
  // Banners are on from here, so it is the save alone that keeps ResumeBanner from showing one.
  game->Save()->ShowAds = false;
  ads->ResumeBanner();
  EXPECT_EQ(sdk->Count("ShowBanner local-banner"), 0);
  // Pausing is counted and passed on to the SDK even when the save forbids ads.
  ads->PauseBanner();
  EXPECT_EQ(ads->BannerPauseCount(), 1);
  EXPECT_EQ(sdk->Count("HideBanner local-banner"), 1);
}

TEST_F(AdsManagerTest, WithoutAdUnitsTheSdkIsNeverStarted) {
  engine::LogCapture log;
  engine::GameObject* go = engine::GameObject::Create("Ads");
  // The object is inactive while the component is added, so the recording SDK is in place before
  // the component becomes active.
  go->SetActive(false);
  auto* bare = go->AddComponent<AdsManager>();
  bare->SetSdk(sdk);
  go->SetActive(true);
  EXPECT_FALSE(bare->hasAdUnits);
  bare->InitAdsSdk();
  EXPECT_FALSE(bare->HasBeenInitialized());
  EXPECT_TRUE(sdk->calls.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No ad units are set"));
}

// Steps the clock for 70 seconds and notes the time of each load request that nobody answers.
TEST_F(AdsManagerTest, InterstitialPreloadStartsThirtySecondsBeforeTheCooldownAndBacksOff) {
  StartAndInitialize();
  std::vector<double> requests;
  double t = 0;
  const double step = 0.25;
  while (t < 70) {
    Seconds(step);
    t += step;
    while (static_cast<int>(requests.size()) < sdk->Count("LoadInterstitial local-interstitial")) requests.push_back(t);
  }
  // Requests come at about 30, 34, 42 and 58 seconds. The fifth would follow 32 seconds later, at
  // about 90, after the loop has ended.
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_NEAR(requests[0], 30, step);
  // The waits double from 4 seconds on.
  const double gaps[] = {4, 8, 16};
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(requests[i + 1] - requests[i], gaps[i]) << i;
    // Time is only seen in quarter-second steps, so a request may be noted up to two steps late
    // but never early.
    EXPECT_LE(requests[i + 1] - requests[i], gaps[i] + 2 * step) << i;
  }
  // A load ends the requests and resets the delay.
  LoadInterstitial();
  // Carries the clock to about 110 seconds, past the 90 at which an unanswered fourth request
  // would have been repeated.
  Seconds(40);
  EXPECT_EQ(sdk->Count("LoadInterstitial local-interstitial"), 4);
  EXPECT_EQ(ads->interstitialRequestDelay, 0.f);
}

TEST_F(AdsManagerTest, InterstitialCooldownForceAndNoAds) {
  StartAndInitialize();
  engine::LogCapture log;
  LoadInterstitial();

  ads->ShowInterstitial("Star", Record(), false);  // within the first 60 s
  EXPECT_EQ(results, (std::vector<bool>{false}));
  EXPECT_TRUE(log.Contains("Interstitial cooldown "));

  // With ads forbidden even a forced call is dropped without a result, so the size below stays at
  // 1.
  game->Save()->ShowAds = false;
  ads->ShowInterstitial("Star", Record(), true);
  EXPECT_EQ(results.size(), 1u);  // no callback at all
  game->Save()->ShowAds = true;

  // Forced during the cooldown it shows, and reports success once, also after "displayed".
  ads->ShowInterstitial("Star", Record(), true);
  EXPECT_EQ(sdk->Count("ShowInterstitial local-interstitial"), 1);
  EXPECT_TRUE(ads->IsInAd());
  sdk->OnInterstitialDisplayedEvent.Invoke(INTERSTITIAL);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  // 20 frames are about 0.33 seconds.
  engine::Application::RunFrames(20);  // the in-ad flags clear 0.25 s after completion
  EXPECT_FALSE(ads->IsInAd());
  sdk->OnInterstitialHiddenEvent.Invoke(INTERSTITIAL);
  EXPECT_EQ(results.size(), 2u);

  // Used up: the next one is not loaded.
  Seconds(61);
  // The SDK's ready flag is still true here, so it is the manager's own record of the load that
  // was used up by the show.
  ads->ShowInterstitial("Star", Record(), false);
  EXPECT_EQ(results.back(), false);
  EXPECT_TRUE(log.Contains("Interstitial not loaded"));
}

TEST_F(AdsManagerTest, AnInterstitialTheSdkDoesNotConfirmReportsFailure) {
  StartAndInitialize();
  sdk->OnInterstitialLoadedEvent.Invoke(INTERSTITIAL);  // the SDK's own ready check stays false
  // Forced, so the cooldown cannot be the reason for the refusal.
  ads->ShowInterstitial("star", Record(), true);
  EXPECT_EQ(results, (std::vector<bool>{false}));
  EXPECT_FALSE(ads->IsInAd());
  EXPECT_EQ(sdk->Count("ShowInterstitial local-interstitial"), 0);
}

TEST_F(AdsManagerTest, ACompletedRewardedVideoIsCountedSavedAndReplaced) {
  StartAndInitialize();
  ads->ShowRewarded("star", Record());
  EXPECT_EQ(results, (std::vector<bool>{false}));  // nothing loaded yet

  LoadRewarded();
  EXPECT_TRUE(ads->IsRewardedAdAvailable());
  ads->ShowRewarded("star", Record());
  EXPECT_EQ(sdk->Count("ShowRewardedAd local-rewarded"), 1);
  // The ad has been used, so the SDK stops reporting it as ready before the events arrive.
  sdk->rewardedReady = false;
  // The reward comes before the hidden event. The hidden event must then add no second result,
  // neither a success nor a failure.
  sdk->OnRewardedAdReceivedRewardEvent.Invoke(REWARDED);
  sdk->OnRewardedAdHiddenEvent.Invoke(REWARDED);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_EQ(game->Save()->RewardedAdSeen, 1);
  // Read back from the file, which shows that the count was written and not just raised in memory.
  auto saved = JsonUtils::LoadJson<Save>(game->SaveFile);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->RewardedAdSeen, 1);

  sdk->calls.clear();
  engine::Application::RunFrames(55);  // 0.92 s
  EXPECT_EQ(sdk->Count("LoadRewardedAd local-rewarded"), 0);
  // 65 frames in all, about 1.08 seconds: the replacement is requested about a second after the
  // video closes.
  engine::Application::RunFrames(10);
  EXPECT_EQ(sdk->Count("LoadRewardedAd local-rewarded"), 1);
}

TEST_F(AdsManagerTest, SkippedOrFailedRewardedVideosReportFailure) {
  StartAndInitialize();
  engine::LogCapture log;
  LoadRewarded();
  ads->ShowRewarded("star", Record());
  sdk->calls.clear();
  // Hidden with no reward before it means the player closed the video early.
  sdk->OnRewardedAdHiddenEvent.Invoke(REWARDED);
  EXPECT_EQ(results, (std::vector<bool>{false}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Video was skipped"));
  EXPECT_EQ(OpenMessage(), "You need to watch the video until the end to collect your bonus.");
  // After a skip the next video is requested at once, without the wait that follows a completed
  // one.
  EXPECT_EQ(sdk->Count("LoadRewardedAd local-rewarded"), 1);
  EXPECT_FALSE(ads->IsInAd());
  EXPECT_EQ(game->Save()->RewardedAdSeen, 0);

  // The ready flag was never cleared, so this second video starts without another loaded event.
  ads->ShowRewarded("star", Record());
  sdk->OnRewardedAdLoadFailedEvent.Invoke({"another-unit", "no fill"});  // not the ad on screen
  EXPECT_EQ(results.size(), 1u);
  // A load failure for the unit on screen ends the wait with a failure. The one for another unit
  // above left the callback waiting.
  sdk->OnRewardedAdLoadFailedEvent.Invoke({REWARDED, "no fill"});
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Video failed : no fill"));
  EXPECT_EQ(OpenMessage(), "Video failed.");
  UI::PopUpInfo* message = nullptr;
  for (const auto& entry : UIController::OpenedPopUps()) {
    if (auto* info = dynamic_cast<UI::PopUpInfo*>(entry.Get())) message = info;
  }
  EXPECT_EQ(message->TitleText->text, "");
  EXPECT_EQ(message->AcceptButtonText->text, "Ok");
  // A plain message has only the accept button.
  EXPECT_FALSE(message->DeclineButton->gameObject()->activeSelf());
}

TEST_F(AdsManagerTest, RewardedBackOffDoublesUntilALoad) {
  StartAndInitialize();
  ads->RequestRewardedVideo(true, false);
  EXPECT_EQ(sdk->Count("LoadRewardedAd local-rewarded"), 1);
  // The value is the wait after the coming one: the first repeat comes 2 seconds after this
  // request, the second 4 seconds after that.
  EXPECT_FLOAT_EQ(ads->RewardedRequestDelay(), 4.f);
  engine::Application::RunFrames(125);  // 2.08 s
  EXPECT_EQ(sdk->Count("LoadRewardedAd local-rewarded"), 2);
  EXPECT_FLOAT_EQ(ads->RewardedRequestDelay(), 8.f);
  ads->RequestRewardedVideo(true, false);  // a re-request is pending: nothing
  EXPECT_EQ(sdk->Count("LoadRewardedAd local-rewarded"), 2);
  LoadRewarded();
  // A load puts the delay back to its first value of 2.
  EXPECT_FLOAT_EQ(ads->RewardedRequestDelay(), 2.f);
  // Five seconds, longer than the 4 after which the pending repeat was due, so the load must have
  // cancelled it.
  engine::Application::RunFrames(300);
  EXPECT_EQ(sdk->Count("LoadRewardedAd local-rewarded"), 2);
}

TEST_F(AdsManagerTest, RegainingTheConnectionOrResumingRequestsARewardedVideo) {
  StartAndInitialize();
  Seconds(1);
  // No request while there is no connection. The start's own request was cleared from the list.
  EXPECT_EQ(sdk->Count("LoadRewardedAd local-rewarded"), 0);
  reachable = true;
  Seconds(1);
  // A second check with the connection still up must not ask again; only the change from
  // unreachable to reachable counts.
  Seconds(1);
  EXPECT_EQ(sdk->Count("LoadRewardedAd local-rewarded"), 1);
  reachable = false;
  Seconds(1);
  reachable = true;
  Seconds(1);
  EXPECT_EQ(sdk->Count("LoadRewardedAd local-rewarded"), 2);

  engine::LogCapture log;
  // Going into pause asks for nothing; the request belongs to coming back.
  engine::Application::Pause(true);
  EXPECT_EQ(sdk->Count("LoadRewardedAd local-rewarded"), 2);
  engine::Application::Pause(false);
  EXPECT_EQ(sdk->Count("LoadRewardedAd local-rewarded"), 3);
  EXPECT_TRUE(log.Contains("Force request new RV after coming back from pause"));
}

TEST_F(AdsManagerTest, DebugCommandsLiveWithTheComponent) {
  StartAndInitialize();
  engine::LogCapture log;
  ASSERT_TRUE(engine::Console::Execute("TestRewarded").ok);
  // Nothing is loaded yet, so the command reports a failure.
  EXPECT_TRUE(log.Contains("Callback: False"));
  ASSERT_TRUE(engine::Console::Execute("LoadRewarded").ok);
  EXPECT_EQ(sdk->Count("LoadRewardedAd local-rewarded"), 1);
  LoadInterstitial();
  // The game has only just started, within the 60-second cooldown, so the command has to force the
  // ad. Success is logged although no displayed event was raised.
  ASSERT_TRUE(engine::Console::Execute("TestInterstitial").ok);
  EXPECT_TRUE(log.Contains("Callback: True"));
  ASSERT_TRUE(engine::Console::Execute("TestBanner").ok);
  EXPECT_EQ(sdk->Count("ShowBanner local-banner"), 1);

  // The commands are removed together with the component, so none is left to call a destroyed
  // manager.
  engine::DestroyImmediate(ads->gameObject());
  EXPECT_FALSE(engine::Console::Has("TestRewarded"));
  EXPECT_EQ(AdsManager::Instance(), nullptr);
}

TEST_F(AdsManagerTest, AListenerWithoutAManagerRemovesItself) {
  engine::LogCapture log;
  auto* listener = engine::GameObject::Create("Lonely")->AddComponent<AdsEventListener>();
  // The listener destroys itself within the frame, so the raw pointer cannot be tested afterwards;
  // the Ref turns false instead.
  engine::Ref<AdsEventListener> ref(listener);
  engine::Application::RunFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(log.Contains("Missing reference to AdsManagerScript.  Please fix in the editor."));
}

TEST_F(AdsManagerTest, ScriptsReachTheManagerAndItsAdUnits) {
  StartAndInitialize();
  auto& registry = ZibScript::Registry::Instance();
  const ZibScript::Type* type = registry.FindType("AdsManager");
  ASSERT_NE(type, nullptr);
  // Instance belongs to the type and not to an object, so an empty value stands in for the owner.
  ZibScript::Value manager = type->GetProperty("Instance")->GetValue(ZibScript::Value());
  ASSERT_FALSE(manager.IsNull());
  EXPECT_TRUE(ZibScript::FromValue<bool>(type->GetProperty("IsInitialized")->GetValue(ZibScript::Value())));
  // Written through the script field and read back from the C++ member, which shows that both are
  // the same storage.
  type->GetField("interstitialRequestDelay")->SetValue(manager, ZibScript::ToValue(8.f));
  EXPECT_EQ(ads->interstitialRequestDelay, 8.f);
  // The ad units are a value with a script type of their own, so their fields are read through
  // that type.
  ZibScript::Value units = type->GetField("MediationAdUnits")->GetValue(manager);
  const ZibScript::Type* unitsType = registry.FindType("AdUnits");
  ASSERT_NE(unitsType, nullptr);
  EXPECT_EQ(ZibScript::FromValue<std::string>(unitsType->GetField("RewardedAdUnit")->GetValue(units)), REWARDED);
}

// ---- the desktop SDK ----

class LocalAdsSdkTest : public frametest::DataFolderTest {
 protected:
  // The data folder is set up first and torn down last, so both resets run while it exists.
  void SetUp() override {
    DataFolderTest::SetUp();
    ResetProcessStateForTests();
  }
  void TearDown() override {
    ResetProcessStateForTests();
    DataFolderTest::TearDown();
  }
};

TEST_F(LocalAdsSdkTest, AdsLoadAfterADelayAndShowAClosableCard) {
  auto sdk = std::make_shared<LocalAdsSdk>();
  std::vector<std::string> events;
  sdk->OnSdkInitializedEvent.Subscribe([&] { events.push_back("initialized"); });
  sdk->OnRewardedAdLoadedEvent.Subscribe([&](const std::string& u) { events.push_back("loaded " + u); });
  sdk->OnRewardedAdReceivedRewardEvent.Subscribe([&](const std::string& u) { events.push_back("reward " + u); });
  sdk->OnRewardedAdHiddenEvent.Subscribe([&](const std::string& u) { events.push_back("hidden " + u); });
  sdk->OnInterstitialDisplayedEvent.Subscribe([&](const std::string& u) { events.push_back("displayed " + u); });
  sdk->OnInterstitialHiddenEvent.Subscribe([&](const std::string& u) { events.push_back("closed " + u); });

  sdk->InitializeSdk();
  EXPECT_FALSE(sdk->IsInitialized());
  // 40 frames are about 0.67 seconds; the SDK is not ready at the call itself, only some frames
  // later.
  engine::Application::RunFrames(40);
  ASSERT_TRUE(sdk->IsInitialized());

  sdk->LoadRewardedAd("r");
  sdk->LoadInterstitial("i");
  EXPECT_FALSE(sdk->IsRewardedAdReady("r"));
  // 70 frames are about 1.17 seconds, enough for both loads, which run side by side.
  engine::Application::RunFrames(70);
  EXPECT_TRUE(sdk->IsRewardedAdReady("r"));
  EXPECT_TRUE(sdk->IsInterstitialReady("i"));

  // An interstitial: displayed at once, closed with its button.
  sdk->ShowInterstitial("i");
  ASSERT_NE(sdk->Card(), nullptr);
  EXPECT_NE(sdk->Card()->GetComponent<engine::Canvas>(), nullptr);
  // Showing an ad uses it up; it has to be loaded again before the next show.
  EXPECT_FALSE(sdk->IsInterstitialReady("i"));
  sdk->CloseButton()->Press();
  EXPECT_EQ(sdk->Card(), nullptr);

  // A rewarded video closed after its time grants the reward first.
  sdk->ShowRewardedAd("r");
  // A little over 5 seconds, long enough for the video to count as watched.
  engine::Application::RunFrames(310);
  sdk->CloseCard();

  // One closed early grants nothing.
  sdk->LoadRewardedAd("r");
  engine::Application::RunFrames(70);
  sdk->ShowRewardedAd("r");
  // One second only, too short for the reward.
  engine::Application::RunFrames(60);
  sdk->CloseCard();
  // Another 5 seconds with the card closed, so that a reward still pending would show up in the
  // list.
  engine::Application::RunFrames(300);

  // The first rewarded video gives "reward" and then "hidden", the second "hidden" alone. That is
  // the order and the difference the manager relies on to tell a watched video from a skipped one.
  EXPECT_EQ(events, (std::vector<std::string>{"initialized", "loaded r", "displayed i", "closed i", "reward r", "hidden r",
                                              "loaded r", "hidden r"}));
}

}  // namespace
