/*
 * Gives out the one shared analytics service and runs the dependency check on a worker thread.
 * DefaultInstance creates the service on first use under a mutex, and ResetForTests drops both it
 * and the check, so the next call starts afresh.
 */
#include "frame/LocalAnalyticsApp.h"

#include <mutex>

#include "engine/TestReset.h"
#include "frame/LocalAnalyticsService.h"

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached by a value that matches no case above.
  return "UnavailableOther";
}

namespace {

std::mutex& AppMutex() {
  static std::mutex m;
  return m;
}

std::shared_ptr<AnalyticsService>& App() {
  static std::shared_ptr<AnalyticsService> app;
  return app;
}

}  // namespace

std::future<void> LocalAnalyticsApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
  // Taken now: tests may swap the check while the worker runs.
  std::function<DependencyStatus()> check = Check;
  // The continuation runs on the worker thread. The future's destructor waits for that thread, so
  // a caller that drops the result is blocked until both calls are done.
  return std::async(std::launch::async, [check = std::move(check), continuation = std::move(continuation)] {
    // With no check set, the status is Available.
    DependencyStatus status = check ? check() : DependencyStatus::Available;
    if (continuation) continuation(status);
  });
}

std::shared_ptr<AnalyticsService> LocalAnalyticsApp::DefaultInstance() {
  std::lock_guard<std::mutex> lock(AppMutex());
  if (!App()) App() = std::make_shared<LocalAnalyticsService>();
  return App();
}

void LocalAnalyticsApp::ResetForTests() {
  Check = nullptr;
  std::lock_guard<std::mutex> lock(AppMutex());
  App().reset();
}

ENGINE_RESET_FOR_TESTS(LocalAnalyticsApp) { LocalAnalyticsApp::ResetForTests(); }
