#pragma once
// The in-level bottom bar of the boosts. It slides up with the top bar and stays hidden for
// the whole level when boosts cannot be used there; its buttons come with the boosts.

#include "engine/Object.h"
#include "ui/Panel.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace UI {

class BoostPanel : public Panel {
  ENGINE_COMPONENT(BoostPanel)

 public:
  // The shuffle boost's panel and its action button.
  engine::Ref<engine::GameObject> TornadoPanel;
  engine::Ref<engine::Button> TornadoActionButton;

  void Init() override;
  void OnShow() override;
  void OnHide() override;

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  float _inPos = 0.f;
  float _outPos = 0.f;
  bool _isInitialized = false;

  static bool BoostEnabled();
};

}  // namespace UI
