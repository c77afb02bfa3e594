#include "engine/draw/ShaderProperties.h"

namespace engine {

std::optional<float> ShaderProperties::FindFloat(int id) const {
  auto it = _floats.find(id);
  if (it == _floats.end()) return std::nullopt;
  return it->second;
}

std::optional<Vector4> ShaderProperties::FindVector(int id) const {
  auto it = _vectors.find(id);
  if (it == _vectors.end()) return std::nullopt;
  return it->second;
}

std::optional<Color> ShaderProperties::FindColor(int id) const {
  auto it = _vectors.find(id);
  if (it == _vectors.end()) return std::nullopt;
  const Vector4& v = it->second;
  return Color(v.x, v.y, v.z, v.w);
}

Texture* ShaderProperties::FindTexture(int id) const {
  auto it = _textures.find(id);
  return it == _textures.end() ? nullptr : it->second;
}

void ShaderProperties::Clear() {
  _floats.clear();
  _vectors.clear();
  _textures.clear();
}

void ShaderProperties::Merge(const ShaderProperties& other) {
  for (const auto& [id, v] : other._floats) _floats[id] = v;
  for (const auto& [id, v] : other._vectors) _vectors[id] = v;
  for (const auto& [id, v] : other._textures) _textures[id] = v;
}

}  // namespace engine
