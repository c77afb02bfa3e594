/*
 * Decides which material a renderer uses and folds material, property block and own texture into
 * one RenderState. Subclasses resolve a state first, fill a batch with vertices, then pass both to
 * FinishBatch. A renderer shares its material until material() is called, which gives it a private
 * copy.
 */
#include "engine/draw/Renderer.h"

#include "engine/draw/Material.h"
#include "engine/draw/SortingLayer.h"

namespace engine {

namespace {

const int ADD_COLOR = Shader::PropertyToID("_AddColor");
const int CLIP_LINE = Shader::PropertyToID("_ClipLine");
const int DIMM_COLOR = Shader::PropertyToID("_DimmColor");
const int FADE = Shader::PropertyToID("_Fade");
const int BEND = Shader::PropertyToID("_Bend");
const int SQUASH = Shader::PropertyToID("_Squash");

// Stands in wherever no material is set. material() copies it instead of handing it out, so
// editing one renderer's material leaves the others alone.
Material* DefaultMaterial() {
  static Material* material = Material::Create("Sprites-Default");
  return material;
}

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

void Renderer::SetSharedMaterial(Material* material) {
  _sharedMaterial = material;
  // The next call to material() will copy the newly set material.
  _ownsMaterial = false;
}

// Copies on the first call only. The copy also becomes the shared material, so later edits to it
// show up in drawing, while edits to the source no longer do.
Material* Renderer::material() {
  if (!_ownsMaterial) {
    const Material* source = _sharedMaterial ? _sharedMaterial : DefaultMaterial();
    _ownMaterial = std::make_shared<Material>(*source);
    _ownMaterial->name = source->name + " (Instance)";
    _sharedMaterial = _ownMaterial.get();
    _ownsMaterial = true;
  }
  return _ownMaterial.get();
}

int Renderer::sortingLayerValue() const {
  // Looks the name up again only when it has changed or no value of 0 or more is cached.
  if (_cachedLayerValue < 0 || _cachedLayerName != sortingLayerName) {
    _cachedLayerName = sortingLayerName;
    _cachedLayerValue = SortingLayer::GetLayerValueFromName(sortingLayerName);
  }
  return _cachedLayerValue;
}

RenderState Renderer::ResolveState(Texture* ownTexture) const {
  return ResolveMaterial(_sharedMaterial, &_propertyBlock.values(), ownTexture);
}

RenderState Renderer::ResolveMaterial(const Material* material, const ShaderProperties* block, Texture* ownTexture) {
  RenderState state;
  const Material* mat = material ? material : DefaultMaterial();
  const ShaderProperties& shared = mat->properties();
  // The block wins over the material, value by value.
  auto color = [&](int id) { return block && block->FindColor(id) ? block->FindColor(id) : shared.FindColor(id); };
  auto vector = [&](int id) { return block && block->FindVector(id) ? block->FindVector(id) : shared.FindVector(id); };
  auto number = [&](int id) { return block && block->FindFloat(id) ? block->FindFloat(id) : shared.FindFloat(id); };
  state.blend = mat->blendMode;
  // A texture passed by the caller, such as a particle sprite's, beats both block and material.
  if (ownTexture) {
    state.texture = ownTexture;
  } else {
    state.texture = block && block->HasTexture(Material::MAIN_TEX) ? block->FindTexture(Material::MAIN_TEX)
                                                                   : shared.FindTexture(Material::MAIN_TEX);
  }
  if (auto c = color(Material::COLOR)) state.tint = *c;
  // Dimming and fading multiply onto the tint, so they must follow "_Color", which replaces it. A
  // "_Color" alpha of 0.8 with "_Fade" 0.5 and no dimming gives 0.4.
  if (auto c = color(DIMM_COLOR)) state.tint = state.tint * *c;
  if (auto f = number(FADE)) state.tint.a *= Mathf::Clamp01(*f);
  if (auto c = color(ADD_COLOR)) {
    // Black adds nothing, so it leaves the state's default in place. The property's own alpha is
    // ignored.
    if (c->r > 0.f || c->g > 0.f || c->b > 0.f) state.addColor = Color(c->r, c->g, c->b, 1.f);
  }
  if (auto v = vector(CLIP_LINE)) state.clipPlane = *v;
  if (auto v = vector(Material::MAIN_TEX_ST)) state.textureST = *v;
  if (auto f = number(BEND)) state.bend = *f;
  if (auto f = number(SQUASH)) state.squash = *f;
  return state;
}

// Call once per batch, after its vertices and indices are complete: the tint is multiplied into
// the vertex colours, so a second call would apply it twice.
void Renderer::FinishBatch(DrawBatch& batch, const RenderState& state) {
  batch.blend = state.blend;
  for (DrawVertex& v : batch.vertices) v.color = v.color * state.tint;
  if (state.clipPlane) batch.ClipByPlane(*state.clipPlane);
  batch.addColor = state.addColor;
}

}  // namespace engine
