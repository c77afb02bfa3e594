/*
 * Creates the mesh on demand, so mesh() never returns null.
 */
#include "engine/draw/MeshFilter.h"

namespace engine {

Mesh* MeshFilter::mesh() {
  if (!sharedMesh) sharedMesh = std::make_shared<Mesh>();
  return sharedMesh.get();
}

}  // namespace engine
