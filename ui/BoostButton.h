#pragma once
// One button of the boost bar: the boost's icon and count badge, a lock until the boost's
// introduction level, and a free label for the boost its introduction grants. A tap selects
// the boost, or cancels it when it is the selected one.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "frame/BoostController.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Material;
class Sprite;
class TextLabel;
}  // namespace engine

namespace UI {

class BoostButton : public engine::Component {
  ENGINE_COMPONENT(BoostButton)
  friend class UITemplates;

 public:
  // How long after an accepted tap the next one is ignored.
  static constexpr float CLICK_GUARD = 0.2f;

  engine::Ref<engine::TextLabel> numberText;
  engine::Ref<engine::GameObject> numberPanel;
  engine::Ref<engine::Image> boostImage;
  engine::Ref<engine::Image> NumberImage;
  engine::Sprite* EnabledSprite = nullptr;
  engine::Sprite* DisabledSprite = nullptr;
  // Raised on every accepted tap.
  engine::Event<> OnClick;

  void Init(const BoostController::BoostData& data);
  void UpdateButton();
  void SelectVisually(bool forceFree);
  void UnselectVisually();
  void Unselect();
  // A disabled button keeps its look and ignores taps.
  void Enable(bool enable);
  // Enabled exactly for this button's boost.
  void TryEnable(::BoostName boost);
  void ShowFree(bool show);
  // At the level's end: a free boost still unused is taken back.
  void CheckUnusedFree();

  bool Interactable() const;
  // Only an unlocked button becomes interactable.
  void SetInteractable(bool interactable);
  bool IsFree() const { return _isFree; }
  void SetIsFree(bool free) { _isFree = free; }
  bool IsUnlocked() const { return _isUnlocked; }
  bool IsSelected() const { return _isSelected; }
  ::BoostName Boost() const { return _boostData.Boost; }

  void OnEnable() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void OnTap();
  // The four images that stay bright while the interface dims.
  void SetDimmable(bool dimmable);

  engine::Ref<engine::Button> _button;
  bool _isClicking = false;
  bool _isUnlocked = false;
  engine::Material* _dimmableMaterial = nullptr;
  engine::Ref<engine::Image> _buttonImage;
  engine::Ref<engine::Image> _lockImage;
  engine::Ref<engine::Image> _freeImage;
  engine::Ref<engine::GameObject> _freeTextObj;
  engine::Ref<engine::TextLabel> _freeText;
  engine::Material* _materialPresetDimmableFreeText = nullptr;
  engine::Material* _materialPresetDefaultFreeText = nullptr;
  BoostController::BoostData _boostData;
  bool _isSelected = false;
  bool _initialized = false;
  bool _isFree = false;
};

}  // namespace UI
