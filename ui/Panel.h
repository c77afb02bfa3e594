#pragma once
// Base of the panels of the in-level screen: shown with a blur behind, a scale pop and a fade;
// hidden with a scale-out. Panels start hidden until their first show.

#include <functional>

#include "engine/Component.h"
#include "engine/NotCopied.h"
#include "engine/Object.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Material;
}  // namespace engine

namespace UI {

class TextFx_Warp;

class Panel : public engine::Component {
  ENGINE_COMPONENT(Panel)

 public:
  Panel() = default;
  ~Panel() override = default;

  // Shared material of the blur behind the panel; its "_Size" is the blur size.
  engine::Material* blurMaterial = nullptr;
  // The visual body that is scaled.
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Button> closeBackButton;
  // The title's bend, started at every show; optional.
  engine::Ref<TextFx_Warp> _titleWarp;

  // onDisplayed runs when the blur has come in (never without a blur material).
  void Show(std::function<void()> onDisplayed = nullptr);
  void Hide();
  // Deactivates the object without changing the displayed flag.
  void Disable();

  virtual void Init();
  virtual void OnShow();
  virtual void OnShowAnimationFinished();
  virtual void OnHide();

  bool IsDisplayed() const { return _isDisplayed; }
  bool IsInit() const { return _isInit; }

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  engine::NotCopied<engine::Ref<engine::CanvasGroup>> _canvasGroup;
  engine::NotCopied<bool> _isInit{false};
  engine::NotCopied<bool> _isDisplayed{false};
};

}  // namespace UI
