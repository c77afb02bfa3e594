#pragma once
// The store's in-app review as the game sees it: ask for a review flow, then launch it with the
// information received; both answer later, with an error code. A desktop has no store: the
// process's service is a LocalReviewService; tests put a fake in its place.

#include <functional>
#include <memory>
#include <string>

class ReviewService {
 public:
  enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };
  // What the store hands back for launching its flow.
  struct ReviewInfo {
    std::string token;
  };

  virtual ~ReviewService() = default;

  // `done` runs once, possibly in a later frame; the info is meaningful only with NoError.
  virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) = 0;
  // `done` runs once, when the flow has ended; the game is never told what the player did.
  virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) = 0;

  static std::string ToString(ReviewErrorCode code);

  // The process's review service.
  static std::shared_ptr<ReviewService> Service();
  // nullptr goes back to a new LocalReviewService.
  static void SetService(std::shared_ptr<ReviewService> service);
};

// No store on this machine: every request answers PlayStoreNotFound at once, which sends the
// player to the store page instead.
class LocalReviewService : public ReviewService {
 public:
  void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) override {
    done(ReviewErrorCode::PlayStoreNotFound, {});
  }
  void LaunchReviewFlow(const ReviewInfo&, std::function<void(ReviewErrorCode)> done) override {
    done(ReviewErrorCode::PlayStoreNotFound);
  }
};

// The store's plain review call; the game calls it nowhere and it does nothing.
class NativeReviewRequest {
 public:
  static void RequestReview() {}
};
