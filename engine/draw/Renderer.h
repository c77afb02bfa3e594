#pragma once
// Base of everything drawn in the world. Plain data: the backend asks each enabled renderer
// for its triangles (CollectBatches) and draws them in sorting order: sorting layer, then
// sorting order, then farther from the camera first.
//
// Shader values the backend understands, from the material with the property block over it:
// "_Color" and "_DimmColor" tint, "_Fade" multiplies alpha, "_AddColor" adds its rgb (alpha
// ignored: (1, 1, 1, 0) flashes white), "_ClipLine" (nx, ny, nz, d) hides what lies where
// dot(n, p) + d < 0, "_MainTex_ST" scales and offsets texture coordinates within the sprite,
// "_MainTex" textures meshes and lines, "_Bend" and "_Squash" deform a sprite.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/NotCopied.h"
#include "engine/draw/DrawBatch.h"
#include "engine/draw/Geometry.h"
#include "engine/draw/MaterialPropertyBlock.h"

namespace engine {

class Material;
class Texture;

// The material and the property block resolved into what drawing needs.
struct RenderState {
  Texture* texture = nullptr;  // the renderer's own (a sprite's), else "_MainTex"
  BlendMode blend = BlendMode::Alpha;
  Color tint = Color(1.f, 1.f, 1.f, 1.f);
  std::optional<Color> addColor;
  std::optional<Vector4> clipPlane;
  Vector4 textureST = Vector4(1.f, 1.f, 0.f, 0.f);
  float bend = 0.f;
  float squash = 0.f;
};

class Renderer : public Component {
  ENGINE_COMPONENT_KIND(Renderer, Renderer)
 public:
  Renderer();
  // A copy shares the original's own material until it asks for one of its own.
  Renderer(const Renderer& other) = default;
  ~Renderer() override;

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  Material* sharedMaterial() const { return _sharedMaterial; }
  void SetSharedMaterial(Material* material);
  // This renderer's own copy of its material, made on first use; later changes to the shared
  // one no longer reach it.
  Material* material();
  void SetMaterial(Material* material) { SetSharedMaterial(material); }

  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _propertyBlock; }
  void SetPropertyBlock(const MaterialPropertyBlock& block) { _propertyBlock = block; }
  // One value of the block set in place, for values that change every frame.
  void SetPropertyBlockFloat(int id, float value) { _propertyBlock.SetFloat(id, value); }
  void SetPropertyBlockVector(int id, const Vector4& value) { _propertyBlock.SetVector(id, value); }
  bool HasPropertyBlock() const { return !_propertyBlock.isEmpty(); }

  // Position of this renderer's layer in the drawing order.
  int sortingLayerValue() const;
  // World-space box around what the renderer draws.
  virtual Bounds bounds() const = 0;
  // Appends this renderer's triangles, in world space, effects applied.
  virtual void CollectBatches(std::vector<DrawBatch>& out) const = 0;

  RenderState ResolveState(Texture* ownTexture) const;
  // The same for anything drawn with a material and optional per-object values.
  static RenderState ResolveMaterial(const Material* material, const ShaderProperties* block, Texture* ownTexture);
  // Applies tint, clip plane and additive colour of `state` to a finished batch.
  static void FinishBatch(DrawBatch& batch, const RenderState& state);

 private:
  Material* _sharedMaterial = nullptr;
  std::shared_ptr<Material> _ownMaterial;
  NotCopied<bool> _ownsMaterial{false};
  MaterialPropertyBlock _propertyBlock;
  // The last name looked up, so sorting does not compare layer names every frame.
  mutable NotCopied<std::string> _cachedLayerName;
  mutable NotCopied<int> _cachedLayerValue{-1};
};

}  // namespace engine
