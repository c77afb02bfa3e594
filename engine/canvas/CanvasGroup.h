#pragma once
// Alpha, interaction and raycast switches for a whole subtree. Nested groups multiply their
// alpha and AND their switches, up to a group that ignores its parents.

#include "engine/canvas/UIBehaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public UIBehaviour {
  ENGINE_COMPONENT(CanvasGroup)

 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  CanvasGroup() { ++Counter(); }
  CanvasGroup(const CanvasGroup& other)
      : UIBehaviour(other),
        alpha(other.alpha),
        interactable(other.interactable),
        blocksRaycasts(other.blocksRaycasts),
        ignoreParentGroups(other.ignoreParentGroups) {
    ++Counter();
  }
  ~CanvasGroup() override { --Counter(); }

  // The combined effect of the enabled groups on an object and its ancestors.
  static float GroupAlpha(const GameObject* object);
  static bool GroupAllowsRaycasts(const GameObject* object);
  static bool GroupAllowsInteraction(const GameObject* object);
  // How many groups exist: with none, the questions above need not climb the hierarchy.
  static int count() { return Counter(); }

 private:
  static int& Counter() {
    static int live = 0;
    return live;
  }
};

}  // namespace engine
