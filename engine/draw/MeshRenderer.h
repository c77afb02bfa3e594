#pragma once
// Draws the mesh of the MeshFilter on the same object with the material's "_MainTex".
// With a "BOUNCE_n" keyword on the material, the first n vectors "_Bounce1".."_Bounce16"
// (x, y, radius, strength) push the mesh out around (x, y) like jelly.

#include "engine/draw/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  ENGINE_COMPONENT(MeshRenderer)

 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer& other) = default;

  Bounds bounds() const override;
  void CollectBatches(std::vector<DrawBatch>& out) const override;

 private:
  void ApplyBounces(DrawBatch& batch) const;
};

}  // namespace engine
