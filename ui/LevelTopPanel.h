#pragma once
// The in-level top bar: the moves title, the goal row or, in coin mode, the coin counter that
// the board feeds, and the path power-up bar. Slides in and out with the boost bar.

#include "engine/Object.h"
#include "ui/Panel.h"

namespace engine {
class Button;
class ParticleSystem;
class RectTransform;
class TextLabel;
class Transform;
}  // namespace engine

namespace UI {

class PathPUBar;

class LevelTopPanel : public Panel {
  ENGINE_COMPONENT(LevelTopPanel)

 public:
  engine::Ref<engine::Button> settingsButton;

  engine::Transform* MoveTitleTransform() const { return _moveTitleTransform.Get(); }
  // The fly-to target of coins.
  engine::RectTransform* CoinTranform() const { return _coinTransform.Get(); }
  PathPUBar* PathBar() const { return _pathPUBar.Get(); }
  int Coins() const { return _coins; }

  void Init() override;
  void OnShow() override;
  void OnHide() override;

  // Coin mode shows the coin counter in place of the goal row; switching it on restarts at 0.
  void ShowCoins(bool show);
  // One coin that the board destroyed has reached the bar.
  void AddCoin();
  // Puts the settings button at the top right corner of the in-level screen.
  void PlaceSettingsButton();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  friend class UITemplates;
  engine::Ref<engine::Transform> _moveTitleTransform;
  engine::Ref<engine::GameObject> _objectiveContainer;
  engine::Ref<engine::GameObject> _coinContainer;
  engine::Ref<engine::RectTransform> _coinTransform;
  engine::Ref<engine::TextLabel> _pieceText;
  engine::Ref<engine::ParticleSystem> _fxCoin;
  engine::Ref<PathPUBar> _pathPUBar;
  float _inPos = 0.f;
  float _outPos = 0.f;
  int _coins = 0;
};

}  // namespace UI
