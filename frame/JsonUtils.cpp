/*
 * Builds JSON text piece by piece, turns parsed values into C++ types, and reads and writes files
 * of the data folder. On the way out, keys and values pass through BeforeValue, which places
 * commas and line breaks from the stack of open levels, so Begin and End calls must pair up. On
 * the way in, the As functions accept a few neighbouring kinds and leave through Fail, which
 * throws. The file functions catch DataPath's refusal of a path, log it and return an empty or
 * false result.
 */
#include "frame/JsonUtils.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/Format.h"
#include "engine/Utf8.h"
#include "engine/Platform.h"
#include "engine/Resources.h"

// ---- JsonWriter ----

std::string JsonWriter::Escape(std::string_view value) {
  std::string out;
  out.reserve(value.size() + 2);
  out += '"';
  // Every file the game writes is UTF-8: a name with one stray byte would make the whole
  // file unreadable on the next start.
  const std::string valid = engine::ToValidUtf8(value);
  for (char c : valid) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

namespace {

// Non-finite numbers have no JSON form; they are written as texts and read back from them.
std::string WithDecimalPoint(std::string text) {
  if (text == "NaN" || text == "Infinity" || text == "-Infinity") return "\"" + text + "\"";
  // A whole number gets a decimal point, 5 giving 5.0, while 0.5 and 1E+20 already read as floats.
  if (text.find_first_of(".E") == std::string::npos) text += ".0";
  return text;
}

}  // namespace

std::string JsonWriter::FloatText(float value) { return WithDecimalPoint(engine::ToString(value)); }
std::string JsonWriter::DoubleText(double value) { return WithDecimalPoint(engine::ToString(value)); }

void JsonWriter::NewLine() {
  _text += '\n';
  _text.append(_levels.size() * 2, ' ');
}

// Runs before each key and each value. With two members in an object, the first key finds count 0
// and gets no comma, the second finds 1 and gets one; the values after them only clear _afterKey.
// A value outside any level gets no separator.
void JsonWriter::BeforeValue() {
  if (_afterKey) {
    _afterKey = false;
    return;
  }
  if (_levels.empty()) return;
  Level& level = _levels.back();
  if (level.count++ > 0) _text += ',';
  if (_pretty) NewLine();
}

void JsonWriter::BeginObject() {
  BeforeValue();
  _text += '{';
  _levels.push_back({false, 0});
}

void JsonWriter::EndObject() {
  // Read before the pop, as the count goes with the level. The line break comes after the pop, so
  // the bracket lines up with the parent's indentation, and an empty object stays {}.
  bool empty = _levels.back().count == 0;
  _levels.pop_back();
  if (_pretty && !empty) NewLine();
  _text += '}';
}

void JsonWriter::BeginArray() {
  BeforeValue();
  _text += '[';
  _levels.push_back({true, 0});
}

void JsonWriter::EndArray() {
  bool empty = _levels.back().count == 0;
  _levels.pop_back();
  if (_pretty && !empty) NewLine();
  _text += ']';
}

void JsonWriter::Key(std::string_view key) {
  BeforeValue();
  _text += Escape(key);
  _text += _pretty ? ": " : ":";
  _afterKey = true;
}

void JsonWriter::Null() {
  BeforeValue();
  _text += "null";
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  _text += value ? "true" : "false";
}

void JsonWriter::Int(int64_t value) {
  BeforeValue();
  _text += std::to_string(value);
}

void JsonWriter::Float(float value) {
  BeforeValue();
  _text += FloatText(value);
}

void JsonWriter::Double(double value) {
  BeforeValue();
  _text += DoubleText(value);
}

void JsonWriter::String(std::string_view value) {
  BeforeValue();
  _text += Escape(value);
}

void JsonWriter::Date(const DateTime& value) {
  BeforeValue();
  _text += Escape(value.ToIsoString());
}

// ---- JsonRead ----

namespace JsonRead {

void Fail(const Json& value, std::string_view type, std::string_view path) {
  std::string shown = value.is_null() ? "{null}" : value.dump();
  throw JsonError(engine::Format("Error converting value {0} to type '{1}'. Path '{2}'.", shown, type, path));
}

bool AsBool(const Json& value, std::string_view path) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_integer()) return value.get<int64_t>() != 0;
  if (value.is_string()) {
    const auto& s = value.get_ref<const std::string&>();
    if (s == "true" || s == "True") return true;
    if (s == "false" || s == "False") return false;
  }
  Fail(value, "bool", path);
}

int64_t AsInt(const Json& value, std::string_view path, int64_t min, int64_t max) {
  int64_t result = 0;
  bool ok = false;
  // Tested first, because is_number_integer is also true for unsigned numbers, and reading one
  // above INT64_MAX as signed would turn it negative.
  if (value.is_number_unsigned()) {
    uint64_t u = value.get<uint64_t>();
    ok = u <= static_cast<uint64_t>(INT64_MAX);
    result = static_cast<int64_t>(u);
  } else if (value.is_number_integer()) {
    result = value.get<int64_t>();
    ok = true;
  } else if (value.is_number_float()) {
    // Converted only once it is known to fit: out of range, the conversion is undefined.
    double d = value.get<double>();
    // 3.0 passes and 3.5 does not. The bound of 9.2e18 lies just below 2^63, about 9.223e18.
    ok = std::isfinite(d) && d == std::trunc(d) && d >= -9.2e18 && d <= 9.2e18;
    if (ok) result = static_cast<int64_t>(d);
  } else if (value.is_string()) {
    const auto& s = value.get_ref<const std::string&>();
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), result);
    // The whole text must be the number: 12 passes, 12a stops early and fails.
    ok = ec == std::errc() && p == s.data() + s.size() && !s.empty();
  }
  // Int members pass the 32-bit limits, so 3000000000 throws instead of being cut to another
  // number.
  if (!ok || result < min || result > max) Fail(value, "int", path);
  return result;
}

double AsDouble(const Json& value, std::string_view path) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) {
    const auto& s = value.get_ref<const std::string&>();
    if (s == "NaN") return NAN;
    if (s == "Infinity") return INFINITY;
    if (s == "-Infinity") return -INFINITY;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    // strtod stops at the first character it can't use, so its end must be the end of the text. An
    // empty text would meet that test with 0, hence the extra check.
    if (!s.empty() && end == s.c_str() + s.size()) return d;
  }
  Fail(value, "float", path);
}

std::string AsString(const Json& value, std::string_view path) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_number_integer()) return value.dump();
  if (value.is_number_float()) return engine::ToString(value.get<double>());
  Fail(value, "string", path);
}

DateTime AsDate(const Json& value, std::string_view path) {
  if (value.is_string()) {
    if (auto parsed = DateTime::ParseIso(value.get_ref<const std::string&>())) return *parsed;
  }
  Fail(value, "DateTime", path);
}

}  // namespace JsonRead

// ---- JsonUtils ----

std::filesystem::path JsonUtils::DataPath(const std::string& filePath) {
  // File names can be changed by downloaded configuration scripts: keep them inside the folder.
  std::filesystem::path relative(filePath);
  // On Windows a path such as C:name counts as relative though it names a drive, hence the root
  // name test.
  bool inside = !filePath.empty() && relative.is_relative() && !relative.has_root_name();
  // Compared part by part: a/../b is refused even though it would end inside the folder, while
  // a..b is an ordinary name.
  for (const auto& part : relative) inside = inside && part != "..";
  if (!inside) throw JsonError("The file path must stay inside the data folder: " + filePath);
  return std::filesystem::path(engine::Platform::PersistentDataPath()) / relative;
}

std::optional<std::string> JsonUtils::ReadDataFile(const std::string& filePath) {
  try {
    return engine::Platform::ReadFile(DataPath(filePath));
  } catch (const JsonError& e) {
    engine::Log::Error(e.what());
    return std::nullopt;
  }
}

bool JsonUtils::DataFileExists(const std::string& filePath) {
  try {
    std::error_code ec;
    // With the error code given, a file system error yields false instead of an exception.
    return std::filesystem::is_regular_file(DataPath(filePath), ec);
  } catch (const JsonError& e) {
    engine::Log::Error(e.what());
    return false;
  }
}

std::optional<std::string> JsonUtils::ReadResource(const std::string& resourceName) {
  return engine::Resources::LoadText(resourceName);
}

bool JsonUtils::WriteDataFile(const std::string& filePath, const std::string& text) {
  try {
    return engine::Platform::WriteFileAtomic(DataPath(filePath), text);
  } catch (const JsonError& e) {
    engine::Log::Error(e.what());
    return false;
  }
}

void JsonUtils::LogParseFailure(const std::string& message) { engine::Log::Warning("Failed parsing json : " + message); }
