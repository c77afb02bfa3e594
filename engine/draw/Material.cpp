/*
 * Owns the materials that live for the whole run and packs the main texture's scale and offset
 * into one vector property. Create and Instantiate both add to the same list and hand out plain
 * pointers that the caller must not delete.
 */
#include "engine/draw/Material.h"

#include <deque>
#include <memory>

namespace engine {

const int Material::COLOR = Shader::PropertyToID("_Color");
const int Material::MAIN_TEX = Shader::PropertyToID("_MainTex");
const int Material::MAIN_TEX_ST = Shader::PropertyToID("_MainTex_ST");

namespace {

// Each material has its own allocation, so pointers already handed out stay valid as the list
// grows.
std::deque<std::unique_ptr<Material>>& Assets() {
  static std::deque<std::unique_ptr<Material>> assets;
  return assets;
}

}  // namespace

Material::Material(std::string materialName, std::string shaderName) : shader(std::move(shaderName)) {
  name = std::move(materialName);
  // Looks the id up again instead of using COLOR, which may not be set yet if a material is built
  // during another file's static initialisation.
  _properties.SetColor(Shader::PropertyToID("_Color"), Color(1.f, 1.f, 1.f, 1.f));
}

Material* Material::Create(const std::string& materialName, const std::string& shaderName) {
  Assets().push_back(std::make_unique<Material>(materialName, shaderName));
  return Assets().back().get();
}

Material* Material::Instantiate(const Material& original) {
  Assets().push_back(std::make_unique<Material>(original));
  Assets().back()->name = original.name + " (Instance)";
  return Assets().back().get();
}

Vector2 Material::mainTextureScale() const {
  auto st = _properties.FindVector(MAIN_TEX_ST);
  return st ? Vector2(st->x, st->y) : Vector2(1.f, 1.f);
}

// Scale sits in x, y and offset in z, w, so the other half is read back first. On a fresh
// material, scale (2, 3) stores (2, 3, 0, 0).
void Material::SetMainTextureScale(Vector2 scale) {
  Vector2 offset = mainTextureOffset();
  _properties.SetVector(MAIN_TEX_ST, Vector4(scale.x, scale.y, offset.x, offset.y));
}

Vector2 Material::mainTextureOffset() const {
  auto st = _properties.FindVector(MAIN_TEX_ST);
  return st ? Vector2(st->z, st->w) : Vector2(0.f, 0.f);
}

void Material::SetMainTextureOffset(Vector2 offset) {
  Vector2 scale = mainTextureScale();
  _properties.SetVector(MAIN_TEX_ST, Vector4(scale.x, scale.y, offset.x, offset.y));
}

// Takes over values and keywords only; name, shader and blend mode stay.
void Material::CopyPropertiesFromMaterial(const Material& other) {
  _properties = other._properties;
  _keywords = other._keywords;
}

}  // namespace engine
