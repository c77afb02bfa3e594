#pragma once
// Named shader values shared by materials and property blocks. Colours and vectors share one
// four-float slot per name, as a shader sees them.

#include <map>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/draw/Shader.h"

namespace engine {

class Texture;

class ShaderProperties {
 public:
  void SetFloat(int id, float value) { _floats[id] = value; }
  void SetVector(int id, const Vector4& value) { _vectors[id] = value; }
  void SetColor(int id, const Color& c) { _vectors[id] = Vector4(c.r, c.g, c.b, c.a); }
  void SetTexture(int id, Texture* texture) { _textures[id] = texture; }

  std::optional<float> FindFloat(int id) const;
  std::optional<Vector4> FindVector(int id) const;
  std::optional<Color> FindColor(int id) const;
  // Present but possibly null when set to none on purpose.
  bool HasTexture(int id) const { return _textures.count(id) != 0; }
  Texture* FindTexture(int id) const;

  bool Has(int id) const { return _floats.count(id) || _vectors.count(id) || _textures.count(id); }
  bool empty() const { return _floats.empty() && _vectors.empty() && _textures.empty(); }
  void Clear();
  // Copies every value of `other` over this one (values only in this one stay).
  void Merge(const ShaderProperties& other);

  const std::map<int, float>& floats() const { return _floats; }
  const std::map<int, Vector4>& vectors() const { return _vectors; }
  const std::map<int, Texture*>& textures() const { return _textures; }

 private:
  std::map<int, float> _floats;
  std::map<int, Vector4> _vectors;
  std::map<int, Texture*> _textures;
};

}  // namespace engine
