#pragma once
// The message popup: a title, a message, an accept button and an optional decline button.

#include <string>

#include "engine/Object.h"
#include "ui/PopUp.h"

namespace engine {
class Button;
class Image;
class TextLabel;
class Transform;
}  // namespace engine

namespace UI {

class PopUpInfo : public PopUp {
  ENGINE_COMPONENT(PopUpInfo)

 public:
  engine::Ref<engine::TextLabel> DescriptionText;
  engine::Ref<engine::TextLabel> TitleText;
  engine::Ref<engine::TextLabel> DeclineButtonText;
  engine::Ref<engine::TextLabel> AcceptButtonText;
  // The dimming behind the popup.
  engine::Ref<engine::Image> background;
  // The popup's own body, faded and scaled by Open and Close.
  engine::Ref<engine::Transform> panel;
  engine::Ref<engine::Button> AcceptButton;
  engine::Ref<engine::Button> DeclineButton;

  // An empty decline label shows the accept button alone.
  void Open(const std::string& title, const std::string& description, const std::string& acceptButton,
            const std::string& declineButton, PopupCompleteCallback callback);
  // Reports the result, then closes.
  void CloseWithResult(bool accepted);
  void CloseWithBackButton() override;
  // Closes whatever CanBeClosed says.
  void Close() override;

  bool IsClosing() const { return _closing; }

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  PopupCompleteCallback _callback;
  bool _closing = false;

  // The first answer wins: taps during the close animation report nothing more.
  void Report(bool accepted);
};

}  // namespace UI
