#pragma once
// Three effects fired from the bottom of the screen, one after the other. Nothing in the game
// starts it; scripts and scene set-ups may.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace UI {

class CelebrationEffect : public engine::Component {
  ENGINE_COMPONENT(CelebrationEffect)

 public:
  // At least three.
  std::vector<engine::Ref<engine::GameObject>> fxs;

  void Play();
  // Destroys its own object half a second later.
  void Stop();

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace UI
