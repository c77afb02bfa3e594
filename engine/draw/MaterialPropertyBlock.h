/*
 * Wraps a ShaderProperties set with typed setters and getters, by property name or by id. The name
 * versions turn the name into an id through Shader::PropertyToID and then act on the same stored
 * values, so both forms can be mixed freely. A renderer reads the whole set through values() when
 * it resolves its draw state, and a value found there wins over the material's.
 */
#pragma once
// Per-renderer shader values laid over the shared material, so renderers keep sharing it.
// Renderers copy blocks in and out (SetPropertyBlock / GetPropertyBlock).

#include <string>

#include "engine/Math.h"
#include "engine/draw/ShaderProperties.h"

namespace engine {

class Texture;

class MaterialPropertyBlock {
 public:
  // Converts the name on each call; code that sets the same property often can look the id up once
  // and use the overload below.
  void SetFloat(const std::string& property, float value) { _values.SetFloat(Shader::PropertyToID(property), value); }
  void SetFloat(int id, float value) { _values.SetFloat(id, value); }
  void SetColor(const std::string& property, const Color& value) { _values.SetColor(Shader::PropertyToID(property), value); }
  void SetColor(int id, const Color& value) { _values.SetColor(id, value); }
  void SetVector(const std::string& property, const Vector4& value) {
    _values.SetVector(Shader::PropertyToID(property), value);
  }
  void SetVector(int id, const Vector4& value) { _values.SetVector(id, value); }
  void SetTexture(const std::string& property, Texture* value) { _values.SetTexture(Shader::PropertyToID(property), value); }
  void SetTexture(int id, Texture* value) { _values.SetTexture(id, value); }

  float GetFloat(const std::string& property) const { return GetFloat(Shader::PropertyToID(property)); }
  // An unset value reads as 0, just like one set to 0; HasProperty tells the two apart.
  float GetFloat(int id) const { return _values.FindFloat(id).value_or(0.f); }
  Color GetColor(const std::string& property) const { return GetColor(Shader::PropertyToID(property)); }
  // Unset reads as transparent black, not white.
  Color GetColor(int id) const { return _values.FindColor(id).value_or(Color(0.f, 0.f, 0.f, 0.f)); }
  Vector4 GetVector(const std::string& property) const { return GetVector(Shader::PropertyToID(property)); }
  Vector4 GetVector(int id) const { return _values.FindVector(id).value_or(Vector4()); }
  Texture* GetTexture(const std::string& property) const { return GetTexture(Shader::PropertyToID(property)); }
  Texture* GetTexture(int id) const { return _values.FindTexture(id); }

  bool HasProperty(const std::string& property) const { return _values.Has(Shader::PropertyToID(property)); }
  bool HasProperty(int id) const { return _values.Has(id); }
  bool isEmpty() const { return _values.empty(); }
  void Clear() { _values.Clear(); }

  // Refers to the block's own storage, so the block must outlive any use of it.
  const ShaderProperties& values() const { return _values; }

 private:
  ShaderProperties _values;
};

}  // namespace engine
