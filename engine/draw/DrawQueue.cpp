#include "engine/draw/DrawQueue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/draw/Camera.h"
#include "engine/draw/ParticleBatcher.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/SortingGroup.h"
#include "engine/draw/SortingLayer.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

Component* DrawItem::component() const {
  return renderer ? static_cast<Component*>(renderer) : static_cast<Component*>(particles);
}

void DrawItem::CollectBatches(std::vector<DrawBatch>& out) const {
  if (renderer) {
    renderer->CollectBatches(out);
  } else if (particles) {
    ParticleBatcher::CollectBatches(*particles, out);
  }
}

namespace {

struct Key {
  DrawItem item;
  int topLayer = 0, topOrder = 0;
  float topDistance = 0.f;
  int group = -1;  // instance id of the outermost sorting group, -1 for none
  int layer = 0, order = 0;
  float distance = 0.f;
  std::size_t sequence = 0;
};

SortingGroup* OutermostGroup(const Component* c) {
  if (SortingGroup::count() == 0) return nullptr;
  SortingGroup* found = nullptr;
  for (Transform* t = c->transform(); t; t = t->parent()) {
    SortingGroup* g = t->gameObject()->GetComponent<SortingGroup>();
    if (g && g->enabled()) found = g;
  }
  return found;
}

bool Before(const Key& a, const Key& b) {
  if (a.topLayer != b.topLayer) return a.topLayer < b.topLayer;
  if (a.topOrder != b.topOrder) return a.topOrder < b.topOrder;
  if (a.topDistance != b.topDistance) return a.topDistance > b.topDistance;
  if (a.group != b.group) return a.group < b.group;
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.distance != b.distance) return a.distance > b.distance;
  return a.sequence < b.sequence;
}

// Whether an ancestor (or the object) has a canvas, found by its kind bit so drawing needs no
// canvas header.
bool UnderCanvas(const GameObject* go) {
  for (; go;) {
    for (const auto& c : go->componentList()) {
      if ((c->kinds() & ComponentKind::Canvas) && !c->IsDestroyed()) return true;
    }
    Transform* parent = go->transform()->parent();
    go = parent ? parent->gameObject() : nullptr;
  }
  return false;
}

bool Drawn(const Camera& camera, const Component* c) {
  if (!c->isActiveAndEnabled()) return false;
  int layer = c->gameObject()->layer;
  return !(layer >= 0 && layer < 32 && !(camera.cullingMask & (1 << layer)));
}

}  // namespace

void DrawQueue::Sort(const Camera& camera, std::vector<DrawItem>& items) {
  // Camera::DistanceTo with the camera's place worked out once.
  const Transform* view = camera.transform();
  const Vector3 origin = view ? view->position() : Vector3();
  const Vector3 forward = view ? view->forward() : Vector3::forward;
  auto distanceTo = [&](const Vector3& world) { return Vector3::Dot(world - origin, forward); };
  std::vector<Key> keys;
  keys.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    Key k;
    k.item = items[i];
    k.sequence = i;
    if (Renderer* r = items[i].renderer) {
      k.layer = r->sortingLayerValue();
      k.order = r->sortingOrder;
      k.distance = distanceTo(r->bounds().center);
    } else {
      const ParticleSystem* p = items[i].particles;
      k.layer = SortingLayer::GetLayerValueFromName(p->renderer.sortingLayerName);
      k.order = p->renderer.sortingOrder;
      k.distance = distanceTo(p->transform()->position());
    }
    if (SortingGroup* g = OutermostGroup(items[i].component())) {
      k.group = g->GetInstanceID();
      k.topLayer = SortingLayer::GetLayerValueFromName(g->sortingLayerName);
      k.topOrder = g->sortingOrder;
      k.topDistance = distanceTo(g->transform()->position());
    } else {
      k.topLayer = k.layer;
      k.topOrder = k.order;
      k.topDistance = k.distance;
    }
    keys.push_back(k);
  }
  std::sort(keys.begin(), keys.end(), Before);
  for (std::size_t i = 0; i < keys.size(); ++i) items[i] = keys[i].item;
}

namespace {

// Renderers and particle systems outside canvases, in hierarchy order; found again only when the
// hierarchy changed.
struct Candidate {
  DrawItem item;
  bool cullable = false;  // its bounds hold all it draws, give or take its own size
};

const std::vector<Candidate>& Candidates() {
  static std::vector<Candidate> items;
  static std::uint64_t version = 0;
  if (version == World::HierarchyVersion()) return items;
  items.clear();
  for (GameObject* go : AllGameObjects(false)) {
    for (const auto& owned : go->componentList()) {
      Component* c = owned.get();
      if (c->IsDestroyed()) continue;
      if (auto* r = ComponentCast<Renderer>(c)) {
        // Lines and trails leave their width out of their bounds.
        bool cullable = dynamic_cast<SpriteRenderer*>(r) || dynamic_cast<MeshRenderer*>(r);
        items.push_back({{r, nullptr}, cullable});
      } else if (auto* p = ComponentCast<ParticleSystem>(c)) {
        // Particles inside a canvas are drawn with it.
        if (!UnderCanvas(go)) items.push_back({{nullptr, p}, false});
      }
    }
  }
  version = World::HierarchyVersion();
  return items;
}

// Whether the box lies wholly outside the camera's picture (its corners projected to pixels).
bool OffCamera(const Bounds& b, const Matrix4x4& toScreen, float width, float height) {
  const Vector3 lo = b.min(), hi = b.max();
  float x0 = 0.f, x1 = 0.f, y0 = 0.f, y1 = 0.f;
  for (int i = 0; i < 8; ++i) {
    Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    Vector3 s = toScreen.MultiplyPoint3x4(corner);
    if (!std::isfinite(s.x) || !std::isfinite(s.y)) return false;
    x0 = i == 0 ? s.x : std::min(x0, s.x);
    x1 = i == 0 ? s.x : std::max(x1, s.x);
    y0 = i == 0 ? s.y : std::min(y0, s.y);
    y1 = i == 0 ? s.y : std::max(y1, s.y);
  }
  // Bends and flips draw a little beside the box: a margin of the box's own size (and a pixel
  // for the rasteriser's rounding).
  const float margin = std::max(x1 - x0, y1 - y0) + 1.f;
  return x1 < -margin || y1 < -margin || x0 > width + margin || y0 > height + margin;
}

}  // namespace

std::vector<DrawItem> DrawQueue::Collect(const Camera& camera) {
  std::vector<DrawItem> items;
  const Matrix4x4 toScreen = camera.worldToScreenMatrix();
  const float width = static_cast<float>(camera.pixelWidth()), height = static_cast<float>(camera.pixelHeight());
  for (const Candidate& candidate : Candidates()) {
    const DrawItem& item = candidate.item;
    if (!Drawn(camera, item.component())) continue;
    if (candidate.cullable && OffCamera(item.renderer->bounds(), toScreen, width, height)) continue;
    items.push_back(item);
  }
  Sort(camera, items);
  return items;
}

}  // namespace engine
