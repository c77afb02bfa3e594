#pragma once
// The win's celebration: its effects come on with the win and go off with the banner.

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace UI {

class Celebration : public engine::Component {
  ENGINE_COMPONENT(Celebration)

 public:
  engine::Ref<engine::GameObject> _celebrationFXs;

  void Awake() override;
  void Celebrate();
  // Only the effects go off; the object itself stays active.
  void StopCelebrate();

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace UI
