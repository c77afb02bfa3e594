#pragma once
// Static helpers used across the frame, the board and the interface: kind tests on tile items,
// random picks and shuffles, time and number texts, coloured log lines and safe tween stops.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/Level.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Component.h"
#include "frame/DateTime.h"

namespace engine {
class Component;
class GameObject;
class Graphic;
class Material;
class RectTransform;
class Renderer;
class RenderTexture;
class Transform;
struct Bounds;
}  // namespace engine

class ExtensionMethods {
 public:
  using TileItem = Grid::Level::Cell::TileItem;

  enum class Axis { X = 0, Y = 1, Z = 2 };
  enum class EncodeType { PNG = 0, JPG = 1, EXR = 2, TGA = 3 };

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

  // For each element that is a component, its component of type U (null when it has none);
  // other elements give null.
  template <class U, class T>
  static std::vector<U*> ToComponentList(const std::vector<T*>& sequence) {
    std::vector<U*> out;
    out.reserve(sequence.size());
    for (T* item : sequence) {
      auto* component = dynamic_cast<engine::Component*>(item);
      // GetComponent is defined with GameObject, which callers include.
      out.push_back(component ? component->template GetComponent<U>() : nullptr);
    }
    return out;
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
  // The render texture's picture, without alpha, written to path + ".png", ".jpg", ".exr" or
  // ".tga". An encoding outside the four throws std::out_of_range naming "encodeType".
  static void SaveToFile(engine::RenderTexture* renderTexture, const std::string& path, EncodeType encodeType);
  static void CopyToClipboard(const std::string& text);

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
  // Turns `before` toward `after` by at most the angular speed (degrees per second) this frame.
  static engine::Quaternion RemoveJitters(const engine::Quaternion& before, const engine::Quaternion& after,
                                          float maxAngularSpeed);
  // A rotation by `angle` radians in the XZ plane.
  static engine::Matrix4x4 CreateRotMatrixXZPlane(float angle);
  static engine::Vector3 ExtractPosition(const engine::Matrix4x4& matrix);
  static engine::Quaternion ExtractRotation(const engine::Matrix4x4& matrix);
  static engine::Vector3 ExtractScale(const engine::Matrix4x4& matrix);
  // The extent along one axis of the mesh renderers under the transform; negative infinity
  // without any.
  static float GetAxisSize(engine::Transform* transform, Axis axis);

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

  // ---- materials ----
  // Each shared material of the renderers under the object (itself included), with its renderers.
  static std::map<engine::Material*, std::set<engine::Renderer*>> ResolveSharedMaterials(engine::GameObject* object);
  // Gives those renderers a copy of their shared material each; the copies.
  static std::vector<engine::Material*> InstantiateSharedMaterials(engine::GameObject* object);

  // ---- UI rectangles ----
  // Changes the pivot without moving the rectangle.
  static void SetPivot(engine::RectTransform* rect, const engine::Vector2& pivot);
  static void SetLeft(engine::RectTransform* rect, float left);
  static void SetRight(engine::RectTransform* rect, float right);
  static void SetTop(engine::RectTransform* rect, float top);
  static void SetBottom(engine::RectTransform* rect, float bottom);
  // The anchored position in `to` that puts its centre where `from`'s centre is on screen.
  static engine::Vector2 SwitchToRectTransform(engine::RectTransform* from, engine::RectTransform* to);
  // The box around the source's world corners in the target's local space; empty without a source.
  static engine::Bounds TransformBoundsTo(engine::RectTransform* source, engine::Transform* target);
  // Replaces the graphic's alpha, keeping its colour.
  static engine::Graphic* SetAlpha(engine::Graphic* graphic, float alpha);
};
