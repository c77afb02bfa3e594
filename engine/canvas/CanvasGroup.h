#pragma once
// Alpha, interaction and raycast switches for a whole subtree. Nested groups multiply their
// alpha and AND their switches, up to a group that ignores its parents.

#include "engine/Instances.h"
#include "engine/canvas/UIBehaviour.h"

namespace engine {

class GameObject;

// count(): how many groups exist; with none, the questions below need not climb the hierarchy.
class CanvasGroup : public UIBehaviour, public InstanceCount<CanvasGroup> {
  ENGINE_COMPONENT_KIND(CanvasGroup, CanvasGroup)
  ENGINE_COMPONENT(CanvasGroup)

 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined effect of the enabled groups on an object and its ancestors.
  static float GroupAlpha(const GameObject* object);
  static bool GroupAllowsRaycasts(const GameObject* object);
  static bool GroupAllowsInteraction(const GameObject* object);
};

}  // namespace engine
