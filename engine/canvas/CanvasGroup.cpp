/*
 * Answers each question by climbing from the object to the top of the hierarchy and folding in
 * every enabled group met, so an object with no groups gets alpha 1 and both permissions.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine {

namespace {

template <class F>
void ForEachGroup(const GameObject* object, F&& visit) {
  if (CanvasGroup::count() == 0) return;
  for (const GameObject* go = object; go;) {
    bool stop = false;
    // Climbed for every raycast graphic and selectable each frame: no list per object.
    for (const auto& owned : go->componentList()) {
      CanvasGroup* g = ComponentCast<CanvasGroup>(owned.get());
      if (!g || g->IsDestroyed() || !g->enabled()) continue;
      visit(*g);
      // Only a flag is set, so other groups on the same object still count before the climb ends.
      if (g->ignoreParentGroups) stop = true;
    }
    if (stop) return;
    Transform* p = go->transform()->parent();
    go = p ? p->gameObject() : nullptr;
  }
}

}  // namespace

float CanvasGroup::GroupAlpha(const GameObject* object) {
  float a = 1.f;
  // Groups of 0.5 on the object and 0.5 on its parent give 0.25; if the inner one ignores its
  // parents, the result is 0.5.
  ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::GroupAllowsRaycasts(const GameObject* object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
  return allowed;
}

bool CanvasGroup::GroupAllowsInteraction(const GameObject* object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
  return allowed;
}

}  // namespace engine
