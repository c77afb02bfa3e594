#pragma once
// The banner at the start of a win: shown for a set time, fading out after 2 s, skippable.

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CanvasGroup;
}

namespace UI {

class WellDonePanel : public engine::Component {
  ENGINE_COMPONENT(WellDonePanel)

 public:
  // The banner's contents.
  engine::Ref<engine::CanvasGroup> WellDoneRoot;

  // onComplete (may be null) runs after `duration` seconds of real time, or at once on a skip.
  void Show(std::function<void()> onComplete, float duration);
  void OnClick_Skip();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  std::function<void()> _onComplete;
};

}  // namespace UI
