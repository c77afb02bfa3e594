/*
 * Keeps the enabled canvases in a registry and turns each root's object tree into cached lists of
 * drawables, graphics, layouts and rectangles. Each update of a root scales and fits it to the
 * screen, refreshes those lists, runs layouts if an input changed, then rebuilds meshes, because
 * meshes depend on the laid-out rectangles. World's UI hierarchy version decides whether cached
 * pointers may still be read, so changes to the registry must raise it too. The drawing side reads
 * the same lists through CollectDrawables and CollectGraphics, which refresh the tree but run no
 * layout.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Graphic.h"
#include "engine/World.h"
#include "engine/canvas/LayoutElement.h"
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

// Whether an enabled layout group on the parent sizes this object from its preferred size.
bool LaidOutByParent(const Transform* t) {
  const Transform* parent = t->parent();
  if (!parent) return false;
  for (const auto& owned : parent->gameObject()->componentList()) {
    const Component* c = owned.get();
    if ((c->kinds() & ComponentKind::LayoutGroup) && c->enabled() && !c->IsDestroyed()) return true;
  }
  return false;
}

}  // namespace

Canvas* Canvas::EnabledCanvasOn(const GameObject* go) {
  for (const auto& owned : go->componentList()) {
    Component* c = owned.get();
    if ((c->kinds() & ComponentKind::Canvas) && c->enabled() && !c->IsDestroyed()) return static_cast<Canvas*>(c);
  }
  return nullptr;
}

Canvas::~Canvas() {
  // Does nothing if OnDisable already removed it. The hierarchy change that follows makes every
  // kept list that may hold this pointer stale.
  std::erase(Registry(), this);
  World::HierarchyChanged();
}

void Canvas::OnEnable() {
  // Each enabling takes a new number, so a canvas switched off and on again draws after the others
  // that share its sortingOrder.
  _order = g_nextOrder++;
  if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
  World::HierarchyChanged(transform());
}

void Canvas::OnDisable() {
  std::erase(Registry(), this);
  World::HierarchyChanged(transform());
}

// The topmost enabled canvas decides the scale, so a value set on a nested canvas does not show
// here while an enabled canvas stands above it.
float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  return root ? root->_scaleFactor : _scaleFactor;
}

void Canvas::SetScaleFactor(float value) {
  // Zero and negative values are ignored and the old scale stays, since FitToScreen divides by it.
  if (value > 0.f) _scaleFactor = value;
}

bool Canvas::isRootCanvas() const {
  // The climb starts at the parent and counts enabled canvases only, so disabling the outer canvas
  // makes an inner one a root.
  for (Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent()) {
    if (EnabledCanvasOn(t->gameObject())) return false;
  }
  return true;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* found = this;
  for (Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent()) {
    // No early exit: a later find is higher up and replaces the earlier one, leaving the topmost.
    // With none above, the result is this canvas.
    if (Canvas* c = EnabledCanvasOn(t->gameObject())) found = c;
  }
  return const_cast<Canvas*>(found);
}

// With both anchors at zero, sizeDelta is the full size. For a 1920x1080 screen and scale 2, the
// rectangle is 960x540, scaled by 2 and centred at (960, 540), so it covers exactly 1920x1080
// pixels.
void Canvas::FitToScreen() {
  RectTransform* rt = rectTransform();
  if (!rt || renderMode == RenderMode::WorldSpace) return;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  float s = _scaleFactor;
  // Calls a setter only for a value that differs, so a canvas that already fits is not written to
  // every frame.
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

bool Canvas::RefreshTree() {
  Tree& tree = _tree;
  // The version is compared first because the loop below reads kept canvas pointers, and these may
  // be used only while the hierarchy is unchanged. Sorting fields are public and raise no version,
  // so they are compared by value.
  bool same = tree.version == World::UIHierarchyVersion();
  for (std::size_t i = 0; same && i < tree.canvases.size(); ++i) {
    const Canvas* c = tree.canvases[i];
    same = tree.sorting[i].first == c->sortingOrder && tree.sorting[i].second == c->overrideSorting;
  }
  if (same) return false;
  tree.drawables.clear();
  tree.canvases.clear();
  tree.sorting.clear();
  tree.graphics.clear();
  tree.sized.clear();
  tree.layouts.clear();
  tree.elements.clear();
  tree.rects.clear();
  // Sub-canvases that override sorting draw after the rest of their root, by sorting order.
  std::vector<Canvas*> nested;
  // Fills the drawables of the root itself; canvases that override sorting are put in nested and
  // their subtrees left out.
  CollectTree(transform(), tree.drawables, nested, true);
  std::stable_sort(nested.begin(), nested.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  // Goes by index because the vector grows inside the loop. Overriding canvases found within a
  // nested one join the end of the list, after all those already waiting, and are not sorted
  // again.
  for (std::size_t i = 0; i < nested.size(); ++i) {
    std::vector<Canvas*> deeper;
    CollectTree(nested[i]->transform(), tree.drawables, deeper, true);
    nested.insert(nested.end(), deeper.begin(), deeper.end());
  }
  // Unlike CollectTree, this walk goes through overriding sub-canvases and inactive objects as
  // well. Rectangles are taken from all of them, the other lists only from active objects.
  auto walk = [&](auto& self, Transform* t) -> void {
    if (auto* rt = ComponentCast<RectTransform>(t)) tree.rects.push_back(rt);
    GameObject* go = t->gameObject();
    if (go->activeInHierarchy()) {
      for (const auto& owned : go->componentList()) {
        Component* c = owned.get();
        if (c->IsDestroyed()) continue;
        // Recorded before the enabled test, so the sorting of a disabled canvas on an active
        // object is watched as well.
        if (auto* canvas = ComponentCast<Canvas>(c); canvas && canvas != this) {
          tree.canvases.push_back(canvas);
          tree.sorting.emplace_back(canvas->sortingOrder, canvas->overrideSorting);
        }
        if (!c->enabled()) continue;
        if (auto* g = ComponentCast<Graphic>(c)) {
          tree.graphics.push_back(g);
          // Only graphics whose size feeds a parent's layout group are kept here; LayOut asks them
          // whether a pending rebuild calls for a new layout.
          if ((g->kinds() & ComponentKind::LayoutSource) && LaidOutByParent(t)) tree.sized.push_back(g);
        }
        if (auto* l = ComponentCast<LayoutGroup>(c)) tree.layouts.push_back(l);
        if (auto* e = ComponentCast<LayoutElement>(c)) tree.elements.push_back(e);
      }
    }
    for (Transform* child : t->children()) self(self, child);
  };
  walk(walk, transform());
  tree.version = World::UIHierarchyVersion();
  return true;
}

void Canvas::UpdateCanvas() {
  // LateUpdate reaches nested canvases too; they stop here because their root's tree already
  // includes their content.
  if (!isActiveAndEnabled() || !isRootCanvas()) return;
  LayOut();
  for (Graphic* g : _tree.graphics) {
    if (g->enabled()) g->RebuildIfNeeded();
  }
}

void Canvas::LayOut() {
  SafeAreaSimulation::Apply();
  // The scaler runs before FitToScreen, which reads the scale factor, so a scale changed here
  // takes effect in the same frame.
  if (CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Handle();
  FitToScreen();
  const bool walked = RefreshTree();
  if (walked) {
    // After a walk the list may hold rectangles not seen before, so all are synced before any
    // layout reads them.
    for (RectTransform* rt : _tree.rects) rt->EnsureSynced();
  }
  // SizeVersion is shared by all rectangles, so a size change under another canvas also makes this
  // one lay out again.
  bool layout = walked || _tree.laidOutAt != RectTransform::SizeVersion();
  // Every one is asked, so each remembers its current settings.
  for (LayoutGroup* g : _tree.layouts) layout = g->SettingsChanged() || layout;
  // The call stands to the left of || on purpose: on the right it would be skipped once layout is
  // true, and that element's change would be noticed a frame late.
  for (LayoutElement* e : _tree.elements) layout = e->SettingsChanged() || layout;
  // A new text or sprite can change the size a layout gives its rectangle.
  for (std::size_t i = 0; !layout && i < _tree.sized.size(); ++i) layout = _tree.sized[i]->NeedsRebuild();
  if (layout) {
    // The list is in walk order, parents first, so a group inside another group works from the
    // size its parent has just given it.
    for (LayoutGroup* g : _tree.layouts) {
      if (g->isActiveAndEnabled()) g->SetLayout();
    }
    // Read after the layouts have run, so the sizes they set themselves do not trigger another
    // layout next time.
    _tree.laidOutAt = RectTransform::SizeVersion();
  }
}

void Canvas::LateUpdate() { UpdateCanvas(); }

void Canvas::ForceUpdateCanvases() {
  SafeAreaSimulation::Apply();
  // RootCanvases returns a copy, which stays valid if a layout or rebuild causes the kept list to
  // be made again.
  for (Canvas* c : RootCanvases()) c->UpdateCanvas();
}

void Canvas::ForceUpdateLayouts() {
  SafeAreaSimulation::Apply();
  for (Canvas* c : RootCanvases()) c->LayOut();
}

std::vector<Canvas*> Canvas::RootCanvases() { return SortedRoots(); }

const std::vector<Canvas*>& Canvas::SortedRoots() {
  // Which canvases are roots changes with the hierarchy and the registry (whose changes count
  // as hierarchy changes); sorting orders are plain fields, compared each time.
  static std::vector<Canvas*> roots;
  static std::vector<int> sortedBy;
  static std::uint64_t foundAt = 0;
  bool same = foundAt == World::UIHierarchyVersion();
  // roots and sortedBy run in parallel. The loop touches the kept pointers only when the version
  // matched.
  for (std::size_t i = 0; same && i < roots.size(); ++i) same = roots[i]->sortingOrder == sortedBy[i];
  if (same) return roots;
  roots.clear();
  for (Canvas* c : Registry())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
  foundAt = World::UIHierarchyVersion();
  // Creation order breaks ties: canvases with (sortingOrder, _order) of (5, 0), (0, 2) and (0, 1)
  // come out as (0, 1), (0, 2), (5, 0).
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->_order < b->_order;
  });
  sortedBy.clear();
  for (const Canvas* c : roots) sortedBy.push_back(c->sortingOrder);
  return roots;
}

void Canvas::CollectTree(Transform* t, std::vector<Component*>& out, std::vector<Canvas*>& nested, bool root) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  // The starting object skips this test; otherwise a nested canvas that overrides sorting would
  // hand itself back instead of being collected.
  if (!root) {
    for (const auto& owned : go->componentList()) {
      Component* c = owned.get();
      if (!(c->kinds() & ComponentKind::Canvas) || !c->enabled() || c->IsDestroyed()) continue;
      if (auto* canvas = static_cast<Canvas*>(c); canvas->overrideSorting) {
        nested.push_back(canvas);
        // The whole subtree is left to the caller, which collects it later so that it draws on
        // top.
        return;
      }
    }
  }
  for (const auto& owned : go->componentList()) {
    Component* c = owned.get();
    // An object's own drawables go in before its children's, so children draw over their parent,
    // and later siblings over earlier ones.
    if (c->enabled() && (c->kinds() & (ComponentKind::Graphic | ComponentKind::ParticleSystem))) out.push_back(c);
  }
  for (Transform* child : t->children()) CollectTree(child, out, nested, false);
}

void Canvas::CollectDrawables(std::vector<Component*>& out, const Canvas* onlyRoot) {
  // A tree walk runs no callbacks, so the kept roots cannot change on the way.
  for (Canvas* rootCanvas : SortedRoots()) {
    if (onlyRoot && rootCanvas != onlyRoot) continue;
    // Picks up changes in hierarchy or sorting only; rectangles and meshes stay as the last update
    // left them.
    rootCanvas->RefreshTree();
    out.insert(out.end(), rootCanvas->_tree.drawables.begin(), rootCanvas->_tree.drawables.end());
  }
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) {
  for (Canvas* rootCanvas : SortedRoots()) {
    rootCanvas->RefreshTree();
    for (Component* c : rootCanvas->_tree.drawables)
      if (auto* g = ComponentCast<Graphic>(c)) out.push_back(g);
  }
}

}  // namespace engine
