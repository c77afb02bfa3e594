#pragma once
// Holds the mesh that the MeshRenderer on the same object draws. Meshes are shared by handle:
// two filters may show the same mesh, and replacing it drops the old one when nobody else has it.

#include <memory>

#include "engine/Component.h"
#include "engine/draw/Mesh.h"

namespace engine {

class MeshFilter : public Component {
  ENGINE_COMPONENT(MeshFilter)

 public:
  MeshFilter() = default;
  MeshFilter(const MeshFilter& other) = default;

  std::shared_ptr<Mesh> sharedMesh;

  // The mesh, made empty on first use when there is none.
  Mesh* mesh();
};

}  // namespace engine
