// The boot scene: consent asked once, analytics started after it, then the game scene.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ScriptedInput.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "frame/GameManager.h"
#include "frame/InitAttribution.h"
#include "frame/LocalAnalyticsApp.h"
#include "frame/LocalAttributionSdk.h"
#include "frame/PopUpGDPR.h"
#include "frame/TrackingManager.h"
#include "frame/WaitForServices.h"
#include "scenes/BootScene.h"
#include "scenes/Scenes.h"
#include "tests/support/ProcessState.h"

namespace {

using engine::Prefs;
using engine::SceneManager;

// Drives the real startup by stepping the application by hand, so each test decides how many
// frames pass between an action and the check that follows it.
class BootSceneTest : public frametest::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // Done before and after a test: before, because an earlier test in the same process may have
    // left state behind, and after, so that this one leaves none.
    ResetProcessStateForTests();
    scenes::RegisterScenes();
  }
  void TearDown() override {
    ResetProcessStateForTests();
    engine::Screen::Reset();
    DataFolderTest::TearDown();
  }

  void Boot() { SceneManager::LoadScene(scenes::FirstScene()); }
  // The analytics check ends on a worker thread: frames run until the game scene is there.
  bool RunUntilGameScene() {
    // The limit counts frames, not time. It turns a game scene that never loads into a false
    // result instead of a test that hangs.
    for (int i = 0; i < 100000 && !SceneManager::GetSceneByName(scenes::GameSceneName()); ++i) {
      engine::Application::Step();
    }
    // Looked up once more because the loop can end either way, by finding the scene or by running
    // out of frames.
    return SceneManager::GetSceneByName(scenes::GameSceneName()) != nullptr;
  }
  PopUpGDPR* Popup() { return engine::FindObjectOfType<PopUpGDPR>(true); }
  bool PopupShown() { return engine::GameObject::Find("BootCanvas/PopUpGDPR/View") != nullptr; }
  // A tap on the accept button, through the pointer and the event system.
  void Accept() {
    engine::GameObject* button = engine::GameObject::Find("BootCanvas/PopUpGDPR/View/Panel/AcceptButton");
    // A failed ASSERT in a helper returns from the helper only, so the calling test goes on and
    // its own checks after the tap fail too.
    ASSERT_NE(button, nullptr);
    // The layout has to be up to date before the corners are read, or the tap could land where the
    // button no longer is.
    engine::Canvas::ForceUpdateCanvases();
    std::array<engine::Vector3, 4> corners;
    static_cast<engine::RectTransform*>(button->transform())->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle: (100, 50) and
    // (300, 110) give (200, 80).
    engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    engine::ScriptedInput input;
    input.Tap(engine::Vector2(centre.x, centre.y));
    engine::Application::RunFrames(2);
  }
  std::string AnalyticsLog() {
    // A log that does not exist leaves the stream unreadable and the result empty, so the searches
    // of the callers fail with an ordinary message rather than an exception.
    std::ifstream in(Dir() / "analytics.jsonl");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(BootSceneTest, FirstRunAsksBeforeAnythingStartsAndKeepsTheAnswer) {
  Boot();
  // No answer is given during these frames, so a start that did not wait for consent would have
  // time to show up in the checks below.
  engine::Application::RunFrames(20);
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(SceneManager::GetSceneByName(scenes::GameSceneName()), nullptr);
  EXPECT_FALSE(TrackingManager::IsInitialized());
  EXPECT_FALSE(Prefs::HasKey(WaitForServices::GDPR_KEY));
  // Not even the id exists before the answer; it is made between the tap and the game scene.
  EXPECT_FALSE(Prefs::HasKey(WaitForServices::USER_ID_KEY));

  Accept();
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(Prefs::GetInt(WaitForServices::GDPR_KEY), 1);
  ASSERT_TRUE(RunUntilGameScene());
  // Ready before the game scene exists, so its first event is not postponed.
  EXPECT_TRUE(TrackingManager::IsInitialized());
  std::string userId = Prefs::GetString(WaitForServices::USER_ID_KEY);
  // regex_match has to cover the whole text, so only 36 characters in the 8-4-4-4-12 form pass,
  // with hex letters in lower case.
  EXPECT_TRUE(std::regex_match(userId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
      << userId;
  // Both kept on disk, not only in memory.
  Prefs::Reload();
  EXPECT_TRUE(Prefs::HasKey(WaitForServices::GDPR_KEY));
  EXPECT_EQ(Prefs::GetString(WaitForServices::USER_ID_KEY), userId);

  // The boot scene stays under the game; its splash goes once the game has started.
  EXPECT_NE(SceneManager::GetSceneByName(scenes::BootScene::NAME), nullptr);
  engine::Application::RunFrames(10);
  EXPECT_TRUE(GameManager::IsInitialized);
  EXPECT_EQ(engine::GameObject::Find("BootCanvas/Splash"), nullptr);
  std::string log = AnalyticsLog();
  EXPECT_NE(log.find("\"event\":\"init_started\""), std::string::npos) << log;
  // The log must carry the same id that was stored, not one made separately for analytics.
  EXPECT_NE(log.find("\"user\":\"" + userId + "\""), std::string::npos) << log;
}

// Both values are seeded as an earlier run would have left them. Nobody taps here, so reaching the
// game scene already shows that startup did not wait for the popup.
TEST_F(BootSceneTest, SecondRunSkipsThePopupAndKeepsTheUserId) {
  const std::string userId = "0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f9";
  Prefs::SetInt(WaitForServices::GDPR_KEY, 1);
  Prefs::SetString(WaitForServices::USER_ID_KEY, userId);
  Boot();
  ASSERT_TRUE(RunUntilGameScene());
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(TrackingManager::IsInitialized());
  EXPECT_EQ(Prefs::GetString(WaitForServices::USER_ID_KEY), userId);
  engine::Application::RunFrames(10);
  EXPECT_NE(AnalyticsLog().find("\"user\":\"" + userId + "\""), std::string::npos);
}

// Analytics can fail by reporting a bad status or by throwing. Either way the error is logged,
// tracking stays off and the game still starts.
TEST_F(BootSceneTest, AFailedAnalyticsStartStillLoadsTheGame) {
  struct Case {
    const char* name;
    std::function<DependencyStatus()> check;
    const char* logged;
  };
  // The throwing lambda spells out its return type because a body that only throws is deduced as
  // void, which does not convert to a function returning DependencyStatus.
  std::vector<Case> cases = {
      {"missing", [] { return DependencyStatus::UnavailableMissing; }, "UnavailableMissing"},
      {"throws", []() -> DependencyStatus { throw std::runtime_error("no service"); }, "no service"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once per test but this loop starts the game twice, so the second case needs its
    // own clean start. Otherwise it could pass on what the first one left.
    ResetProcessStateForTests();
    TrackingManager::ResetForTests();
    GameManager::ResetStaticsForTests();
    // With consent stored, no popup holds up the start and the analytics check is reached without
    // a tap.
    Prefs::SetInt(WaitForServices::GDPR_KEY, 1);
    LocalAnalyticsApp::Check = c.check;
    // Capturing begins before Boot so that errors logged during the loading itself are caught as
    // well.
    engine::LogCapture log;
    Boot();
    ASSERT_TRUE(RunUntilGameScene());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
    EXPECT_FALSE(TrackingManager::IsInitialized());
    // The game scene does not start a service of its own behind the boot scene's back.
    engine::Application::RunFrames(10);
    EXPECT_FALSE(TrackingManager::IsInitialized());
    EXPECT_TRUE(GameManager::IsInitialized);
  }
}

TEST_F(BootSceneTest, UnattendedRunsStartWithoutStoringConsent) {
  // The flag is static and is set before the boot scene is loaded, so the scene finds it from its
  // first frame.
  WaitForServices::Unattended = true;
  Boot();
  ASSERT_TRUE(RunUntilGameScene());
  EXPECT_FALSE(PopupShown());
  // Skipping the popup is not taken as an answer: with no key stored, a later attended run still
  // asks.
  EXPECT_FALSE(Prefs::HasKey(WaitForServices::GDPR_KEY));
}

TEST_F(BootSceneTest, TheCanvasMatchesTheLongerSideOfTheScreen) {
  Boot();
  WaitForServices* boot = WaitForServices::Instance();
  ASSERT_NE(boot, nullptr);
  auto* scaler = engine::GameObject::Find("BootCanvas")->GetComponent<engine::CanvasScaler>();
  struct Case {
    int width, height;
    float match;
  };
  // Told apart by aspect ratio: 2400/1080 is about 2.22 and gives 0, 2048/1536 is about 1.33 and
  // gives 1, and 1920/1080, about 1.78, gives 0.5.
  for (Case c : {Case{1080, 2400, 0.f}, Case{1536, 2048, 1.f}, Case{1080, 1920, 0.5f}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Screen::SetSize(c.width, c.height);
    // Put back before each case, so that the value of the previous screen cannot pass for the
    // result of this one.
    scaler->matchWidthOrHeight = 0.5f;
    boot->ScaleCanvas();
    EXPECT_EQ(scaler->matchWidthOrHeight, c.match);
  }
}

TEST_F(BootSceneTest, ClicksOnTheTextOpenOnlyItsTwoLinks) {
  Boot();
  engine::Application::RunFrames(2);
  PopUpGDPR* popup = Popup();
  ASSERT_NE(popup, nullptr);
  std::vector<std::string> opened;
  // The hook is static and refers to the local list, so it may only be called while this test body
  // is running.
  PopUpGDPR::Browser = [&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  engine::TextLabel* label = popup->text.Get();
  ASSERT_NE(label, nullptr);
  // The link tags are gone from the label's text, so a position found in that text is also the
  // index of a shown character. The point lookup below depends on this.
  EXPECT_EQ(label->text.find("<link"), std::string::npos) << label->text;
  // Character boxes come from the generated mesh, which must match the current text before
  // textInfo is read.
  label->ForceMeshUpdate();
  // The screen point at the middle of the first character of `word` in the shown text.
  auto pointOf = [&](const std::string& word) {
    std::size_t at = label->text.find(word);
    EXPECT_NE(at, std::string::npos) << word;
    for (const engine::TextCharacterInfo& c : label->textInfo().characterInfo) {
      // A word that is not found gives npos, which becomes -1 here and matches no character, so
      // the lookup falls through to the failure below.
      if (c.isVisible && c.index == static_cast<int>(at)) {
        // The box corners are local to the label; their middle is carried to world space, whose x
        // and y serve as the screen point.
        engine::Vector3 world = label->transform()->TransformPoint((c.bottomLeft + c.topRight) * 0.5f);
        return engine::Vector2(world.x, world.y);
      }
    }
    // ADD_FAILURE is used because FAIL contains a bare return, which does not compile in a lambda
    // that returns a value.
    ADD_FAILURE() << "no character for " << word;
    return engine::Vector2();
  };
  // Calls the popup's handler directly with nothing but a position, leaving out the event system
  // that the tap below goes through.
  auto click = [&](engine::Vector2 point) {
    engine::PointerEventData data;
    data.position = point;
    popup->OnPointerClick(data);
  };

  // A tap on the shown text goes through the event system to the popup.
  engine::ScriptedInput input;
  input.Tap(pointOf("Terms"));
  engine::Application::RunFrames(2);
  ASSERT_EQ(opened, (std::vector<std::string>{scenes::BootScene::TERMS_OF_USE_URL}));
  click(pointOf("Privacy"));
  click(pointOf("analytics"));
  click(engine::Vector2(1.f, 1.f));
  // Still two entries: the plain word and the point near the screen's corner opened nothing.
  EXPECT_EQ(opened, (std::vector<std::string>{scenes::BootScene::TERMS_OF_USE_URL,
                                              scenes::BootScene::PRIVACY_POLICY_URL}));

  // The address is read at the time of the click, and an empty one opens nothing.
  popup->TermsOfUseURL.clear();
  click(pointOf("Terms"));
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(BootSceneTest, AttributionConnectsAtStartAndOnEveryResumeOnlyWithAKey) {
  Prefs::SetInt(WaitForServices::GDPR_KEY, 1);
  {
    engine::LogCapture log;
    Boot();
    ASSERT_TRUE(RunUntilGameScene());
    engine::Application::RunFrames(3);
    engine::Application::Pause(true);
    engine::Application::Pause(false);
    // One message comes from the start and one from the resume; going into pause adds none.
    EXPECT_EQ(log.Count("Attribution SDK key is not set"), 2);
    EXPECT_EQ(LocalAttributionSdk::TotalConnections(), 0);
  }

  GameManager::Instance()->AttributionSDKKey = "attribution-key";
  auto* attribution = engine::FindObjectOfType<InitAttribution>();
  ASSERT_NE(attribution, nullptr);
  // The start has already passed without a key, so the connection is asked for by hand. Pausing
  // leaves the total at 1 and resuming makes it 2.
  attribution->AttributionConnect();
  engine::Application::Pause(true);
  EXPECT_EQ(LocalAttributionSdk::TotalConnections(), 1);
  engine::Application::Pause(false);
  LocalAttributionSdk& sdk = LocalAttributionSdk::GetInstance("attribution-key");
  EXPECT_EQ(sdk.connectionCount(), 2);
  EXPECT_EQ(sdk.appStoreType(), AppStoreType::GooglePlay);
}

// Two dots make "12.3.1" unreadable as one number, so the part before the first dot is parsed,
// giving 12. "beta" is no number and gives 0, and "7" has no dot and is read whole.
TEST(InitAttributionTest, ParseMultiplePointVersionKeepsTheMajorNumber) {
  engine::LogCapture log;
  EXPECT_EQ(InitAttribution::ParseMultiplePointVersion("12.3.1"), 12.f);
  EXPECT_TRUE(log.Contains("Found some '.' 2"));
  EXPECT_TRUE(log.Contains("Try to parse12"));
  EXPECT_TRUE(log.Contains("Parsed version is 12"));
  EXPECT_EQ(InitAttribution::ParseMultiplePointVersion("beta.2"), 0.f);
  EXPECT_EQ(InitAttribution::ParseMultiplePointVersion("7"), 7.f);
}

}  // namespace
