#include "engine/canvas/Canvas.h"

#include <algorithm>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/SafeAreaSimulation.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

namespace {
// Never destroyed: canvases leave it in their destructors, which may run at exit.
std::vector<Canvas*>& Registry() {
  static auto* canvases = new std::vector<Canvas*>();
  return *canvases;
}
int g_nextOrder = 0;

void SyncTree(Transform* t) {
  if (auto* rt = dynamic_cast<RectTransform*>(t)) rt->EnsureSynced();
  for (Transform* child : t->children()) SyncTree(child);
}
}  // namespace

Canvas::~Canvas() { std::erase(Registry(), this); }

void Canvas::OnEnable() {
  _order = g_nextOrder++;
  if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  return root ? root->_scaleFactor : _scaleFactor;
}

void Canvas::SetScaleFactor(float value) {
  if (value > 0.f) _scaleFactor = value;
}

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent()) {
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->enabled()) return false;
  }
  return true;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* found = this;
  for (Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent()) {
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->enabled()) found = c;
  }
  return const_cast<Canvas*>(found);
}

void Canvas::FitToScreen() {
  RectTransform* rt = rectTransform();
  if (!rt || renderMode == RenderMode::WorldSpace) return;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  float s = _scaleFactor;
  auto set = [](auto current, auto wanted, auto apply) {
    if (!(current == wanted)) apply(wanted);
  };
  set(rt->anchorMin(), Vector2::zero, [&](Vector2 v) { rt->SetAnchorMin(v); });
  set(rt->anchorMax(), Vector2::zero, [&](Vector2 v) { rt->SetAnchorMax(v); });
  set(rt->pivot(), Vector2(0.5f, 0.5f), [&](Vector2 v) { rt->SetPivot(v); });
  set(rt->localScale(), Vector3(s, s, 1.f), [&](Vector3 v) { rt->SetLocalScale(v); });
  set(rt->sizeDelta(), Vector2(w / s, h / s), [&](Vector2 v) { rt->SetSizeDelta(v); });
  set(rt->localPosition(), Vector3(w * 0.5f, h * 0.5f, 0.f), [&](Vector3 v) { rt->SetLocalPosition(v); });
}

void Canvas::UpdateCanvas() {
  if (!isActiveAndEnabled() || !isRootCanvas()) return;
  SafeAreaSimulation::Apply();
  if (CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Handle();
  FitToScreen();
  SyncTree(transform());
  LayoutGroup::LayoutTree(transform());
  for (Graphic* g : gameObject()->GetComponentsInChildren<Graphic>())
    if (g->enabled()) g->RebuildIfNeeded();
}

void Canvas::LateUpdate() { UpdateCanvas(); }

void Canvas::ForceUpdateCanvases() {
  SafeAreaSimulation::Apply();
  for (Canvas* c : RootCanvases()) c->UpdateCanvas();
}

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> roots;
  for (Canvas* c : Registry())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->_order < b->_order;
  });
  return roots;
}

void Canvas::CollectTree(Transform* t, std::vector<Component*>& out, std::vector<Canvas*>& nested, bool root) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  if (!root) {
    for (Canvas* c : go->GetComponents<Canvas>()) {
      if (c->enabled() && c->overrideSorting) {
        nested.push_back(c);
        return;
      }
    }
  }
  for (Component* c : go->components()) {
    // Transforms are most of the components; skip them before the costlier casts.
    const std::type_info& type = typeid(*c);
    if (!c->enabled() || type == typeid(RectTransform) || type == typeid(Transform)) continue;
    if (dynamic_cast<Graphic*>(c) || dynamic_cast<ParticleSystem*>(c)) out.push_back(c);
  }
  for (Transform* child : t->children()) CollectTree(child, out, nested, false);
}

void Canvas::CollectDrawables(std::vector<Component*>& out, const Canvas* onlyRoot) {
  for (Canvas* rootCanvas : RootCanvases()) {
    if (onlyRoot && rootCanvas != onlyRoot) continue;
    // Sub-canvases that override sorting draw after the rest of their root, by sorting order.
    std::vector<Canvas*> nested;
    CollectTree(rootCanvas->transform(), out, nested, true);
    std::stable_sort(nested.begin(), nested.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (std::size_t i = 0; i < nested.size(); ++i) {
      std::vector<Canvas*> deeper;
      CollectTree(nested[i]->transform(), out, deeper, true);
      nested.insert(nested.end(), deeper.begin(), deeper.end());
    }
  }
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) {
  std::vector<Component*> all;
  CollectDrawables(all);
  for (Component* c : all)
    if (auto* g = dynamic_cast<Graphic*>(c)) out.push_back(g);
}

}  // namespace engine
