#pragma once
// Turns what a screen-space canvas draws (graphics, rich-text glyphs, UI particles) into
// batches in screen pixels, in the canvas's drawing order.

#include <vector>

#include "engine/draw/DrawBatch.h"

namespace engine {

class Component;

class CanvasBatcher {
 public:
  // Every root canvas's drawables, in order.
  static void CollectAll(std::vector<DrawBatch>& out);
  static void CollectBatches(Component* drawable, std::vector<DrawBatch>& out);
};

}  // namespace engine
