/*
 * Links a tween to a game object, or removes the link when given null.
 */
#include "engine/GameObject.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

void TweenRunner::SetLink(TweenCore* core, GameObject* gameObject, LinkBehaviour behaviour) {
  if (!gameObject) {
    core->linkLife.reset();
    core->linkObject = nullptr;
    return;
  }
  core->linkObject = gameObject;
  // Kept beside the raw pointer, which cannot tell by itself whether the object still exists.
  core->linkLife = gameObject->Life();
  core->linkBehaviour = behaviour;
  core->linkWasActive = gameObject->activeInHierarchy();
}

bool TweenRunner::LinkActive(const GameObject* gameObject) { return gameObject->activeInHierarchy(); }

}  // namespace engine
