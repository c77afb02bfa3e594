#pragma once
// A control that raises onClick when pressed and released over it while interactable.

#include "engine/Event.h"
#include "engine/canvas/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Button)

 public:
  // Listeners are not copied with the button.
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // What a click does, for code that presses the button itself.
  void Press();
};

}  // namespace engine
