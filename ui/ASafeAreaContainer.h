#pragma once
// Keeps a UI rectangle inside the screen's safe area (away from notches, rounded corners and
// system bars), with a minimum margin per side. Only the target's anchors are written, and
// only in frames where the safe area, the screen, the canvas or the settings changed.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/canvas/DrivenRectTransformTracker.h"
#include "engine/canvas/LayoutGroup.h"

namespace engine {
class RectTransform;
}

namespace UI {

class ASafeAreaContainer : public engine::Component {
 public:
  struct Anchors {
    engine::Vector2 anchorMin;
    engine::Vector2 anchorMax;
  };

  ASafeAreaContainer() = default;
  ASafeAreaContainer(const ASafeAreaContainer& other) = default;
  ~ASafeAreaContainer() override = default;

  // The rectangle whose anchors are set; the container's own when not given.
  engine::Ref<engine::RectTransform> rectTransformTarget;
  // The root canvas's rectangle above the target.
  engine::Ref<engine::RectTransform> rectTransformCanvas;
  engine::DrivenRectTransformTracker drivenRectTransformTracker;

  // The margins of the last applied area from each screen edge, in whole pixels.
  engine::RectOffset GetSafeAreaOffset() const;
  // Fills in the target and the root canvas when they are not set; false without a canvas.
  bool GetTargetAndRootCanvas();
  // What an edit of the container's values does in an editor.
  void OnValidate();

  virtual void UpdateRectTransformTracker() = 0;
  virtual engine::Rect GetSafeArea() = 0;
  virtual std::string GetContainerName() = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  friend class UITemplates;
  friend struct SafeAreaTestAccess;

  // Applies the safe area to the target's anchors when one of its inputs changed.
  void ApplySafeArea();

  engine::ScreenOrientation _lastOrientation = engine::ScreenOrientation::AutoRotation;
  bool _lastConformX = true;
  bool _lastConformY = true;
  engine::Rect _lastSafeArea;
  engine::Vector2Int _lastScreenSize;
  engine::Vector2 _lastCanvasSize;
  engine::Vector3 _lastCanvasLocalScale;
  engine::Vector3 _lastCanvasLocalPosition;
  bool _conformX = true;
  bool _conformY = true;
  engine::RectOffset _mininumOffset;
};

}  // namespace UI
