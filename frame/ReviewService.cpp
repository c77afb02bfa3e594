/*
 * Holds the process's review service and names its error codes. Callers share ownership, so a
 * service they already hold outlives its replacement by SetService.
 */
#include "frame/ReviewService.h"

namespace {

// Built on first use, so Service and SetService work whichever is called first, and the slot is
// never empty.
std::shared_ptr<ReviewService>& ServiceSlot() {
  static std::shared_ptr<ReviewService> service = std::make_shared<LocalReviewService>();
  return service;
}

}  // namespace

std::string ReviewService::ToString(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError:
      return "NoError";
    case ReviewErrorCode::PlayStoreNotFound:
      return "PlayStoreNotFound";
    case ReviewErrorCode::ErrorRequestingFlow:
      return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow:
      return "ErrorLaunchingFlow";
  }
  return "Unknown";
}

std::shared_ptr<ReviewService> ReviewService::Service() { return ServiceSlot(); }

void ReviewService::SetService(std::shared_ptr<ReviewService> service) {
  ServiceSlot() = service ? std::move(service) : std::make_shared<LocalReviewService>();
}
