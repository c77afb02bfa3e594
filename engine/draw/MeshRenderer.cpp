/*
 * Turns the mesh of the object's MeshFilter into world-space bounds and draw batches.
 * CollectBatches validates the mesh, resolves the material and property block, then either hands
 * four corners to DoorEffect or builds one batch itself. In that batch, vertices are first moved
 * to world space, then bounced, then tinted and clipped by FinishBatch; the order matters because
 * bounce centres are compared with world positions.
 */
#include "engine/draw/MeshRenderer.h"

#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/draw/DoorEffect.h"
#include "engine/draw/Material.h"
#include "engine/draw/MeshFilter.h"

namespace engine {

void MeshRenderer::ApplyBounces(DrawBatch& batch) const {
  const Material* mat = sharedMaterial();
  if (!mat) return;
  static const int SLOTS[] = {1, 2, 4, 8, 16};
  int count = 0;
  for (int n : SLOTS) {
    // The slots run upward, so the largest enabled keyword wins: with BOUNCE_2 and BOUNCE_8 both
    // on, count is 8.
    if (mat->IsKeywordEnabled("BOUNCE_" + std::to_string(n))) count = n;
  }
  if (count == 0) return;
  static std::vector<int> ids;
  // The ids are looked up once and shared by all mesh renderers; ids[0] belongs to "_Bounce1".
  if (ids.empty()) {
    for (int i = 1; i <= 16; ++i) ids.push_back(Shader::PropertyToID("_Bounce" + std::to_string(i)));
  }
  MaterialPropertyBlock block;
  GetPropertyBlock(block);
  for (int i = 0; i < count; ++i) {
    int id = ids[static_cast<std::size_t>(i)];
    // The property block replaces a wave as a whole vector, not component by component.
    Vector4 wave = block.HasProperty(id) ? block.GetVector(id) : mat->GetVector(id);
    float radius = wave.z, strength = wave.w;
    // Skipping a radius of 0 or less also keeps the division by radius below valid.
    if (radius <= 0.f || strength == 0.f) continue;
    // A soft dome: points near the wave's centre are pushed out (or pulled in) and lit.
    for (DrawVertex& v : batch.vertices) {
      Vector2 d(v.position.x - wave.x, v.position.y - wave.y);
      float dist = d.magnitude();
      if (dist >= radius) continue;
      // Falls smoothly from strength at the centre to 0 at the edge. With radius 2, distance 1 and
      // strength 1, k is 0.75, then 0.5625: the vertex moves out by 0.17 and its colour is
      // multiplied by 1.14. A negative strength pulls in and darkens.
      float k = 1.f - (dist / radius) * (dist / radius);
      k *= k * strength;
      // At the centre there is no direction to push in, so the vertex is only lit.
      if (dist > 1e-5f) {
        v.position.x += d.x / dist * k * radius * 0.15f;
        v.position.y += d.y / dist * k * radius * 0.15f;
      }
      float light = 1.f + k * 0.25f;
      v.color = Color(v.color.r * light, v.color.g * light, v.color.b * light, v.color.a);
    }
  }
}

// Finds corners by texture coordinate, so the mesh may list its vertices in any order. On a tie
// the earlier vertex wins. Returns false without one uv per vertex.
bool MeshRenderer::QuadCorners(const Mesh& mesh, const Matrix4x4& m, Vector3 corners[4]) {
  if (mesh.uv.size() != mesh.vertices.size() || mesh.vertices.empty()) return false;
  const Vector2 targets[4] = {Vector2(0.f, 0.f), Vector2(1.f, 0.f), Vector2(0.f, 1.f), Vector2(1.f, 1.f)};
  for (int k = 0; k < 4; ++k) {
    std::size_t best = 0;
    float bestDistance = 1e30f;
    for (std::size_t i = 0; i < mesh.uv.size(); ++i) {
      const float d = (mesh.uv[i] - targets[k]).sqrMagnitude();
      if (d < bestDistance) {
        bestDistance = d;
        best = i;
      }
    }
    corners[k] = m.MultiplyPoint3x4(mesh.vertices[best]);
  }
  return true;
}

Bounds MeshRenderer::bounds() const {
  MeshFilter* filter = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
  if (!filter || !filter->sharedMesh || filter->sharedMesh->vertices.empty())
    return Bounds(transform() ? transform()->position() : Vector3(), Vector3());
  const Matrix4x4& m = transform()->localToWorldMatrix();
  Bounds local = filter->sharedMesh->bounds();
  Vector3 lo = local.min(), hi = local.max();
  Bounds b(m.MultiplyPoint3x4(lo), Vector3());
  // A rotated box needs all eight corners to be enclosed. The bits of i pick low or high per axis:
  // i = 5 gives high x, low y, high z.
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
  MaterialPropertyBlock block;
  GetPropertyBlock(block);
  if (DoorEffect::FrameTexture(sharedMaterial(), &block.values())) {
    Vector3 corners[4];
    if (QuadCorners(mesh, m, corners)) DoorEffect::Collect(corners, sharedMaterial(), &block.values(), state, out);
    // Returns even when no corners were found, so a door mesh without usable uvs draws nothing.
    return;
  }
  DrawBatch batch;
  batch.texture = state.texture;
  batch.vertices.resize(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    DrawVertex& v = batch.vertices[i];
    v.position = m.MultiplyPoint3x4(mesh.vertices[i]);
    if (!mesh.colors.empty()) v.color = mesh.colors[i];
    if (!mesh.uv.empty()) {
      Vector2 uv = mesh.uv[i];
      // Tiling and offset: u = 0.25 with scale 2 and offset 0.5 becomes 1.
      v.uv = Vector2(uv.x * state.textureST.x + state.textureST.z, uv.y * state.textureST.y + state.textureST.w);
    }
  }
  batch.indices = mesh.triangles;
  ApplyBounces(batch);
  FinishBatch(batch, state);
  out.push_back(std::move(batch));
}

}  // namespace engine
