#pragma once
// A UI graphic that draws a mesh stretched to its rectangle, textured from a cell of an 8 x 4
// atlas, and deformed by a bend (the mesh curled around a circle) and a squash (narrowed about
// its middle height while stretched upward). The main menu's title is one.

#include <memory>

#include "engine/Math.h"
#include "engine/canvas/Graphic.h"
#include "engine/draw/Mesh.h"

namespace engine {
class Texture;
}

namespace UI {

class CustomGUI : public engine::Graphic {
  ENGINE_COMPONENT(CustomGUI)

 public:
  // Positions in units of the rectangle, optional first UVs, triangles; shared with copies.
  std::shared_ptr<engine::Mesh> mesh;
  float zThickness = 0.f;
  float scaleFactor = 1.f;
  bool autoUpdateMesh = true;
  // The mesh's extent, from which a mesh without UVs takes them.
  engine::Vector3 vertMax;
  engine::Vector3 vertMin;

  engine::Texture* texture() const { return _texture; }
  void SetTexture(engine::Texture* value);
  float Bend() const { return _bend; }
  void SetBend(float value);
  float BendReference() const { return _bendReference; }
  void SetBendReference(float value);
  float Squash() const { return _squash; }
  void SetSquash(float value);
  void UpdateMesh();

  // Where a point of the mesh goes under the squash, then the bend.
  static engine::Vector3 Distort(const engine::Vector3& p, float squash, float bend, float bendReference);

  engine::Texture* mainTexture() const override;
  void OnRectTransformDimensionsChange() override;

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;

 private:
  friend class TitleTemplates;
  friend struct BendableTestAccess;

  engine::Texture* _texture = nullptr;
  // The atlas cell: UVs move by x / 8 and y / 4.
  engine::Vector2Int _uvOffset;
  float _bend = 0.f;
  float _bendReference = 0.f;
  float _squash = 0.f;
};

}  // namespace UI
