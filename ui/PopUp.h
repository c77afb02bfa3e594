#pragma once
// Base of the popups: registered as open while enabled, brought to the front, popped in after
// a short pause, scaled out when closed, and destroyed when disabled, so a popup is never
// reused.

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace UI {

class TextFx_Warp;

class PopUp : public engine::Component {
 public:
  // true when the user accepted; false when declined or closed with the back action.
  using PopupCompleteCallback = std::function<void(bool accepted)>;

  PopUp() = default;
  PopUp(const PopUp& other) = default;
  ~PopUp() override = default;

  bool FullScreen = false;

  void OnEnable() override;
  void OnDisable() override;
  virtual bool CanBeClosed();
  // The platform's back action.
  virtual void CloseWithBackButton();
  // What a popup's close control calls.
  virtual void OnCloseButtonClicked();
  virtual void Close();

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  friend class UITemplates;
  friend class PopUpTemplates;
  // The title's bend, started at every opening; optional.
  engine::Ref<TextFx_Warp> _titleWarp;
  // The visual body that pops in and out; without one the popup opens and closes at once.
  engine::Ref<engine::GameObject> _panel;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace UI
