#pragma once
// Static helpers used across the frame, the board and the interface: kind tests on tile items,
// random picks and shuffles, time and number texts, coloured log lines and safe tween stops.

#include <cstdint>
#include <string>
#include <vector>

#include "board/Level.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "frame/DateTime.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class ExtensionMethods {
 public:
  using TileItem = Grid::Level::Cell::TileItem;

  enum class Axis { X = 0, Y = 1, Z = 2 };

  struct RotationAngleData {
    float Angle = 0;  // radians
    float Side = 0;
  };

  struct SerializableRangeInt {
    int32_t start = 0;
    int32_t end = 0;
    int length() const { return end > start ? end - start : start - end; }
  };

  // ---- kind tests (unsigned range tests, so Empty never passes) ----
  static bool IsNonRandomColor(TileItem item) { return static_cast<unsigned>(static_cast<int>(item) - 1) <= 5u; }
  static bool IsColor(TileItem item) { return static_cast<unsigned>(static_cast<int>(item)) <= 6u; }
  static bool IsPowerUp(TileItem item) { return static_cast<unsigned>(static_cast<int>(item) - 7) <= 4u; }

  // ---- random picks and shuffles ----
  // With 0 entries the default value, with 1 the entry; neither draws.
  template <class T>
  static T RandomItem(const std::vector<T>& list) {
    if (list.empty()) return T{};
    if (list.size() == 1) return list[0];
    return list[engine::Random::Range(0, static_cast<int>(list.size()))];
  }
  // The same with a seeded generator (anything with Next(min, maxExclusive)).
  template <class T, class Generator>
  static T RandomItem(const std::vector<T>& list, Generator& random) {
    if (list.empty()) return T{};
    if (list.size() == 1) return list[0];
    return list[random.Next(0, static_cast<int>(list.size()))];
  }
  // Swaps entry i with a draw in [i, n) for every i, the last included: exactly n draws, so a
  // seeded generator advances by the same steps in every replay.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) std::swap(list[i], list[engine::Random::Range(i, n)]);
  }
  template <class T, class Generator>
  static void Shuffle(std::vector<T>& list, Generator& random) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) std::swap(list[i], list[random.Next(i, n)]);
  }

  // ---- collections ----
  template <class T>
  static bool AddOnce(std::vector<T>& list, const T& item) {
    for (const auto& existing : list) {
      if (existing == item) return false;
    }
    list.push_back(item);
    return true;
  }
  template <class T>
  static void Log(const std::vector<T>& list) {
    for (size_t i = 0; i < list.size(); ++i) engine::Log::Info(engine::Format("[{0}]: {1}", i, list[i]));
  }

  // The objects or transforms of a list of components, in order.
  template <class T>
  static std::vector<engine::GameObject*> ToSceneObjectList(const std::vector<T*>& list) {
    std::vector<engine::GameObject*> out;
    out.reserve(list.size());
    for (T* item : list) out.push_back(item ? item->gameObject() : nullptr);
    return out;
  }
  template <class T>
  static std::vector<engine::Transform*> ToTransformList(const std::vector<T*>& list) {
    std::vector<engine::Transform*> out;
    out.reserve(list.size());
    for (T* item : list) out.push_back(item ? item->transform() : nullptr);
    return out;
  }

  // Files directly in the folder; with `exclude`, only those whose extension does not contain it.
  static int DirCount(const std::string& directory, const std::string& exclude = "");

  // ---- texts ----
  // The largest non-zero unit only: "2D", "5h", "3m", seconds rounded up to a multiple of 5.
  static std::string FormatTime(float seconds);
  static std::string GetRemainingTimeString(TimeSpan time);
  static std::string GetRemainingTimeString(const DateTime& target, const DateTime& now);
  static std::string GetRemainingTimeStringWithSeconds(TimeSpan time);
  // 999, 1k, 1m, 2b: whole thousands with a suffix.
  static std::string ToFormatedString(int32_t value);
  static std::string ToFormatedString(int64_t value);
  static std::string ToRomanNumeral(int32_t number);
  // Groups of three digits separated by a plain space: 1 234 567.
  static std::string ToStringWithThousandSeparator(int64_t value);
  static std::string ToStringWithThousandSeparator(int32_t value) { return ToStringWithThousandSeparator(int64_t{value}); }
  static std::string ToStringWithThousandSeparator(uint32_t value) { return ToStringWithThousandSeparator(int64_t{value}); }
  // "[***--]"; throws std::invalid_argument when progress is outside what the length allows.
  static std::string GetStringProgressionBar(int length, float progress);

  // One information line "<color=red>text</color>" for the rich-text log view.
  template <class T>
  static void LogColored(const T& content, const std::string& color) {
    engine::Log::Info(engine::Format("<color={0}>{1}</color>", color, content));
  }

  // ---- tweens ----
  // Kills (without completing) or completes a tween only while it is active and playing;
  // a missing, finished or paused tween is left alone.
  template <class TweenHandle>
  static void SafeKill(TweenHandle& tween) {
    if (tween.IsActive() && tween.IsPlaying()) tween.Kill(false);
  }
  template <class TweenHandle>
  static void SafeComplete(TweenHandle& tween) {
    if (tween.IsActive() && tween.IsPlaying()) tween.Complete();
  }

  // ---- geometry ----
  static engine::Vector2 Vector3ToVector2(const engine::Vector3& v) { return {v.z, v.x}; }
  static engine::Vector3 Vector2ToVector3(const engine::Vector2& v) { return {v.y, 0, v.x}; }
  static RotationAngleData GetRotationAngle(const engine::Vector3& forward, const engine::Vector3& normal,
                                            const engine::Vector3& target);
  static RotationAngleData GetRotationAngle(const engine::Vector3& forward, const engine::Vector3& target);
  static float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
  }
  // Moves `before` toward `after` by at most the speed times this frame's game time.
  static float RemoveJitters(float before, float after, float maxSpeed);
  static float RemoveJittersAngles(float before, float after, float maxAngularSpeed);
  static engine::Vector2 RemoveJitters(const engine::Vector2& before, const engine::Vector2& after, float threshold);

  // ---- scene objects (the object first, then each child subtree in child order) ----
  static void SetTagRecursively(engine::GameObject* object, const std::string& tag);
  static void SetLayerRecursively(engine::GameObject* object, int layer);
  static engine::Transform* GetTransformWithTagRecursively(engine::Transform* transform, const std::string& tag) {
    return FindTransformWithTagRecursively(transform, tag);
  }
  static engine::Transform* FindTransformWithTagRecursively(engine::Transform* transform, const std::string& tag);
  static std::vector<engine::Transform*> GetTransformsWithTagRecursively(engine::Transform* transform,
                                                                         const std::string& tag);
  static void FindTransformsWithTagRecursively(engine::Transform* transform, std::vector<engine::Transform*>& list,
                                               const std::string& tag);

  // ---- UI rectangles ----
  // Changes the pivot without moving the rectangle.
  static void SetPivot(engine::RectTransform* rect, const engine::Vector2& pivot);
  static void SetLeft(engine::RectTransform* rect, float left);
  static void SetRight(engine::RectTransform* rect, float right);
  static void SetTop(engine::RectTransform* rect, float top);
  static void SetBottom(engine::RectTransform* rect, float bottom);
};
