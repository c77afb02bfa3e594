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
  // A graphic whose material has this shader adds its colour to its picture instead of
  // tinting it: black shows the plain picture, yellow flashes it yellow. Its alpha still fades.
  static constexpr const char* ADD_COLOR_SHADER = "UI/AddColor";

  // One root canvas's drawables, in order.
  static void Collect(const Canvas& root, std::vector<DrawBatch>& out);
  static void CollectBatches(Component* drawable, std::vector<DrawBatch>& out);
};

}  // namespace engine
