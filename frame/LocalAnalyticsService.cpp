/*
 * Turns an event into one line of JSON and appends it to a file in the data folder. LogEvent gets
 * the line from EventLine, which stamps it with the current UTC time and the user id held at that
 * moment, so events logged before SetUserId carry an empty user.
 */
#include "frame/LocalAnalyticsService.h"

#include <fstream>
#include <stdexcept>

#include "frame/JsonUtils.h"

std::string LocalAnalyticsService::EventLine(const std::string& name,
                                             const std::vector<AnalyticsParameter>& parameters) const {
  JsonWriter w;
  w.BeginObject();
  w.Member("time", DateTime::UtcNow());
  w.Member("user", _userId);
  w.Member("event", name);
  w.Key("parameters");
  w.BeginObject();
  for (const auto& p : parameters) {
    w.Key(p.name);
    if (auto* i = std::get_if<int64_t>(&p.value)) {
      w.Int(*i);
    } else if (auto* d = std::get_if<double>(&p.value)) {
      w.Double(*d);
    } else {
      w.String(std::get<std::string>(p.value));
    }
  }
  w.EndObject();
  w.EndObject();
  return w.Text();
}

void LocalAnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  std::string line = EventLine(name, parameters);
  // Opened for each event and closed on return, so a line does not wait in a buffer for the next
  // one.
  std::ofstream out(JsonUtils::DataPath(_fileName), std::ios::app | std::ios::binary);
  if (!out) throw std::runtime_error("Could not open the analytics file " + _fileName);
  out << line << '\n';
}
