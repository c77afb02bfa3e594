#pragma once
// A shared set of shader values. Renderers point at one; changing it changes every renderer
// that shares it. Per-renderer values go through a MaterialPropertyBlock instead.

#include <set>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/draw/ShaderProperties.h"

namespace engine {

class Texture;

// How the backend combines the drawn colour with what is already there.
enum class BlendMode { Alpha, Additive, Multiply, Opaque };

class Material final : public Object {
 public:
  explicit Material(std::string materialName = "Material", std::string shaderName = "Sprites/Default");
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  // An asset that lives for the whole run (the way editor-made materials do).
  static Material* Create(const std::string& materialName, const std::string& shaderName = "Sprites/Default");
  // A run-long copy of another material, named "<name> (Instance)".
  static Material* Instantiate(const Material& original);

  std::string shader;
  BlendMode blendMode = BlendMode::Alpha;

  void SetFloat(const std::string& property, float value) { SetFloat(Shader::PropertyToID(property), value); }
  void SetFloat(int id, float value) { _properties.SetFloat(id, value); }
  float GetFloat(const std::string& property) const { return GetFloat(Shader::PropertyToID(property)); }
  float GetFloat(int id) const { return _properties.FindFloat(id).value_or(0.f); }

  void SetColor(const std::string& property, const Color& value) { SetColor(Shader::PropertyToID(property), value); }
  void SetColor(int id, const Color& value) { _properties.SetColor(id, value); }
  Color GetColor(const std::string& property) const { return GetColor(Shader::PropertyToID(property)); }
  Color GetColor(int id) const { return _properties.FindColor(id).value_or(Color(0.f, 0.f, 0.f, 0.f)); }

  void SetVector(const std::string& property, const Vector4& value) { SetVector(Shader::PropertyToID(property), value); }
  void SetVector(int id, const Vector4& value) { _properties.SetVector(id, value); }
  Vector4 GetVector(const std::string& property) const { return GetVector(Shader::PropertyToID(property)); }
  Vector4 GetVector(int id) const { return _properties.FindVector(id).value_or(Vector4()); }

  void SetTexture(const std::string& property, Texture* value) { SetTexture(Shader::PropertyToID(property), value); }
  void SetTexture(int id, Texture* value) { _properties.SetTexture(id, value); }
  Texture* GetTexture(const std::string& property) const { return GetTexture(Shader::PropertyToID(property)); }
  Texture* GetTexture(int id) const { return _properties.FindTexture(id); }

  bool HasProperty(const std::string& property) const { return HasProperty(Shader::PropertyToID(property)); }
  bool HasProperty(int id) const { return _properties.Has(id); }

  // "_Color": white until set.
  Color color() const { return GetColor(COLOR); }
  void SetColor(const Color& value) { SetColor(COLOR, value); }
  // "_MainTex" and its scale and offset ("_MainTex_ST").
  Texture* mainTexture() const { return GetTexture(MAIN_TEX); }
  void SetMainTexture(Texture* texture) { SetTexture(MAIN_TEX, texture); }
  Vector2 mainTextureScale() const;
  void SetMainTextureScale(Vector2 scale);
  Vector2 mainTextureOffset() const;
  void SetMainTextureOffset(Vector2 offset);

  void EnableKeyword(const std::string& keyword) { _keywords.insert(keyword); }
  void DisableKeyword(const std::string& keyword) { _keywords.erase(keyword); }
  bool IsKeywordEnabled(const std::string& keyword) const { return _keywords.count(keyword) != 0; }
  const std::set<std::string>& shaderKeywords() const { return _keywords; }

  void CopyPropertiesFromMaterial(const Material& other);
  const ShaderProperties& properties() const { return _properties; }

  static const int COLOR;
  static const int MAIN_TEX;
  static const int MAIN_TEX_ST;

 private:
  ShaderProperties _properties;
  std::set<std::string> _keywords;
};

}  // namespace engine
