#pragma once
// The in-level top bar: the moves title, the goal row and the coin icon to which coins fly.
// Its slide and coin counter come with the level's HUD.

#include "engine/Object.h"
#include "ui/Panel.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace UI {

class LevelTopPanel : public Panel {
  ENGINE_COMPONENT(LevelTopPanel)

 public:
  engine::Transform* MoveTitleTransform() const { return _moveTitleTransform.Get(); }
  engine::RectTransform* CoinTranform() const { return _coinTransform.Get(); }

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  friend class UITemplates;
  engine::Ref<engine::Transform> _moveTitleTransform;
  engine::Ref<engine::RectTransform> _coinTransform;
};

}  // namespace UI
