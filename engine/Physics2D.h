#pragma once
// 2D physics queries: box colliders on layers, point and ray queries against a layer mask.
// No simulation; colliders are shapes that queries test in world space.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

struct LayerMask {
  int value = 0;

  LayerMask() = default;
  LayerMask(int mask) : value(mask) {}
  operator int() const { return value; }

  // -1 for an unknown name. "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "UI" 5 and
  // "Cell" 8 exist from the start.
  static int NameToLayer(const std::string& name);
  static std::string LayerToName(int layer);  // "" when unnamed
  static int GetMask(std::initializer_list<std::string> names);
  static int GetMask(const std::vector<std::string>& names);
  static void SetLayerName(int layer, const std::string& name);  // layers 0..31
  static void ResetLayerNames();
};

class Collider2D : public Component {
 public:
  Vector2 offset;
  bool isTrigger = false;

  // Registers with the queries while enabled on an active object.
  void OnEnable() override;
  void OnDisable() override;

  virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
  // Entry distance along a normalised direction, and the surface normal there.
  virtual bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) const = 0;
};

// An axis-aligned box in the object's local space (so it turns and scales with it).
class BoxCollider2D : public Collider2D {
  ENGINE_COMPONENT(BoxCollider2D)

 public:
  Vector2 size = Vector2::one;

  bool OverlapPoint(Vector2 worldPoint) const override;
  bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) const override;
  // Corners in world space: bottom left, top left, top right, bottom right.
  std::vector<Vector3> WorldCorners() const;
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0.f;
  float fraction = 0.f;  // distance over the query's length (0 for an infinite query)

  Transform* transform() const { return collider ? collider->transform() : nullptr; }
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  static constexpr int AllLayers = ~0;
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

  static inline bool queriesHitTriggers = true;
  // A ray that starts inside a collider hits it at distance 0.
  static inline bool queriesStartInColliders = true;

  // The top collider under the point: the one nearest the camera (lowest world z), and of
  // equal z the one enabled last. nullptr when none.
  static Collider2D* OverlapPoint(Vector2 worldPoint, int layerMask = DefaultRaycastLayers);
  // Every collider under the point, top first.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint, int layerMask = DefaultRaycastLayers);
  // The nearest hit along the ray; an empty hit when none. A zero direction (a camera ray
  // straight into the screen) tests the origin as a point: hits at distance 0, top first.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                              int layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers);

  static int ColliderCount();
};

}  // namespace engine
