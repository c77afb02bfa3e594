#pragma once
// The order a camera draws the world in: every enabled renderer on an active object whose layer
// the camera draws, back to front by sorting layer, sorting order, then distance (farther
// first). A SortingGroup makes its renderers one unit at the group's layer and order.

#include <vector>

namespace engine {

class Camera;
class Renderer;

class DrawQueue {
 public:
  static std::vector<Renderer*> Collect(const Camera& camera);
  // Sorts the given renderers as Collect does (no filtering).
  static void Sort(const Camera& camera, std::vector<Renderer*>& renderers);
};

}  // namespace engine
