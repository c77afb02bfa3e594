/*
 * Runs a started game against a fake review service, a recording URL opener and a switchable
 * connection, to check when the rating question may open and what an answer sets off. The fixture
 * prepares a save in which the run's length is the one rule still unmet, so the tests move time
 * on, trigger the question, then answer its popup. A yes reaches the fake service, whose reply
 * waits until the test releases it. Outcomes are read from the save, the analytics events, the
 * fake's counters and the list of opened URLs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/Application.h"
#include "engine/Platform.h"
#include "engine/canvas/TextLabel.h"
#include "frame/AnalyticsService.h"
#include "frame/JsonUtils.h"
#include "frame/ReviewService.h"
#include "ui/PopUpInfo.h"
#include "ui/UIController.h"

namespace {

using Code = ReviewService::ReviewErrorCode;

// A store that answers each step with the code it is given, one frame later.
class FakeReviewService : public ReviewService {
 public:
  // Read when `pending` runs, not when the request comes in, so a test may set it at any point
  // before it releases the reply.
  Code requestAnswer = Code::NoError;
  int requests = 0, launches = 0;
  void RequestReviewFlow(std::function<void(Code, ReviewInfo)> done) override {
    ++requests;
    // Storing the reply lets a test look at the state between request and answer. One slot is
    // kept: a second request would replace an unreleased first reply.
    pending = [this, done] { done(requestAnswer, ReviewInfo{"token"}); };
  }
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void(Code)> done) override {
    ++launches;
    launchedWith = info.token;
    // Unlike the request, the launch reports back inside the call, so no second release is needed.
    done(Code::NoError);
  }
  std::function<void()> pending;
  std::string launchedWith;
};

class RatingTest : public frametest::GameSceneTest {
 protected:
  void SetUp() override {
    frametest::GameSceneTest::SetUp();
    // This hook and the next capture the fixture, which is why TearDown has to clear both before
    // the fixture is destroyed.
    engine::Platform::SetURLOpener([this](const std::string& url) { opened.push_back(url); });
    engine::Platform::SetReachabilityOverride([this] { return online; });
    review = std::make_shared<FakeReviewService>();
    ReviewService::SetService(review);
    // The game starts after the hooks and the service are in place, so nothing it does while
    // starting reaches the real ones.
    game = StartGame();
    // A player far in the levels who installed an hour ago, at the start of a run.
    game->Save()->LevelIndex = 12;
    game->Save()->InstallTime = DateTime::Now().AddMinutes(-60);
  }
  void TearDown() override {
    engine::Platform::SetURLOpener(nullptr);
    engine::Platform::SetReachabilityOverride(nullptr);
    ReviewService::SetService(nullptr);
    frametest::GameSceneTest::TearDown();
  }
  // Gives null when no such popup is open: `found` keeps its initial value, and the call's own
  // result is not used.
  static UI::PopUpInfo* Question() {
    UI::PopUpInfo* found = nullptr;
    UIController::TryGetOpenedPopUp(found);
    return found;
  }
  // Answers the open question and lets its popup go.
  void Answer(bool yes) {
    // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
    // line.
    ASSERT_NE(Question(), nullptr);
    Question()->CloseWithResult(yes);
    engine::Application::RunFrames(30);
  }
  int RatingEvents(int success) const {
    // Counts the "show_popup" events for the item "rating" with the given success value. Both
    // parameters are checked for null before they are read, since other events may lack them.
    int n = 0;
    for (const auto& e : analytics->events) {
      const AnalyticsParameter* item = e.Find(AnalyticsService::PARAMETER_ITEM_NAME);
      const AnalyticsParameter* ok = e.Find(AnalyticsService::PARAMETER_SUCCESS);
      if (e.name == "show_popup" && item && std::get<std::string>(item->value) == "rating" && ok &&
          std::get<int64_t>(ok->value) == success)
        ++n;
    }
    return n;
  }

  GameManager* game = nullptr;
  std::shared_ptr<FakeReviewService> review;
  std::vector<std::string> opened;
  bool online = true;
};

TEST_F(RatingTest, APlayerIsAskedOnlyOnceTheRunHasLastedItsMinutes) {
  AdvanceMinutes(2);
  EXPECT_FALSE(game->TryShowingRating(false));
  EXPECT_TRUE(game->Save()->LastReviewTime.IsMinValue());
  // Makes 3.5 minutes in all. With the refusal at 2 minutes above, this brackets the required
  // length of a run.
  AdvanceMinutes(1.5);
  // Goes through the cascade rather than TryShowingRating, which shows that the question is wired
  // into it.
  game->TryShowCascade();
  UI::PopUpInfo* question = Question();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->TitleText->text, "Rate us!");
  EXPECT_EQ(question->DescriptionText->text, "Do you like Tollamer?");
  EXPECT_EQ(question->AcceptButtonText->text, "YES");
  EXPECT_EQ(question->DeclineButtonText->text, "NO");
  EXPECT_EQ(game->Save()->LastReviewTime, DateTime::UtcNow()) << "stamped when shown";
}

TEST_F(RatingTest, EachRuleOnItsOwnKeepsThePopupClosed) {
  // Long enough for the run's length not to be the reason for a refusal below.
  AdvanceMinutes(4);
  struct Case {
    const char* why;
    std::function<void()> breakRule;
  };
  const std::vector<Case> cases = {
      {"installed ten minutes ago", [this] { game->Save()->InstallTime = DateTime::Now().AddMinutes(-10); }},
      {"asked an hour ago", [this] { game->Save()->LastReviewTime = DateTime::UtcNow().AddHours(-1); }},
      {"said yes to this version", [this] { game->Save()->LastReviewedVersion = engine::Application::version(); }},
      {"offline", [this] { online = false; }},
      {"below the level", [this] { game->Save()->LevelIndex = 9; }},
  };
  for (const Case& c : cases) {
    // Every rule is put back to its passing state first, since a case leaves its change behind and
    // would otherwise hide the effect of the next one.
    game->Save()->InstallTime = DateTime::Now().AddMinutes(-60);
    game->Save()->LastReviewTime = DateTime::MinValue();
    game->Save()->LastReviewedVersion.reset();
    game->Save()->LevelIndex = 12;
    online = true;
    c.breakRule();
    // Taken after breakRule, because the "asked an hour ago" case changes the stamp itself.
    const DateTime stamp = game->Save()->LastReviewTime;
    EXPECT_FALSE(game->TryShowingRating(false)) << c.why;
    EXPECT_EQ(game->Save()->LastReviewTime, stamp) << c.why;
    EXPECT_FALSE(UIController::IsPopupOpened()) << c.why;
  }
  // Forced, the popup opens whatever the rules say, and is stamped.
  EXPECT_TRUE(game->TryShowingRating(true));
  // The last case is still in force here, with the level at 9, so the forced popup did open
  // against a broken rule.
  EXPECT_EQ(game->Save()->LastReviewTime, DateTime::UtcNow());
}

TEST_F(RatingTest, ANoIsReportedAndTheQuestionComesBackADayLater) {
  AdvanceMinutes(4);
  ASSERT_TRUE(game->TryShowingRating(false));
  Answer(false);
  EXPECT_EQ(RatingEvents(0), 1);
  EXPECT_FALSE(game->Save()->LastReviewedVersion);
  // Read back from disk, which proves that the new stamp was written out and not just changed in
  // memory.
  EXPECT_EQ(JsonUtils::LoadJson<::Save>("save.json")->LastReviewTime, game->Save()->LastReviewTime) << "saved";
  EXPECT_EQ(review->requests, 0);

  // The stamp dates from the showing: 23 hours later is refused, and two more hours make 25, which
  // passes.
  AdvanceMinutes(23 * 60);
  EXPECT_FALSE(game->TryShowingRating(false));
  AdvanceMinutes(2 * 60);
  EXPECT_TRUE(game->TryShowingRating(false));
}

TEST_F(RatingTest, AYesRunsTheReviewFlowAndEndsTheQuestionsForThisVersion) {
  AdvanceMinutes(4);
  ASSERT_TRUE(game->TryShowingRating(false));
  Answer(true);
  EXPECT_EQ(RatingEvents(1), 1);
  // Already set although the service has not replied yet, so the version counts as reviewed
  // whatever the store says later.
  EXPECT_EQ(game->Save()->LastReviewedVersion, engine::Application::version());
  ASSERT_EQ(review->requests, 1);
  ASSERT_TRUE(review->pending);
  review->pending();
  engine::Application::RunFrames(2);
  EXPECT_EQ(review->launches, 1);
  EXPECT_EQ(review->launchedWith, "token");
  EXPECT_TRUE(opened.empty());

  // Two days are well past the wait after a showing, so it is the recorded version that refuses
  // here.
  AdvanceMinutes(48 * 60);
  EXPECT_FALSE(game->TryShowingRating(false));
}

TEST_F(RatingTest, WithoutAReviewFlowAYesOpensTheStorePage) {
  AdvanceMinutes(4);
  // The store failing to give a flow.
  review->requestAnswer = Code::ErrorRequestingFlow;
  ASSERT_TRUE(game->TryShowingRating(false));
  Answer(true);
  review->pending();
  engine::Application::RunFrames(2);
  EXPECT_EQ(review->launches, 0);
  EXPECT_EQ(opened, std::vector<std::string>{game->AndroidPlayStoreURL});

  // The review flow switched off.
  opened.clear();
  game->UseAndroidNativeReview = false;
  // Forced, because the first yes has stamped the time and marked this version, and the rules
  // would refuse.
  ASSERT_TRUE(game->TryShowingRating(true));
  Answer(true);
  // Still the one request from the first half: with the flow switched off the service is not asked
  // and the page opens directly.
  EXPECT_EQ(review->requests, 1);
  EXPECT_EQ(opened, std::vector<std::string>{game->AndroidPlayStoreURL});

  // The test popup starts the same review and reports nothing.
  opened.clear();
  const size_t events = analytics->events.size();
  game->TestAndroidNativeReview();
  EXPECT_EQ(Question()->DescriptionText->text, "Do you like Tollamer?");
  Answer(true);
  // The native review is still switched off, so the same review ends in one opened URL without a
  // reply to release.
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(analytics->events.size(), events);
}

}  // namespace
