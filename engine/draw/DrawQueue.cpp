#include "engine/draw/DrawQueue.h"

#include <algorithm>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/canvas/Canvas.h"
#include "engine/draw/Camera.h"
#include "engine/draw/ParticleBatcher.h"
#include "engine/draw/Renderer.h"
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

std::vector<DrawItem> DrawQueue::Collect(const Camera& camera) {
  std::vector<DrawItem> items;
  for (GameObject* go : AllGameObjects(false)) {
    for (Component* c : go->components()) {
      // Most components are plain transforms; skip them before the costlier casts.
      if (c->IsDestroyed() || typeid(*c) == typeid(Transform)) continue;
      if (auto* r = ComponentCast<Renderer>(c)) {
        if (Drawn(camera, r)) items.push_back({r, nullptr});
      } else if (auto* p = ComponentCast<ParticleSystem>(c)) {
        // Particles inside a canvas are drawn with it.
        if (Drawn(camera, p) && !go->GetComponentInParent<Canvas>()) items.push_back({nullptr, p});
      }
    }
  }
  Sort(camera, items);
  return items;
}

}  // namespace engine
