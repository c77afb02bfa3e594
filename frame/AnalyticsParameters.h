#pragma once
// The parameters of one analytics event: text keys in insertion order, values of a few simple
// kinds. Setting a key again replaces its value and keeps its place.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class AnalyticsParameters {
 public:
  // A value of a kind the service cannot take, named by its type; logged and left out when sent.
  struct Unsupported {
    std::string typeName;
  };
  // No value at all; an event holding one is dropped when sent.
  struct None {};
  using Value = std::variant<None, int32_t, int64_t, float, double, std::string, bool, Unsupported>;

  AnalyticsParameters() = default;
  AnalyticsParameters(std::initializer_list<std::pair<std::string, Value>> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  void Set(const std::string& key, Value value) {
    for (auto& entry : _entries) {
      if (entry.first == key) {
        entry.second = std::move(value);
        return;
      }
    }
    _entries.emplace_back(key, std::move(value));
  }
  void Set(const std::string& key, const char* value) { Set(key, Value(std::string(value))); }

  const Value* Find(const std::string& key) const {
    for (const auto& entry : _entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  int Count() const { return static_cast<int>(_entries.size()); }
  const std::vector<std::pair<std::string, Value>>& Entries() const { return _entries; }

  // The value as the event's log line shows it.
  static std::string Text(const Value& value);

 private:
  std::vector<std::pair<std::string, Value>> _entries;
};
