/*
 * Fits a rectangle to the safe area by polling: Awake() looks up the target and the root canvas,
 * and each Update() runs ApplySafeArea(). That method asks the derived class for the area in
 * pixels, applies margins and per-axis switches, and writes the result as anchors. The _last
 * members hold the inputs of the previous pass; they allow an early return when nothing changed,
 * and GetSafeAreaOffset() reads its margins from them.
 */
#include "ui/ASafeAreaContainer.h"

#include <cmath>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"

namespace UI {

namespace {

// A squared distance, so two vectors count as the same when they are less than 0.00001 apart.
constexpr float SAME_SQR_DISTANCE = 1e-10f;

bool Same(const engine::Vector2& a, const engine::Vector2& b) { return (a - b).sqrMagnitude() < SAME_SQR_DISTANCE; }
bool Same(const engine::Vector3& a, const engine::Vector3& b) { return (a - b).sqrMagnitude() < SAME_SQR_DISTANCE; }

bool HasNaN(const engine::Vector2& v) { return std::isnan(v.x) || std::isnan(v.y); }

}  // namespace

// Works from the remembered values, not the live screen. For a 1080 x 2400 screen and an applied
// area at y 90 with height 2190, bottom is 90 and top is 2400 - 2190 - 90 = 120. Fractions of a
// pixel are cut off.
engine::RectOffset ASafeAreaContainer::GetSafeAreaOffset() const {
  engine::RectOffset offset;
  const float w = static_cast<float>(_lastScreenSize.x);
  const float h = static_cast<float>(_lastScreenSize.y);
  offset.left = static_cast<int>(_lastSafeArea.x);
  offset.bottom = static_cast<int>(_lastSafeArea.y);
  offset.right = static_cast<int>(w - _lastSafeArea.width - _lastSafeArea.x);
  offset.top = static_cast<int>(h - _lastSafeArea.height - _lastSafeArea.y);
  return offset;
}

// Keeps references that are already set. The target is settled first because the search for a
// canvas starts from it; from a nested canvas it moves on to the root.
bool ASafeAreaContainer::GetTargetAndRootCanvas() {
  if (!rectTransformTarget) rectTransformTarget = dynamic_cast<engine::RectTransform*>(transform());
  if (!rectTransformCanvas) {
    engine::RectTransform* target = rectTransformTarget.Get();
    engine::Canvas* canvas = target ? target->GetComponentInParent<engine::Canvas>() : nullptr;
    if (canvas) {
      engine::Canvas* root = canvas->rootCanvas();
      if (!root) root = canvas;
      rectTransformCanvas = dynamic_cast<engine::RectTransform*>(root->transform());
    }
  }
  return static_cast<bool>(rectTransformCanvas);
}

void ASafeAreaContainer::OnValidate() {
  // Replaces any target set before, unlike GetTargetAndRootCanvas(), which only fills an empty
  // one.
  rectTransformTarget = dynamic_cast<engine::RectTransform*>(transform());
  if (gameObject()) gameObject()->name = GetContainerName();
}

void ASafeAreaContainer::Awake() {
  // The result is not needed: without a canvas the reference stays null and ApplySafeArea()
  // returns at once.
  GetTargetAndRootCanvas();
  _lastConformX = _conformX;
  _lastConformY = _conformY;
}

void ASafeAreaContainer::OnEnable() { UpdateRectTransformTracker(); }

// Undoes what the derived class registered in OnEnable().
void ASafeAreaContainer::OnDisable() { drivenRectTransformTracker.Clear(); }

void ASafeAreaContainer::Update() { ApplySafeArea(); }

void ASafeAreaContainer::ApplySafeArea() {
  engine::RectTransform* target = rectTransformTarget.Get();
  engine::RectTransform* canvas = rectTransformCanvas.Get();
  // Without a canvas above it there is nothing to measure against.
  if (!target || !canvas) return;

  engine::Rect area = GetSafeArea();
  const int screenW = engine::Screen::width();
  const int screenH = engine::Screen::height();
  const float w = static_cast<float>(screenW);
  const float h = static_cast<float>(screenH);

  // The larger of the safe margin and the minimum wins; they are not added. On a 1080 x 2400
  // screen with a safe area at y 60 and height 2220, a minimum bottom of 90 gives bottom 90, top
  // 120 and height 2190.
  const float left = std::max(area.x, static_cast<float>(_mininumOffset.left));
  const float bottom = std::max(area.y, static_cast<float>(_mininumOffset.bottom));
  const float right = std::max(w - area.width - area.x, static_cast<float>(_mininumOffset.right));
  const float top = std::max(h - area.height - area.y, static_cast<float>(_mininumOffset.top));
  area = engine::Rect(left, bottom, w - right - left, h - bottom - top);

  // A side that does not conform ignores its minimum margins too.
  if (!_conformX) {
    area.x = 0.f;
    area.width = w;
  }
  if (!_conformY) {
    area.y = 0.f;
    area.height = h;
  }

  const engine::Vector2 canvasSize = canvas->rect().size();
  const engine::Vector3 canvasScale = canvas->localScale();
  const engine::Vector3 canvasPosition = canvas->localPosition();
  const engine::ScreenOrientation orientation = engine::Screen::orientation;
  // The area is compared after margins and switches, so a changed minimum margin is noticed
  // through it. The canvas values do not enter the anchors; a change in them only causes the
  // anchors to be written again.
  if (area == _lastSafeArea && Same(canvasSize, _lastCanvasSize) && Same(canvasScale, _lastCanvasLocalScale) &&
      Same(canvasPosition, _lastCanvasLocalPosition) && screenW == _lastScreenSize.x && screenH == _lastScreenSize.y &&
      orientation == _lastOrientation && _conformX == _lastConformX && _conformY == _lastConformY) {
    return;
  }

  // Remembered before the NaN check, so a screen size that gives no usable anchors is not tried
  // again until an input changes.
  _lastScreenSize = engine::Vector2Int(screenW, screenH);
  _lastOrientation = orientation;
  _lastConformX = _conformX;
  _lastConformY = _conformY;
  _lastCanvasSize = canvasSize;
  _lastCanvasLocalScale = canvasScale;
  _lastCanvasLocalPosition = canvasPosition;
  _lastSafeArea = area;

  // Anchors are fractions of the screen: y 90 and height 2190 on 2400 pixels give 0.0375 and 0.95.
  const engine::Vector2 anchorMin{area.x / w, area.y / h};
  const engine::Vector2 anchorMax{(area.x + area.width) / w, (area.y + area.height) / h};
  // A screen of zero size gives NaN anchors; those are never written.
  if (HasNaN(anchorMin) || HasNaN(anchorMax)) return;
  target->SetAnchorMin(anchorMin);
  target->SetAnchorMax(anchorMax);
}

// A copied container starts with the original's references. They are passed through the map so
// that a copy drives its own rectangle and not the original's.
void ASafeAreaContainer::RemapReferences(const engine::CloneMap& map) {
  map.Remap(rectTransformTarget);
  map.Remap(rectTransformCanvas);
}

}  // namespace UI
