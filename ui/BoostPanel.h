#pragma once
// The in-level bottom bar of the boosts: four buttons in boost order. It slides up with the top
// bar and stays hidden for the whole level when boosts cannot be used there. While a boost is
// selected it shows the boost's information, dims the rest of the interface and lets only the
// selected button take taps; the board's boost events undo the selection.

#include <array>
#include <optional>

#include "engine/Object.h"
#include "frame/BoostName.h"
#include "ui/Panel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

namespace UI {

class BoostButton;

class BoostPanel : public Panel {
  ENGINE_COMPONENT(BoostPanel)
  friend class UITemplates;

 public:
  engine::Ref<BoostButton> hammerButton;
  engine::Ref<BoostButton> laserPistolButton;
  engine::Ref<BoostButton> rocketButton;
  engine::Ref<BoostButton> tornadoButton;
  // The information box shown while a boost is selected.
  engine::Ref<engine::GameObject> boostInfo;
  engine::Ref<engine::Image> boostIcon;
  engine::Ref<engine::TextLabel> boostNameText;
  engine::Ref<engine::TextLabel> boostInfoText;
  // The shuffle boost's panel and its action button.
  engine::Ref<engine::GameObject> TornadoPanel;
  engine::Ref<engine::Button> TornadoActionButton;

  void Init() override;
  void OnShow() override;
  void OnHide() override;

  void InitBoostButtons();
  void SelectBoost(::BoostName boost);
  void ShowBoost(bool show);
  void SelectButton(bool select);
  // None before the buttons are built.
  BoostButton* GetBoostButton(::BoostName boostName) const;
  void AllButtonsInteractable(bool interactable);

  // The boost selected through the bar.
  std::optional<::BoostName> CurrentBoost() const { return _currentBoost; }

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  static bool BoostEnabled();
  template <class F>
  void ForEachButton(F&& f) const;

  std::optional<::BoostName> _currentBoost;
  float _inPos = 0.f;
  float _outPos = 0.f;
  std::array<engine::Ref<BoostButton>, BOOST_COUNT> _allButtons;
  bool _isInitialized = false;
};

}  // namespace UI
