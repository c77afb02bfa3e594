#pragma once
// A panel that fades in behind something selected and reports a press on it while active
// (a tap outside the selection).

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/canvas/PointerHandlers.h"

namespace engine {
class Image;
}

namespace UI {

class UnselectPanel : public engine::Component, public engine::IPointerDownHandler {
  ENGINE_COMPONENT(UnselectPanel)

 public:
  UnselectPanel() = default;
  UnselectPanel(const UnselectPanel& other) = default;
  ~UnselectPanel() override = default;

  engine::Ref<engine::Image> image;
  engine::Event<> OnUnselect;

  bool IsActive() const { return _isActive; }
  void Show();
  void Hide();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Color _startColor;
  bool _isInit = false;
  bool _isActive = false;
};

}  // namespace UI
