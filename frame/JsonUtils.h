#pragma once
// The game's JSON operations: load a file of the data folder, parse a text, write a file, make
// a text. A type takes part by providing two free functions found by argument lookup:
//   void WriteJson(JsonWriter& writer, const T& value);   // members in declaration order
//   void ReadJson(const nlohmann::ordered_json& json, T& value);  // absent keys keep their value
// ReadJson throws JsonError (or any std::exception) on a value of the wrong kind.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/JsonDepth.h"
#include "engine/Log.h"
#include "frame/DateTime.h"

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes JSON texts the way the save file spells them: floats always with a decimal point
// ("0.0"), date-times as ISO texts with their kind, unset texts and lists as null.
class JsonWriter {
 public:
  explicit JsonWriter(bool prettyPrint = false, bool stringifyEnums = false)
      : _pretty(prettyPrint), _stringifyEnums(stringifyEnums) {}

  bool StringifyEnums() const { return _stringifyEnums; }

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view key);

  void Null();
  void Bool(bool value);
  void Int(int64_t value);
  void Float(float value);
  void Double(double value);
  void String(std::string_view value);
  void Date(const DateTime& value);

  void Value(bool v) { Bool(v); }
  void Value(int v) { Int(v); }
  void Value(int64_t v) { Int(v); }
  void Value(float v) { Float(v); }
  void Value(double v) { Double(v); }
  void Value(const std::string& v) { String(v); }
  void Value(const char* v) { String(v); }
  void Value(const DateTime& v) { Date(v); }
  template <class T>
  void Value(const std::optional<T>& v) {
    if (v) {
      Value(*v);
    } else {
      Null();
    }
  }
  template <class T>
  void Value(const std::vector<T>& list) {
    BeginArray();
    for (const auto& item : list) Value(item);
    EndArray();
  }
  // Enums as numbers, or as their names when stringifying (the caller gives the name).
  template <class E>
    requires std::is_enum_v<E>
  void Enum(E value, std::string_view name) {
    if (_stringifyEnums) {
      String(name);
    } else {
      Int(static_cast<int64_t>(value));
    }
  }
  template <class T>
  void Member(std::string_view key, const T& value) {
    Key(key);
    Value(value);
  }

  const std::string& Text() const { return _text; }

  static std::string Escape(std::string_view value);
  // Shortest round-trip text with a decimal point kept: 0 gives "0.0", 1e20f gives "1E+20".
  static std::string FloatText(float value);
  static std::string DoubleText(double value);

 private:
  void BeforeValue();
  void NewLine();

  struct Level {
    bool array = false;
    int count = 0;
  };
  bool _pretty;
  bool _stringifyEnums;
  bool _afterKey = false;
  std::vector<Level> _levels;
  std::string _text;
};

// Typed reads of one member, with the messages the loader logs on a value of the wrong kind.
namespace JsonRead {

using Json = nlohmann::ordered_json;

[[noreturn]] void Fail(const Json& value, std::string_view type, std::string_view path);

bool AsBool(const Json& value, std::string_view path);
int64_t AsInt(const Json& value, std::string_view path, int64_t min, int64_t max);
double AsDouble(const Json& value, std::string_view path);
std::string AsString(const Json& value, std::string_view path);
DateTime AsDate(const Json& value, std::string_view path);

template <class T>
void Into(const Json& v, std::string_view p, std::optional<T>& out);
template <class T>
void Into(const Json& v, std::string_view p, std::vector<T>& out);

inline void Into(const Json& v, std::string_view p, bool& out) { out = AsBool(v, p); }
inline void Into(const Json& v, std::string_view p, int& out) {
  out = static_cast<int>(AsInt(v, p, INT32_MIN, INT32_MAX));
}
inline void Into(const Json& v, std::string_view p, int64_t& out) { out = AsInt(v, p, INT64_MIN, INT64_MAX); }
inline void Into(const Json& v, std::string_view p, float& out) { out = static_cast<float>(AsDouble(v, p)); }
inline void Into(const Json& v, std::string_view p, double& out) { out = AsDouble(v, p); }
// A text that cannot be null keeps its value when the file holds null.
inline void Into(const Json& v, std::string_view p, std::string& out) {
  if (!v.is_null()) out = AsString(v, p);
}
inline void Into(const Json& v, std::string_view p, DateTime& out) { out = AsDate(v, p); }
template <class E>
  requires std::is_enum_v<E>
void Into(const Json& v, std::string_view p, E& out) {
  out = static_cast<E>(AsInt(v, p, INT32_MIN, INT32_MAX));
}
template <class T>
void Into(const Json& v, std::string_view p, std::optional<T>& out) {
  if (v.is_null()) {
    out.reset();
    return;
  }
  T item{};
  Into(v, p, item);
  out = std::move(item);
}
template <class T>
void Into(const Json& v, std::string_view p, std::vector<T>& out) {
  if (!v.is_array()) Fail(v, "list", p);
  std::vector<T> list;
  list.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    T item{};
    Into(v[i], std::string(p) + "[" + std::to_string(i) + "]", item);
    list.push_back(std::move(item));
  }
  out = std::move(list);
}

// Reads `key` into `out` when the object has it; an absent key leaves `out` untouched.
template <class T>
void Member(const Json& object, const char* key, T& out) {
  auto it = object.find(key);
  if (it != object.end()) Into(*it, key, out);
}

}  // namespace JsonRead

class JsonUtils {
 public:
  // Reads and parses a file of the persistent data folder; none when missing or unreadable.
  template <class T>
  static std::optional<T> LoadJson(const std::string& filePath);
  // Parses a text resource (by name, as engine::Resources finds it).
  template <class T>
  static std::optional<T> LoadJsonResource(const std::string& resourceName);
  // Parses a text; none (and a warning) on malformed text, a wrong kind of value, or null.
  template <class T>
  static std::optional<T> FromJson(const std::optional<std::string>& json);
  // Writes to a file of the persistent data folder through a temporary file, so that a
  // crash mid-write never leaves a cut file. False (and logged) on failure.
  template <class T>
  static bool SaveJson(const T& obj, const std::string& filePath, bool prettyPrint = false, bool stringifyEnums = false);
  template <class T>
  static std::string ToJson(const T& obj, bool prettyPrint = false, bool stringifyEnums = false);

  static std::filesystem::path DataPath(const std::string& filePath);
  static std::optional<std::string> ReadDataFile(const std::string& filePath);
  static bool DataFileExists(const std::string& filePath);
  static std::optional<std::string> ReadResource(const std::string& resourceName);
  static bool WriteDataFile(const std::string& filePath, const std::string& text);
  static void LogParseFailure(const std::string& message);
};

template <class T>
std::optional<T> JsonUtils::FromJson(const std::optional<std::string>& json) {
  try {
    if (!json) throw JsonError("Value cannot be null. (Parameter 'value')");
    auto parsed = nlohmann::ordered_json::parse(*json);
    if (engine::NestedDeeperThan(parsed, engine::MAX_JSON_DEPTH))
      throw JsonError("JSON nested more than " + std::to_string(engine::MAX_JSON_DEPTH) + " deep.");
    if (parsed.is_null()) return std::nullopt;
    if (!parsed.is_object()) throw JsonError("Expected a JSON object, got " + std::string(parsed.type_name()) + ".");
    T value{};
    ReadJson(parsed, value);
    return value;
  } catch (const std::exception& e) {
    LogParseFailure(e.what());
    return std::nullopt;
  }
}

template <class T>
std::optional<T> JsonUtils::LoadJson(const std::string& filePath) {
  engine::Log::Info("JSON> Loading " + filePath);
  if (!DataFileExists(filePath)) {
    engine::Log::Info("JSON> File not found " + filePath);
    return std::nullopt;
  }
  auto text = ReadDataFile(filePath);
  if (!text) {
    LogParseFailure("Could not read " + filePath);
    return std::nullopt;
  }
  return FromJson<T>(text);
}

template <class T>
std::optional<T> JsonUtils::LoadJsonResource(const std::string& resourceName) {
  return FromJson<T>(ReadResource(resourceName));
}

template <class T>
std::string JsonUtils::ToJson(const T& obj, bool prettyPrint, bool stringifyEnums) {
  JsonWriter writer(prettyPrint, stringifyEnums);
  WriteJson(writer, obj);
  return writer.Text();
}

template <class T>
bool JsonUtils::SaveJson(const T& obj, const std::string& filePath, bool prettyPrint, bool stringifyEnums) {
  return WriteDataFile(filePath, ToJson(obj, prettyPrint, stringifyEnums));
}
