#pragma once
// Turns what a canvas draws (graphics, rich-text glyphs, UI particles) into batches, in the
// canvas's drawing order: screen pixels for screen-space canvases, world units for world-space.

#include <vector>

#include "engine/draw/DrawBatch.h"

namespace engine {

class Canvas;
class Component;

class CanvasBatcher {
 public:
  // One root canvas's drawables, in order.
  static void Collect(const Canvas& root, std::vector<DrawBatch>& out);
  static void CollectBatches(Component* drawable, std::vector<DrawBatch>& out);
};

}  // namespace engine
