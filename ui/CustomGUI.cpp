/*
 * Builds a UI mesh by passing each source vertex through Distort, scaling the result to the
 * rectangle and giving it a UV. The setters store a value and mark the graphic dirty;
 * OnPopulateMesh reads the stored values when it refills the mesh.
 */
#include "ui/CustomGUI.h"

#include <cmath>

#include "engine/canvas/RectTransform.h"

namespace UI {

namespace {

constexpr float ATLAS_COLUMNS = 8.f;
constexpr float ATLAS_ROWS = 4.f;
// A smaller bend leaves the mesh straight.
constexpr float MIN_BEND = 0.01f;

// Where `value` lies between `from` and `to`; 0 on a flat extent, which has no inside.
float Fraction(float value, float from, float to) { return to != from ? (value - from) / (to - from) : 0.f; }

}  // namespace

void CustomGUI::SetTexture(engine::Texture* value) {
  if (value == _texture) return;
  _texture = value;
  SetAllDirty();
}

void CustomGUI::SetBend(float value) {
  _bend = value;
  SetVerticesDirty();
}

void CustomGUI::SetBendReference(float value) {
  _bendReference = value;
  SetVerticesDirty();
}

void CustomGUI::SetSquash(float value) {
  _squash = value;
  SetVerticesDirty();
}

void CustomGUI::UpdateMesh() { SetAllDirty(); }

engine::Texture* CustomGUI::mainTexture() const { return _texture ? _texture : defaultWhiteTexture(); }

void CustomGUI::OnRectTransformDimensionsChange() {
  Graphic::OnRectTransformDimensionsChange();
  if (autoUpdateMesh) SetAllDirty();
}

// The width factor is 1 + squash * (y * y - 0.5): with squash 1, x 0.5 at y 0 goes to -0.25. With
// no squash and no bend, x still changes sign.
engine::Vector3 CustomGUI::Distort(const engine::Vector3& p, float squash, float bend, float bendReference) {
  // The squash mirrors x: meshes are authored mirrored.
  const float x1 = -(p.x * (p.y * p.y * squash + 1.f - 0.5f * squash));
  // Stretches away from the line y = -bendReference, which stays put: with squash 1 and reference
  // 0.5, y 0.5 goes to 0.75 and y -0.5 stays.
  const float y1 = (p.y + bendReference) * (0.25f * squash + 1.f) - bendReference;
  // Also keeps a zero bend out of the division below.
  if (std::abs(bend) <= MIN_BEND) return {x1, y1, p.z};
  const float r = 1.f / bend;
  // The angle grows with the height above -bendReference, by `bend` radians per unit. At that
  // height it is 0 and the point keeps its place.
  const float theta = (y1 + bendReference) / r;
  return {(x1 + r) * std::cos(theta) - r, (x1 + r) * std::sin(theta) - bendReference, p.z};
}

void CustomGUI::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  const engine::Mesh* source = mesh.get();
  if (!source) return;
  const bool hasUV = !source->uv.empty();
  engine::Vector2 size;
  if (engine::RectTransform* rt = rectTransform()) size = rt->rect().size();
  const float sx = size.x * scaleFactor;
  const float sy = size.y * scaleFactor;
  const float sz = zThickness * scaleFactor;
  const engine::Color32 tint = engine::Color32(color);
  // Cell (2, 1) moves the UVs by 0.25 and 0.25.
  const engine::Vector2 cell{static_cast<float>(_uvOffset.x) / ATLAS_COLUMNS, static_cast<float>(_uvOffset.y) / ATLAS_ROWS};
  for (int i = 0; i < source->vertexCount(); ++i) {
    const engine::Vector3& p = source->vertices[static_cast<std::size_t>(i)];
    const engine::Vector3 d = Distort(p, _squash, _bend, _bendReference);
    engine::Vector2 uv;
    if (hasUV && static_cast<std::size_t>(i) < source->uv.size()) {
      uv = source->uv[static_cast<std::size_t>(i)] + cell;
    } else {
      // Taken from the undistorted point, so the picture bends along with the mesh.
      uv = {Fraction(p.x, vertMin.x, vertMax.x), Fraction(p.y, vertMin.y, vertMax.y)};
    }
    vh.AddVert(engine::Vector3{sx * d.x, sy * d.y, sz * d.z}, tint, uv);
  }
  const std::vector<int>& triangles = source->triangles;
  // Stops before an incomplete last triple.
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) vh.AddTriangle(triangles[t], triangles[t + 1], triangles[t + 2]);
}

}  // namespace UI
