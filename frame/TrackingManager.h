#pragma once
// Sends the game's analytics events with the common parameters of the moment they leave, and
// the resource gain and spend records. Events raised before the service is ready wait, each
// in a routine of its own, and go out once it is.

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "board/Level.h"
#include "engine/Component.h"
#include "frame/AnalyticsParameters.h"
#include "frame/AnalyticsService.h"

class TrackingManager : public engine::Component {
  ENGINE_COMPONENT(TrackingManager)

 public:
  static TrackingManager* Instance();

  // Called once the analytics service has started; may run on another thread.
  static void OnAnalyticsInitialized(std::shared_ptr<AnalyticsService> app);
  static bool IsInitialized() { return _initialized.load(); }
  // Back to "not started" (tests and tools).
  static void ResetForTests();

  void Awake() override;
  void OnDestroy() override;

  void LogAppEvent(const std::string& eventName, std::optional<AnalyticsParameters> parameters = std::nullopt);
  engine::Routine LogAppEventWhenInitialized(std::string eventName, std::optional<AnalyticsParameters> parameters);
  void TrackResourceGain(const std::string& currencyName, int value, const std::string& context);
  void TrackResourceSpend(const std::string& currencyName, int value, const std::string& itemName);
  static std::string FormatPU(Grid::Level::Cell::TileItem item);

 private:
  static TrackingManager* _instance;
  static std::atomic<bool> _initialized;
  static std::shared_ptr<AnalyticsService> _app;
};
