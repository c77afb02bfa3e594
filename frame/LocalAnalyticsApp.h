#pragma once
// The cloud analytics service's start on the desktop: the dependency check that a phone runs
// before events may be sent, and the service's default application. The check finishes on a
// worker thread, as on the phone; tests choose its outcome.

#include <functional>
#include <future>
#include <memory>

#include "frame/AnalyticsService.h"

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};

const char* DependencyStatusName(DependencyStatus status);

class LocalAnalyticsApp {
 public:
  // Runs the check on a worker thread and then `continuation` there with its result; the
  // future is ready once the continuation has run and rethrows a failure of either.
  static std::future<void> CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
  // The one service of the process (events go to the data folder's analytics log).
  static std::shared_ptr<AnalyticsService> DefaultInstance();

  // What the check reports; it may throw to stand for a failed start (tests).
  static inline std::function<DependencyStatus()> Check;
  static void ResetForTests();
};
