#pragma once
// A label with the player's coin balance (failure panel, main menu, quest reward screen).

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class TextLabel;
}

namespace UI {

class CoinPanel : public engine::Component {
  ENGINE_COMPONENT(CoinPanel)

 public:
  engine::Ref<engine::TextLabel> CoinText;
  // Whether the panel stays visible at creation.
  bool isShown = false;

  void Show();
  void Hide();
  void UpdateCoin();
  // Counts the label from `from` to `to`; the caller owns the tween.
  engine::Tween TweenValue(int from, int to, float time);

  void Awake() override;
  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace UI
