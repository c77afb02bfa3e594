#include "engine/draw/MeshRenderer.h"

#include <set>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/draw/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
  MeshFilter* filter = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
  if (!filter || !filter->sharedMesh || filter->sharedMesh->vertices.empty())
    return Bounds(transform() ? transform()->position() : Vector3(), Vector3());
  const Matrix4x4& m = transform()->localToWorldMatrix();
  Bounds local = filter->sharedMesh->bounds();
  Vector3 lo = local.min(), hi = local.max();
  Bounds b(m.MultiplyPoint3x4(lo), Vector3());
  for (int i = 0; i < 8; ++i) {
    b.Encapsulate(m.MultiplyPoint3x4(Vector3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z)));
  }
  return b;
}

void MeshRenderer::CollectBatches(std::vector<DrawBatch>& out) const {
  MeshFilter* filter = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
  if (!filter || !filter->sharedMesh) return;
  const Mesh& mesh = *filter->sharedMesh;
  if (mesh.triangles.empty()) return;
  try {
    mesh.Validate();
  } catch (const std::exception& e) {
    // Once per mesh: the same bad mesh would otherwise fill the log every frame.
    static std::set<int> reported;
    if (reported.insert(mesh.GetInstanceID()).second)
      Log::Error(std::string("Mesh of ") + gameObject()->name + " not drawn: " + e.what());
    return;
  }
  RenderState state = ResolveState(nullptr);
  const Matrix4x4& m = transform()->localToWorldMatrix();
  DrawBatch batch;
  batch.texture = state.texture;
  batch.vertices.resize(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    DrawVertex& v = batch.vertices[i];
    v.position = m.MultiplyPoint3x4(mesh.vertices[i]);
    if (!mesh.colors.empty()) v.color = mesh.colors[i];
    if (!mesh.uv.empty()) {
      Vector2 uv = mesh.uv[i];
      v.uv = Vector2(uv.x * state.textureST.x + state.textureST.z, uv.y * state.textureST.y + state.textureST.w);
    }
  }
  batch.indices = mesh.triangles;
  FinishBatch(batch, state);
  out.push_back(std::move(batch));
}

}  // namespace engine
