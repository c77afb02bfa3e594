#include "engine/draw/DrawQueue.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SortingGroup.h"
#include "engine/draw/SortingLayer.h"

namespace engine {

namespace {

struct Key {
  Renderer* renderer = nullptr;
  int topLayer = 0, topOrder = 0;
  float topDistance = 0.f;
  int group = -1;  // instance id of the outermost sorting group, -1 for none
  int layer = 0, order = 0;
  float distance = 0.f;
  std::size_t sequence = 0;
};

SortingGroup* OutermostGroup(const Renderer* r) {
  SortingGroup* found = nullptr;
  for (Transform* t = r->transform(); t; t = t->parent()) {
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

}  // namespace

void DrawQueue::Sort(const Camera& camera, std::vector<Renderer*>& renderers) {
  std::vector<Key> keys;
  keys.reserve(renderers.size());
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    Renderer* r = renderers[i];
    Key k;
    k.renderer = r;
    k.sequence = i;
    k.layer = r->sortingLayerValue();
    k.order = r->sortingOrder;
    k.distance = camera.DistanceTo(r->bounds().center);
    if (SortingGroup* g = OutermostGroup(r)) {
      k.group = g->GetInstanceID();
      k.topLayer = SortingLayer::GetLayerValueFromName(g->sortingLayerName);
      k.topOrder = g->sortingOrder;
      k.topDistance = camera.DistanceTo(g->transform()->position());
    } else {
      k.topLayer = k.layer;
      k.topOrder = k.order;
      k.topDistance = k.distance;
    }
    keys.push_back(k);
  }
  std::sort(keys.begin(), keys.end(), Before);
  for (std::size_t i = 0; i < keys.size(); ++i) renderers[i] = keys[i].renderer;
}

std::vector<Renderer*> DrawQueue::Collect(const Camera& camera) {
  std::vector<Renderer*> renderers;
  for (Renderer* r : FindObjectsOfType<Renderer>()) {
    if (!r->isActiveAndEnabled()) continue;
    int layer = r->gameObject()->layer;
    if (layer >= 0 && layer < 32 && !(camera.cullingMask & (1 << layer))) continue;
    renderers.push_back(r);
  }
  Sort(camera, renderers);
  return renderers;
}

}  // namespace engine
