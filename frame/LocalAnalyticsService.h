#pragma once
// Analytics on the desktop: every event is appended as one JSON line to a file of the data folder.

#include <string>

#include "frame/AnalyticsService.h"

class LocalAnalyticsService : public AnalyticsService {
 public:
  static constexpr const char* DEFAULT_FILE = "analytics.jsonl";

  explicit LocalAnalyticsService(std::string fileName = DEFAULT_FILE) : _fileName(std::move(fileName)) {}

  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserId(const std::string& userId) override { _userId = userId; }

  // One line: {"time":"...Z","user":"...","event":"...","parameters":{...}}.
  std::string EventLine(const std::string& name, const std::vector<AnalyticsParameter>& parameters) const;

 private:
  std::string _fileName;
  std::string _userId;
};
