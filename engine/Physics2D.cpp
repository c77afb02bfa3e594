/*
 * Answers point and ray queries by scanning a list of enabled colliders, with no spatial index.
 * Colliders enter the list in OnEnable and leave it in OnDisable, and that order decides ties
 * between hits. A query filters each collider by state, trigger setting and layer bit, runs its
 * shape test, then sorts the hits. Box tests move the point or ray into the object's local space,
 * where the box is axis-aligned. Layer names live in a separate table that turns names into mask
 * bits.
 */
#include "engine/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// One layer for each bit of the int mask.
constexpr int LAYER_COUNT = 32;

std::array<std::string, LAYER_COUNT> DefaultLayerNames() {
  std::array<std::string, LAYER_COUNT> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  names[8] = "Cell";
  return names;
}

// A function-local static is built on first use, so it is ready even for callers that run during
// static initialisation.
std::array<std::string, LAYER_COUNT>& LayerNames() {
  static std::array<std::string, LAYER_COUNT> names = DefaultLayerNames();
  return names;
}

// In the order they were enabled.
std::vector<Collider2D*>& Colliders() {
  static std::vector<Collider2D*> colliders;
  return colliders;
}

bool Eligible(const Collider2D* c, int layerMask) {
  if (!c->isActiveAndEnabled()) return false;
  if (c->isTrigger && !Physics2D::queriesHitTriggers) return false;
  int layer = c->gameObject()->layer;
  // The range is tested before the shift, because shifting by a negative count or by 32 is
  // undefined. A layer outside 0..31 matches no mask.
  return layer >= 0 && layer < LAYER_COUNT && (layerMask & (1 << layer)) != 0;
}

float WorldZ(const Collider2D* c) { return c->transform()->position().z; }

}  // namespace

// ---- LayerMask ----

int LayerMask::NameToLayer(const std::string& name) {
  auto& names = LayerNames();
  for (int i = 0; i < LAYER_COUNT; ++i) {
    // Unnamed layers hold empty strings, so without the empty check "" would find the first
    // unnamed one, layer 3 by default.
    if (!name.empty() && names[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= LAYER_COUNT) return "";
  return LayerNames()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  return GetMask(std::vector<std::string>(names));
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
  int mask = 0;
  for (const std::string& n : names) {
    int layer = NameToLayer(n);
    // Unknown names are skipped. "UI" and "Cell" give 32 | 256 = 288; with no known name the mask
    // is 0 and matches nothing.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
  if (layer < 0 || layer >= LAYER_COUNT) throw std::out_of_range("Layer index out of range");
  LayerNames()[static_cast<std::size_t>(layer)] = name;
}

void LayerMask::ResetLayerNames() { LayerNames() = DefaultLayerNames(); }

// ---- colliders ----

void Collider2D::OnEnable() {
  auto& list = Colliders();
  // A second entry would make queries report the collider twice. Disabling and enabling again
  // moves it to the end, which puts it on top among equal z.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

// The list holds raw pointers, so a collider has to leave it before its memory is freed.
void Collider2D::OnDisable() { std::erase(Colliders(), this); }

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
  const Transform* t = transform();
  // The 2D point takes the object's own z before conversion, and the local z is then ignored.
  // Edges count as inside.
  Vector3 local = t->InverseTransformPoint(Vector3(worldPoint.x, worldPoint.y, t->position().z));
  Vector2 d = Vector2(local.x, local.y) - offset;
  return std::fabs(d.x) <= size.x * 0.5f && std::fabs(d.y) <= size.y * 0.5f;
}

bool BoxCollider2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                            Vector2& normal) const {
  const Transform* t = transform();
  const float z = t->position().z;
  // The affine map keeps the ray's parameter, so distances found locally are world distances.
  Vector3 lo3 = t->InverseTransformPoint(Vector3(origin.x, origin.y, z));
  Vector3 ld3 = t->InverseTransformVector(Vector3(direction.x, direction.y, 0.f));
  float lo[2] = {lo3.x - offset.x, lo3.y - offset.y};
  float ld[2] = {ld3.x, ld3.y};
  float half[2] = {size.x * 0.5f, size.y * 0.5f};
  // The part of the ray still inside both slabs. Each axis narrows it, and an empty interval means
  // a miss.
  float tMin = 0.f, tMax = maxDistance;
  int hitAxis = -1;
  float hitSign = 0.f;
  for (int axis = 0; axis < 2; ++axis) {
    // Parallel to this pair of faces: dividing would give infinities or NaN. Such a ray misses if
    // it lies outside them, otherwise this axis sets no limit.
    if (std::fabs(ld[axis]) < 1e-12f) {
      if (lo[axis] < -half[axis] || lo[axis] > half[axis]) return false;
      continue;
    }
    // Where the ray crosses the two faces. For a unit box at the origin scaled by 2, a ray from x
    // = -5 along +x has local start -2.5 and step 0.5, so t1 = (-0.5 + 2.5) / 0.5 = 4, the world
    // distance to the face at -1.
    float t1 = (-half[axis] - lo[axis]) / ld[axis];
    float t2 = (half[axis] - lo[axis]) / ld[axis];
    float sign = -1.f;  // entering through the low face
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1.f;
    }
    // The face entered last is the one hit. In an exact corner tie the x axis, tested first, keeps
    // the normal.
    if (t1 > tMin) {
      tMin = t1;
      hitAxis = axis;
      hitSign = sign;
    }
    tMax = std::min(tMax, t2);
    // Also rejects boxes behind the origin, where t2 is negative, and boxes beyond maxDistance.
    if (tMin > tMax) return false;
  }
  if (hitAxis < 0) {
    // Starts inside.
    if (!Physics2D::queriesStartInColliders) return false;
    distance = 0.f;
    normal = -direction;
    return true;
  }
  distance = tMin;
  Vector3 localNormal = hitAxis == 0 ? Vector3(hitSign, 0.f, 0.f) : Vector3(0.f, hitSign, 0.f);
  Vector3 worldNormal = t->TransformDirection(localNormal);
  // Dropping z shortens the normal of an object tilted out of the plane, hence the normalising.
  normal = Vector2(worldNormal.x, worldNormal.y).normalized();
  return true;
}

std::vector<Vector3> BoxCollider2D::WorldCorners() const {
  const Transform* t = transform();
  Vector2 h = size * 0.5f;
  return {t->TransformPoint(Vector3(offset.x - h.x, offset.y - h.y, 0.f)),
          t->TransformPoint(Vector3(offset.x - h.x, offset.y + h.y, 0.f)),
          t->TransformPoint(Vector3(offset.x + h.x, offset.y + h.y, 0.f)),
          t->TransformPoint(Vector3(offset.x + h.x, offset.y - h.y, 0.f))};
}

// ---- queries ----

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 worldPoint, int layerMask) {
  std::vector<Collider2D*> hits;
  const auto& list = Colliders();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    Collider2D* c = *it;
    if (Eligible(c, layerMask) && c->OverlapPoint(worldPoint)) hits.push_back(c);
  }
  // Latest enabled first, then nearest the camera first, keeping that order among equals.
  std::stable_sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) { return WorldZ(a) < WorldZ(b); });
  return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint, int layerMask) {
  std::vector<Collider2D*> hits = OverlapPointAll(worldPoint, layerMask);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  std::vector<RaycastHit2D> hits;
  if (distance < 0.f) return hits;
  // Unit length makes the distances that colliders report world units, comparable with the given
  // limit.
  Vector2 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0.f) {
    for (Collider2D* c : OverlapPointAll(origin, layerMask)) {
      RaycastHit2D hit;
      hit.collider = c;
      // Distance, normal and fraction keep their zero defaults here.
      hit.point = origin;
      hits.push_back(hit);
    }
    return hits;
  }
  for (Collider2D* c : Colliders()) {
    if (!Eligible(c, layerMask)) continue;
    float d = 0.f;
    Vector2 n;
    if (!c->Raycast(origin, dir, distance, d, n)) continue;
    RaycastHit2D hit;
    hit.collider = c;
    hit.distance = d;
    hit.point = origin + dir * d;
    hit.normal = n;
    // The guards avoid 0 / 0 for an empty length; a hit at 4 of 10 gives 0.4.
    hit.fraction = std::isinf(distance) || distance == 0.f ? 0.f : d / distance;
    hits.push_back(hit);
  }
  // Stable, so hits at the same distance stay in the order their colliders were enabled, unlike
  // point queries, which put the latest first.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, layerMask);
  // Takes the first of the sorted hits, so ties resolve as in RaycastAll; the cost is that of the
  // full query.
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

int Physics2D::ColliderCount() { return static_cast<int>(Colliders().size()); }

}  // namespace engine
