#pragma once
// A canvas: the root of a UI tree. A root screen-space canvas covers the screen: its
// rectangle is the screen size divided by the scale factor, scaled back up, so world units
// under it are screen pixels (origin bottom left). Nested canvases may override sorting.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/UIBehaviour.h"

namespace engine {

class Graphic;
class LayoutElement;
class LayoutGroup;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public UIBehaviour {
  ENGINE_COMPONENT_KIND(Canvas, Canvas)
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
  // The first enabled canvas of the object, or null.
  static Canvas* EnabledCanvasOn(const GameObject* go);

  // Fits every root canvas to the screen, runs the layouts and rebuilds changed meshes; a
  // layout runs again only when a rectangle, the hierarchy or a layout setting changed.
  // Runs every frame before drawing; call it to read layout results at once.
  static void ForceUpdateCanvases();
  // The layout part of ForceUpdateCanvases alone: rectangles as they will be drawn this frame,
  // meshes left for the update before drawing (what pointer raycasts need).
  static void ForceUpdateLayouts();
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
  // What a walk of a root canvas's tree found; kept while the hierarchy and the sorting of the
  // canvases in it stay the same. Runtime state: a copy walks afresh.
  struct Tree {
    std::uint64_t version = 0;
    std::vector<Component*> drawables;  // drawing order
    std::vector<Canvas*> canvases;      // every canvas below the root, with its sorting when walked
    std::vector<std::pair<int, bool>> sorting;
    std::vector<Graphic*> graphics;     // enabled, on active objects
    std::vector<Graphic*> sized;        // those a layout sizes from: children of a layout group
    std::vector<LayoutGroup*> layouts;  // enabled, parents first
    std::vector<LayoutElement*> elements;
    std::vector<RectTransform*> rects;  // all, active or not
    std::uint64_t laidOutAt = 0;        // RectTransform::SizeVersion() after the last layout
    Tree() = default;
    Tree(const Tree&) {}
    Tree& operator=(const Tree&) { return *this; }
  } _tree;
  // Walks the tree again if it changed; true when it did.
  bool RefreshTree();
  void FitToScreen();
  // Fits the root canvas and runs its layouts when something they depend on changed.
  void LayOut();
  static void CollectTree(Transform* t, std::vector<Component*>& out, std::vector<Canvas*>& nested, bool root);
  // RootCanvases kept: walked again when the hierarchy changed, sorted again when a sorting
  // order changed. Callers that run callbacks while going through it iterate a copy.
  static const std::vector<Canvas*>& SortedRoots();
};

}  // namespace engine
