/*
 * Looks up, clears and overlays the three lists of id and value pairs; a missing value comes back
 * as nullopt, or as null for a texture.
 */
#include "engine/draw/ShaderProperties.h"

namespace engine {

std::optional<float> ShaderProperties::FindFloat(int id) const {
  if (const float* v = Find(_floats, id)) return *v;
  return std::nullopt;
}

std::optional<Vector4> ShaderProperties::FindVector(int id) const {
  if (const Vector4* v = Find(_vectors, id)) return *v;
  return std::nullopt;
}

std::optional<Color> ShaderProperties::FindColor(int id) const {
  const Vector4* v = Find(_vectors, id);
  // Any vector set under this id reads back as a colour too.
  if (!v) return std::nullopt;
  return Color(v->x, v->y, v->z, v->w);
}

Texture* ShaderProperties::FindTexture(int id) const {
  Texture* const* t = Find(_textures, id);
  return t ? *t : nullptr;
}

void ShaderProperties::Clear() {
  _floats.clear();
  _vectors.clear();
  _textures.clear();
}

// Slot adds the ids this one lacks, so the result can grow.
void ShaderProperties::Merge(const ShaderProperties& other) {
  for (const auto& [id, v] : other._floats) Slot(_floats, id) = v;
  for (const auto& [id, v] : other._vectors) Slot(_vectors, id) = v;
  for (const auto& [id, v] : other._textures) Slot(_textures, id) = v;
}

}  // namespace engine
