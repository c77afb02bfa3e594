#pragma once
// The safe-area container that follows the screen's current safe area, with a minimum margin
// per side that the game may change at run time (room for a banner, say).

#include "ui/ASafeAreaContainer.h"

namespace UI {

class DynamicSafeAreaContainer : public ASafeAreaContainer {
  ENGINE_COMPONENT(DynamicSafeAreaContainer)

 public:
  // New minimum margins, applied in the next frame.
  void ChangeOffset(const engine::RectOffset& rect);

  void UpdateRectTransformTracker() override;
  engine::Rect GetSafeArea() override;
  std::string GetContainerName() override;
  // Applies the safe area at once, so the first frame is already laid out inside it.
  void Awake() override;
};

}  // namespace UI
