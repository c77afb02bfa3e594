#pragma once
// Announces on the main menu that the level about to be played introduces a boost. Its one
// button ("Claim") closes it; the boost's icon then flies from the coin spawn point to the play
// button, which pops. A fresh copy is made for each opening.

#include <functional>

#include "engine/Object.h"
#include "engine/tween/Curve.h"
#include "frame/BoostController.h"
#include "ui/PopUp.h"

namespace engine {
class Button;
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

namespace UI {

class PopUpBoostUnlocked : public PopUp {
  ENGINE_COMPONENT(PopUpBoostUnlocked)
  friend class UITemplates;

 public:
  // When the icon leaves after the close, and how long inputs stay blocked after an opening.
  static constexpr float FLIGHT_DELAY = 0.25f;
  static constexpr float INPUT_BLOCK = 1.f;

  // `callback` runs when the popup closes; it may be empty.
  void Open(const BoostController::BoostData& boostData, std::function<void()> callback);
  void Close() override;

  // What the menu and the quest chain do for a boost level: a fresh popup of the boost's
  // record, with the player's input blocked for its first second. None without the record.
  static PopUpBoostUnlocked* ShowUnlocked(::BoostName boost);

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void StartFlight() const;

  engine::Ref<engine::TextLabel> _titleText;
  engine::Ref<engine::TextLabel> _nameText;
  engine::Ref<engine::TextLabel> _descriptionText;
  engine::Ref<engine::TextLabel> _buttonText;
  engine::Ref<engine::Button> _claimButton;
  engine::Ref<engine::Image> _boostImage;
  engine::Ref<engine::GameObject> _flyingIconTemplate;
  float _animationDuration = 1.1f;
  engine::Curve _animationCurve;
  std::function<void()> _callback;
  bool _closing = false;
};

}  // namespace UI
