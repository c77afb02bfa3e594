#pragma once
// The cloud analytics service as the game sees it: typed parameters, one call per event.
// On the desktop the service is LocalAnalyticsService; tests use a recording fake.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct AnalyticsParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;
};

class AnalyticsService {
 public:
  // The service's own event and parameter names.
  static constexpr const char* EVENT_LEVEL_START = "level_start";
  static constexpr const char* EVENT_LEVEL_END = "level_end";
  static constexpr const char* EVENT_LEVEL_UP = "level_up";
  static constexpr const char* EVENT_EARN_VIRTUAL_CURRENCY = "earn_virtual_currency";
  static constexpr const char* EVENT_SPEND_VIRTUAL_CURRENCY = "spend_virtual_currency";
  static constexpr const char* PARAMETER_LEVEL = "level";
  static constexpr const char* PARAMETER_LEVEL_NAME = "level_name";
  static constexpr const char* PARAMETER_SUCCESS = "success";
  static constexpr const char* PARAMETER_INDEX = "index";
  static constexpr const char* PARAMETER_ITEM_NAME = "item_name";
  static constexpr const char* PARAMETER_VIRTUAL_CURRENCY_NAME = "virtual_currency_name";
  static constexpr const char* PARAMETER_VALUE = "value";

  virtual ~AnalyticsService() = default;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserId(const std::string& /*userId*/) {}
};
