/*
 * Plays the feedback of a button press through the game and sound managers, and measures UI
 * elements from their world corners.
 */
#include "frame/UIUtility.h"

#include <algorithm>
#include <array>

#include "engine/canvas/RectTransform.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"

namespace Utility {

// The managers are looked up separately, so a missing one does not silence the other.
void UIUtility::OnButtonClicked() {
  if (GameManager* game = GameManager::Instance()) game->TriggerHaptics(HapticKind::SelectionChange, false);
  if (SoundManager* sound = SoundManager::Instance()) sound->Play("WetClick", false, 0.25f, 1.f);
}

engine::Rect UIUtility::GetRectTransformBoundsInScreenSpace(const engine::RectTransform& rect) {
  std::array<engine::Vector3, 4> corners;
  rect.GetWorldCorners(corners);
  // On an overlay canvas world units are screen pixels.
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  // Taking the extremes of all four corners also covers a rotated element. Corners spanning x 10
  // to 40 and y 20 to 70 give Rect(10, 20, 30, 50).
  for (const auto& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace Utility
