#pragma once
// Draws the mesh of the MeshFilter on the same object with the material's "_MainTex".
// With a "BOUNCE_n" keyword on the material, the first n vectors "_Bounce1".."_Bounce16"
// (x, y, radius, strength) push the mesh out around (x, y) like jelly. With a "_FrameTex" the
// mesh is a quad drawn as a framed rolling door (DoorEffect.h).

#include "engine/draw/Renderer.h"

namespace engine {
class Mesh;
}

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
  // The world points of the vertices nearest to texture coordinates (0, 0), (1, 0), (0, 1), (1, 1).
  static bool QuadCorners(const Mesh& mesh, const Matrix4x4& m, Vector3 corners[4]);
};

}  // namespace engine
