#pragma once
// Base of everything a canvas draws. A graphic fills its mesh in OnPopulateMesh (local to its
// rectangle); the mesh is rebuilt when marked dirty, when the colour or the rectangle's size
// changed, or every time for graphics that say so. Drawing multiplies the vertex colours by
// the cross-fade tint and the canvas groups' alpha, so fades never rebuild meshes.

#include <cstdint>

#include "engine/Math.h"
#include "engine/NotCopied.h"
#include "engine/canvas/UIBehaviour.h"
#include "engine/canvas/VertexHelper.h"

namespace engine {

class Canvas;
class Material;
class Texture;

class Graphic : public UIBehaviour {
  ENGINE_COMPONENT_KIND(Graphic, Graphic)
 public:
  Graphic() = default;
  ~Graphic() override = default;

  Color color = Color::white;
  bool raycastTarget = true;
  Material* material = nullptr;  // optional, for the backend

  // The texture the mesh's UVs refer to; the default white texture unless overridden.
  virtual Texture* mainTexture() const;
  static Texture* defaultWhiteTexture();

  void SetVerticesDirty() { _verticesDirty = true; }
  void SetMaterialDirty() { _materialDirty = true; }
  void SetAllDirty() {
    SetVerticesDirty();
    SetMaterialDirty();
  }
  bool materialDirty() const { return _materialDirty; }
  void ClearMaterialDirty() { _materialDirty = false; }

  // The nearest enabled canvas on this object or above it.
  Canvas* canvas() const;
  // Whether a point in world (screen) space falls on this graphic.
  virtual bool Raycast(const Vector3& worldPoint) const;

  // The current mesh, rebuilt first when needed.
  const VertexHelper& mesh();
  void Rebuild();
  virtual void RebuildIfNeeded();
  // Whether the next RebuildIfNeeded will build the mesh again.
  virtual bool NeedsRebuild() const;

  // Fades the draw tint towards a colour (rgb only unless useAlpha) over duration seconds.
  void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  Color tint() const { return _tint; }

  void Update() override;
  void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

 protected:
  // Default: one quad over the rectangle in the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& vh);
  virtual bool AlwaysRebuild() const { return false; }
  // For meshes made from plain fields that change without a call: whether they differ from what
  // the mesh was last built from, and remembering them when it is built.
  virtual bool InputsChanged() const { return false; }
  virtual void RememberInputs() {}

 private:
  NotCopied<VertexHelper> _mesh;
  NotCopied<bool> _verticesDirty{true};
  NotCopied<bool> _materialDirty{true};
  NotCopied<Color> _builtColor{Color::white};
  NotCopied<Color> _tint{Color::white};
  NotCopied<Color> _tintFrom{Color::white};
  NotCopied<Color> _tintTo{Color::white};
  NotCopied<float> _tintElapsed{0.f};
  NotCopied<float> _tintDuration{0.f};
  NotCopied<bool> _tintUnscaled{false};
  // canvas() as found while the hierarchy stays the same.
  mutable NotCopied<Canvas*> _canvas{nullptr};
  mutable NotCopied<std::uint64_t> _canvasVersion{0};
};

}  // namespace engine
