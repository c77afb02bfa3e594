#include "frame/ExtensionMethods.h"

#include <cmath>
#include <stdexcept>


std::string ExtensionMethods::FormatTime(float seconds) {
  const float s = seconds;
  const int days = static_cast<int>(std::trunc(s / 86400.f));
  if (days >= 1) return engine::Format("{0}D", days);
  const int hours = static_cast<int>(std::trunc(std::fmod(s, 86400.f) / 3600.f));
  if (hours >= 1) return engine::Format("{0}h", hours);
  const int minutes = static_cast<int>(std::trunc(std::fmod(s, 3600.f) / 60.f));
  if (minutes >= 1) return engine::Format("{0}m", minutes);
  const int secs = static_cast<int>(std::trunc(std::fmod(s, 60.f)));
  if (secs >= 1) return engine::Format("{0}s", (secs + 4) / 5 * 5);
  return "";
}

std::string ExtensionMethods::GetRemainingTimeString(TimeSpan time) {
  if (time.Days() > 0) return engine::Format("{0}d {1:00}h", time.Days(), time.Hours());
  if (time.Hours() > 0) return engine::Format("{0}h {1:00}m", time.Hours(), time.Minutes());
  if (time.Seconds() < 0) return "0m 00s";
  return engine::Format("{0}m {1:00}s", time.Minutes(), time.Seconds());
}

std::string ExtensionMethods::GetRemainingTimeString(const DateTime& target, const DateTime& now) {
  return GetRemainingTimeString(target - now);
}

std::string ExtensionMethods::GetRemainingTimeStringWithSeconds(TimeSpan time) {
  if (time.Days() > 0) {
    return engine::Format("{0}d {1:00}h {2:00}m {3:00}s", time.Days(), time.Hours(), time.Minutes(), time.Seconds());
  }
  if (time.Hours() > 0) return engine::Format("{0}h {1:00}m {2:00}s", time.Hours(), time.Minutes(), time.Seconds());
  if (time.Seconds() < 0) return "0m 00s";
  return engine::Format("{0}m {1:00}s", time.Minutes(), time.Seconds());
}

std::string ExtensionMethods::ToFormatedString(int32_t value) {
  static const char* const SUFFIXES[] = {"", "k", "m", "b"};
  int index = 0;
  while (value >= 1000) {
    value /= 1000;
    ++index;
  }
  return engine::Format("{0}{1}", value, SUFFIXES[index]);
}

std::string ExtensionMethods::ToFormatedString(int64_t value) {
  return ToFormatedString(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))));
}

std::string ExtensionMethods::ToRomanNumeral(int32_t number) {
  static const std::pair<int, const char*> PAIRS[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                                      {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                                      {5, "V"},    {4, "IV"},   {1, "I"}};
  std::string text;
  for (const auto& [value, letters] : PAIRS) {
    while (number >= value) {
      text += letters;
      number -= value;
    }
  }
  return text;
}

std::string ExtensionMethods::ToStringWithThousandSeparator(int64_t value) {
  const bool negative = value < 0;
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ' ';
    text += digits[i];
  }
  return negative ? "-" + text : text;
}

std::string ExtensionMethods::GetStringProgressionBar(int length, float progress) {
  const int filled = static_cast<int>(std::nearbyint(progress * static_cast<float>(length)));
  if (filled < 0 || length - filled < 0) throw std::invalid_argument("Count cannot be less than zero. (Parameter 'count')");
  return "[" + std::string(filled, '*') + std::string(length - filled, '-') + "]";
}

ExtensionMethods::RotationAngleData ExtensionMethods::GetRotationAngle(const engine::Vector3& forward,
                                                                       const engine::Vector3& normal,
                                                                       const engine::Vector3& target) {
  RotationAngleData data;
  data.Angle = std::acos(engine::Vector3::Dot(forward, target));
  data.Side = engine::Vector3::Dot(normal, target);
  if (std::isnan(data.Angle)) data.Angle = 0;
  if (std::isnan(data.Side)) data.Side = 0;
  return data;
}

ExtensionMethods::RotationAngleData ExtensionMethods::GetRotationAngle(const engine::Vector3& forward,
                                                                       const engine::Vector3& target) {
  RotationAngleData data;
  data.Angle = std::acos(engine::Vector3::Dot(forward, target));
  if (std::isnan(data.Angle)) data.Angle = 0;
  return data;
}
