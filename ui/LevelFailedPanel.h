#pragma once
// The out-of-moves panel: extra moves for coins (a first and a second offer per load, the
// second adding a firework power-up on the board) or a restart of the level.

#include "engine/Object.h"
#include "ui/Panel.h"

namespace engine {
class Button;
class GameObject;
class Sprite;
class TextLabel;
class Transform;
}  // namespace engine

namespace UI {

class CoinPanel;

class LevelFailedPanel : public Panel {
  ENGINE_COMPONENT(LevelFailedPanel)

 public:
  // The continue button's image when the player can pay, and when not.
  engine::Sprite* _positiveButtonSprite = nullptr;
  engine::Sprite* _negativeButtonSprite = nullptr;
  engine::Ref<engine::Button> continueButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::TextLabel> ContinuePriceText;
  engine::Ref<engine::TextLabel> AddMoveText;
  engine::Ref<UI::CoinPanel> CoinPanel;
  engine::Ref<engine::Transform> _powerUpContainer;
  // Holds an image: the bonus power-up of the second offer.
  engine::Ref<engine::GameObject> _powerUpIconTemplate;

  void Init() override;
  void OnShow() override;
  void OnHide() override;
  // Buys the offer when the balance covers it, and play goes on.
  void Continue();
  // Gives up: the level restarts.
  void ReloadLevel();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // The price and the moves of the offer now shown.
  int Price() const;
  int Moves() const;

  int _failCount = 0;
  int _firstMoves = 5;
  int _secondMoves = 10;
  int _firstPrice = 100;
  int _secondPrice = 200;
};

}  // namespace UI
