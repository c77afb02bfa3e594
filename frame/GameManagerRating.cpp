// The rating request: a message popup asked now and then, a yes leading to the store's review
// flow or to the store page, and the answer reported to analytics.
#include <memory>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Routine.h"
#include "frame/AnalyticsService.h"
#include "frame/GameManager.h"
#include "frame/ReviewService.h"
#include "frame/TrackingManager.h"
#include "frame/VarnixEvents.h"
#include "ui/UIController.h"

namespace {

// The save keeps install and review times in their own kinds; the rules compare in UTC.
DateTime AsUtc(const DateTime& time) {
  if (time.IsMinValue() || time.Kind() == DateTimeKind::Utc) return time;
  return time.ToUniversalTime();
}

}  // namespace

void GameManager::TryShowCascade() { TryShowingRating(false); }

void GameManager::ForceShowRating() { TryShowingRating(true); }

bool GameManager::TryShowingRating(bool force) {
  if (!_save) return false;
  const DateTime now = DateTime::UtcNow();
  if (!force) {
    if (_save->LastReviewedVersion && *_save->LastReviewedVersion == engine::Application::version()) return false;
    if ((now - AsUtc(_save->InstallTime)).TotalMinutes() <= RatingInitialMinutes) return false;
    if ((now - _startTime).TotalMinutes() <= RatingMinRuningMinutes) return false;
    if ((now - AsUtc(_save->LastReviewTime)).TotalHours() <= RatingIntervalHours) return false;
    if (!engine::Platform::InternetReachable()) return false;
    if (_save->LevelIndex < RatingMinLevel) return false;
  }
  UIController* ui = UIController::Instance();
  if (!ui) return false;
  // Stamped when shown, so a refusal is followed by a day of silence.
  _save->LastReviewTime = DateTime::UtcNow();
  engine::Ref<GameManager> self(this);
  ui->ShowMessage("Rate us!", "Do you like Tollamer?", "YES", "NO", [self](bool accepted) {
    GameManager* game = self.Get();
    if (!game || !game->_save) return;
    if (accepted) {
      game->StartReview();
      game->_save->LastReviewedVersion = engine::Application::version();
    }
    game->SaveImmediate();
    game->TrackPopup("rating", accepted);
  });
  return true;
}

void GameManager::StartReview() {
  if (UseAndroidNativeReview) {
    StartRoutine(AndroidNativeReview());
  } else {
    engine::Platform::OpenURL(AndroidPlayStoreURL);
  }
}

void GameManager::TestAndroidNativeReview() {
  UIController* ui = UIController::Instance();
  if (!ui) return;
  engine::Ref<GameManager> self(this);
  ui->ShowMessage("", "Do you like Tollamer?", "Yes", "No", [self](bool accepted) {
    if (GameManager* game = self.Get(); game && accepted) game->StartReview();
  });
}

engine::Routine GameManager::AndroidNativeReview() {
  using Code = ReviewService::ReviewErrorCode;
  std::shared_ptr<ReviewService> service = ReviewService::Service();
  // Shared with the service's answers, which may come after this routine has stopped.
  struct Answer {
    bool done = false;
    Code error = Code::NoError;
    ReviewService::ReviewInfo info;
  };
  auto request = std::make_shared<Answer>();
  service->RequestReviewFlow([request](Code error, ReviewService::ReviewInfo info) {
    request->done = true;
    request->error = error;
    request->info = std::move(info);
  });
  if (!request->done) {
    // Named first: g++ 12 may destroy a temporary awaitable with captures twice.
    engine::WaitUntil answered{[request] { return request->done; }};
    co_await answered;
  }
  engine::Log::Info("Android Native Review Request Flow Operation Error Code : " + ReviewService::ToString(request->error));
  if (request->error != Code::NoError) {
    engine::Platform::OpenURL(AndroidPlayStoreURL);
    co_return;
  }
  auto launch = std::make_shared<Answer>();
  service->LaunchReviewFlow(request->info, [launch](Code error) {
    launch->done = true;
    launch->error = error;
  });
  if (!launch->done) {
    engine::WaitUntil ended{[launch] { return launch->done; }};
    co_await ended;
  }
  engine::Log::Info("Android Native Review Launch Flow Operation Error Code : " + ReviewService::ToString(launch->error));
}

void GameManager::TrackPopup(const std::string& popup, bool accepted) {
  TrackingManager* tracking = TrackingManager::Instance();
  if (!tracking) return;
  AnalyticsParameters parameters;
  parameters.Set(AnalyticsService::PARAMETER_ITEM_NAME, popup);
  parameters.Set(AnalyticsService::PARAMETER_SUCCESS, int32_t{accepted ? 1 : 0});
  tracking->LogAppEvent(VarnixEvents::ShowPopUp(), std::move(parameters));
}
