#pragma once
// The order a camera draws the world in: every enabled renderer and every particle system
// outside a canvas, on active objects whose layer the camera draws, back to front by sorting
// layer, sorting order, then distance (farther first). A SortingGroup makes the renderers
// below it one unit at the group's layer and order.

#include <vector>

#include "engine/draw/DrawBatch.h"

namespace engine {

class Camera;
class Component;
class ParticleSystem;
class Renderer;

struct DrawItem {
  Renderer* renderer = nullptr;
  ParticleSystem* particles = nullptr;

  Component* component() const;
  void CollectBatches(std::vector<DrawBatch>& out) const;
};

class DrawQueue {
 public:
  static std::vector<DrawItem> Collect(const Camera& camera);
  // Sorts the given items as Collect does (no filtering).
  static void Sort(const Camera& camera, std::vector<DrawItem>& items);
};

}  // namespace engine
