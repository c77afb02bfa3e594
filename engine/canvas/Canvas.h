#pragma once
// A canvas: the root of a UI tree. A root screen-space canvas covers the screen: its
// rectangle is the screen size divided by the scale factor, scaled back up, so world units
// under it are screen pixels (origin bottom left). Nested canvases may override sorting.

#include <string>
#include <vector>

#include "engine/canvas/UIBehaviour.h"

namespace engine {

class Graphic;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public UIBehaviour {
  ENGINE_COMPONENT(Canvas)

 public:
  Canvas() = default;
  Canvas(const Canvas& other) = default;
  ~Canvas() override;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;
  std::string sortingLayerName = "Default";
  float referencePixelsPerUnit = 100.f;

  float scaleFactor() const;
  void SetScaleFactor(float value);
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;

  // Fits every root canvas to the screen, runs the layouts and rebuilds changed meshes.
  // Runs every frame before drawing; call it to read layout results at once.
  static void ForceUpdateCanvases();
  // Enabled root canvases in drawing order (sorting order, then creation order).
  static std::vector<Canvas*> RootCanvases();
  // The graphics of every root canvas in drawing order, last drawn last.
  static void CollectGraphics(std::vector<Graphic*>& out);
  // Graphics and particle systems in drawing order, of every root canvas or of one. Does not
  // update the canvases: call ForceUpdateCanvases first to draw this frame's layout.
  static void CollectDrawables(std::vector<Component*>& out, const Canvas* onlyRoot = nullptr);

  void UpdateCanvas();
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  float _scaleFactor = 1.f;
  int _order = 0;
  void FitToScreen();
  static void CollectTree(Transform* t, std::vector<Component*>& out, std::vector<Canvas*>& nested, bool root);
};

}  // namespace engine
