#pragma once
// Draws the mesh of the MeshFilter on the same object with the material's "_MainTex".

#include "engine/draw/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  ENGINE_COMPONENT(MeshRenderer)

 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer& other) = default;

  Bounds bounds() const override;
  void CollectBatches(std::vector<DrawBatch>& out) const override;
};

}  // namespace engine
