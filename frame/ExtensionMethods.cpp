/*
 * Builds short display texts from durations and numbers, limits how far a value may move in one
 * frame, and walks or adjusts scene objects. No function here keeps state between calls; the
 * smoothing functions take the previous value from the caller and read the engine's frame time, so
 * the caller must feed each result back in as the next starting value. The tag and layer functions
 * recurse depth first, handling a parent before its children.
 */
#include "frame/ExtensionMethods.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/canvas/RectTransform.h"


// Units are tried from the largest down and the first that reaches 1 wins, so 90000 seconds gives
// "1D" and drops the remaining hour. Anything below one second, negatives included, gives an empty
// text.
std::string ExtensionMethods::FormatTime(float seconds) {
  const float s = seconds;
  const int days = static_cast<int>(std::trunc(s / 86400.f));
  if (days >= 1) return engine::Format("{0}D", days);
  const int hours = static_cast<int>(std::trunc(std::fmod(s, 86400.f) / 3600.f));
  if (hours >= 1) return engine::Format("{0}h", hours);
  const int minutes = static_cast<int>(std::trunc(std::fmod(s, 3600.f) / 60.f));
  if (minutes >= 1) return engine::Format("{0}m", minutes);
  const int secs = static_cast<int>(std::trunc(std::fmod(s, 60.f)));
  // Integer division after adding 4 rounds up: 7 becomes 11 / 5 * 5 = 10, while 5 stays 5.
  if (secs >= 1) return engine::Format("{0}s", (secs + 4) / 5 * 5);
  return "";
}

// Shows the two largest units, the second padded to two digits: 1 day and 2 hours reads "1d 02h".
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

// Each division drops the remainder, so 1999 gives "1k". The largest int32_t divides three times
// and ends at "2b", so the index stays inside SUFFIXES. Values below 1000, negatives included, are
// printed unchanged.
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

// The pairs must stay in descending order, with subtractive forms such as CM as entries of their
// own. 1994 takes M, CM, XC and IV, giving "MCMXCIV". Zero and negative numbers give an empty
// text.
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
  // Negating in unsigned arithmetic keeps the smallest int64_t valid, since its magnitude does not
  // fit in a signed value.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A space goes in wherever the digits still to come form whole groups of three: for 1234567,
    // before indices 1 and 4.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ' ';
    text += digits[i];
  }
  return negative ? "-" + text : text;
}

std::string ExtensionMethods::GetStringProgressionBar(int length, float progress) {
  // In the default rounding mode halves go to the even number, so length 5 at progress 0.5 gives
  // 2.5, then 2 stars.
  const int filled = static_cast<int>(std::nearbyint(progress * static_cast<float>(length)));
  // Both counts are checked before use because a negative one would turn into a huge size in the
  // string constructor.
  if (filled < 0 || length - filled < 0) throw std::invalid_argument("Count cannot be less than zero. (Parameter 'count')");
  return "[" + std::string(filled, '*') + std::string(length - filled, '-') + "]";
}

// The dot product gives the cosine of the angle only for unit vectors. Side is positive when the
// target lies on the side the normal points to and negative on the other. acos returns NaN outside
// -1 to 1, and NaN is replaced by 0 so it cannot spread into later calculations.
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

// Without a normal there is no side to tell, so Side keeps its default of 0.
ExtensionMethods::RotationAngleData ExtensionMethods::GetRotationAngle(const engine::Vector3& forward,
                                                                       const engine::Vector3& target) {
  RotationAngleData data;
  data.Angle = std::acos(engine::Vector3::Dot(forward, target));
  if (std::isnan(data.Angle)) data.Angle = 0;
  return data;
}

float ExtensionMethods::RemoveJitters(float before, float after, float maxSpeed) {
  const float step = maxSpeed * engine::Time::deltaTime();
  // Returning the target itself once it is within reach prevents overshooting and swinging around
  // it.
  if (std::fabs(after - before) <= step) return after;
  return before + (after > before ? step : -step);
}

float ExtensionMethods::RemoveJittersAngles(float before, float after, float maxAngularSpeed) {
  const float step = maxAngularSpeed * engine::Time::deltaTime();
  // The difference is folded into -180 to 180 so the turn takes the shorter way: from 350 to 10 it
  // is -340, then +20. The result is not wrapped, so it can pass 360.
  float delta = std::fmod(after - before, 360.f);
  if (delta > 180.f) delta -= 360.f;
  if (delta < -180.f) delta += 360.f;
  return before + std::clamp(delta, -step, step);
}

engine::Vector2 ExtensionMethods::RemoveJitters(const engine::Vector2& before, const engine::Vector2& after,
                                                float threshold) {
  const float step = threshold * engine::Time::deltaTime();
  const engine::Vector2 delta = after - before;
  const float squared = delta.x * delta.x + delta.y * delta.y;
  // Comparing squares avoids a root when the target is within reach. It also catches a zero
  // difference, so the division below never has a zero divisor.
  if (squared <= step * step) return after;
  const float scale = step / std::sqrt(squared);
  return before + delta * scale;
}

void ExtensionMethods::SetTagRecursively(engine::GameObject* object, const std::string& tag) {
  if (!object) return;
  object->tag = tag;
  for (engine::Transform* child : object->transform()->children()) SetTagRecursively(child->gameObject(), tag);
}

void ExtensionMethods::SetLayerRecursively(engine::GameObject* object, int layer) {
  if (!object) return;
  object->layer = layer;
  for (engine::Transform* child : object->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

// Returns the first match in depth-first order, which may be the starting transform itself, and
// stops searching there; null when nothing matches.
engine::Transform* ExtensionMethods::FindTransformWithTagRecursively(engine::Transform* transform,
                                                                     const std::string& tag) {
  if (!transform) return nullptr;
  if (transform->gameObject()->CompareTag(tag)) return transform;
  for (engine::Transform* child : transform->children()) {
    if (engine::Transform* found = FindTransformWithTagRecursively(child, tag)) return found;
  }
  return nullptr;
}

std::vector<engine::Transform*> ExtensionMethods::GetTransformsWithTagRecursively(engine::Transform* transform,
                                                                                const std::string& tag) {
  std::vector<engine::Transform*> list;
  FindTransformsWithTagRecursively(transform, list, tag);
  return list;
}

// Appends to the caller's list without clearing it, and keeps searching below a match, so nested
// matches are included.
void ExtensionMethods::FindTransformsWithTagRecursively(engine::Transform* transform,
                                                        std::vector<engine::Transform*>& list, const std::string& tag) {
  if (!transform) return;
  if (transform->gameObject()->CompareTag(tag)) list.push_back(transform);
  for (engine::Transform* child : transform->children()) FindTransformsWithTagRecursively(child, list, tag);
}

// Moving the pivot alone would shift the rectangle, so the local position is moved by the same
// distance. For a width of 100 and a pivot going from 0 to 0.5, shift.x is -0.5 and the position
// moves by +50.
void ExtensionMethods::SetPivot(engine::RectTransform* rect, const engine::Vector2& pivot) {
  if (!rect) return;
  const engine::Vector2 size = rect->rect().size();
  const engine::Vector2 shift = rect->pivot() - pivot;
  rect->SetPivot(pivot);
  engine::Vector3 position = rect->localPosition();
  position.x -= size.x * shift.x;
  position.y -= size.y * shift.y;
  rect->SetLocalPosition(position);
}

void ExtensionMethods::SetLeft(engine::RectTransform* rect, float left) {
  rect->SetOffsetMin({left, rect->offsetMin().y});
}

// The value is an inset from the right anchor, so it is negated: 20 puts the edge 20 units to the
// left of it. SetTop does the same downwards.
void ExtensionMethods::SetRight(engine::RectTransform* rect, float right) {
  rect->SetOffsetMax({-right, rect->offsetMax().y});
}

void ExtensionMethods::SetTop(engine::RectTransform* rect, float top) {
  rect->SetOffsetMax({rect->offsetMax().x, -top});
}

void ExtensionMethods::SetBottom(engine::RectTransform* rect, float bottom) {
  rect->SetOffsetMin({rect->offsetMin().x, bottom});
}

int ExtensionMethods::DirCount(const std::string& directory, const std::string& exclude) {
  int count = 0;
  std::error_code ec;
  // With an error code, a folder that cannot be opened gives an empty iteration and a count of 0
  // instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    if (!exclude.empty() && entry.path().extension().string().find(exclude) != std::string::npos) continue;
    ++count;
  }
  return count;
}
