#pragma once
// Named shader values shared by materials and property blocks. Colours and vectors share one
// four-float slot per name, as a shader sees them. A block holds a handful of values and is
// copied in and out of renderers every frame, so they are kept in small flat lists: a copy into
// a block of the same shape allocates nothing.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/draw/Shader.h"

namespace engine {

class Texture;

class ShaderProperties {
 public:
  void SetFloat(int id, float value) { Slot(_floats, id) = value; }
  void SetVector(int id, const Vector4& value) { Slot(_vectors, id) = value; }
  void SetColor(int id, const Color& c) { Slot(_vectors, id) = Vector4(c.r, c.g, c.b, c.a); }
  void SetTexture(int id, Texture* texture) { Slot(_textures, id) = texture; }

  std::optional<float> FindFloat(int id) const;
  std::optional<Vector4> FindVector(int id) const;
  std::optional<Color> FindColor(int id) const;
  // Present but possibly null when set to none on purpose.
  bool HasTexture(int id) const { return Find(_textures, id) != nullptr; }
  Texture* FindTexture(int id) const;

  bool Has(int id) const { return Find(_floats, id) || Find(_vectors, id) || Find(_textures, id); }
  bool empty() const { return _floats.empty() && _vectors.empty() && _textures.empty(); }
  void Clear();
  // Copies every value of `other` over this one (values only in this one stay).
  void Merge(const ShaderProperties& other);

 private:
  template <typename T>
  using List = std::vector<std::pair<int, T>>;

  template <typename T>
  static const T* Find(const List<T>& list, int id) {
    for (const auto& [key, value] : list)
      if (key == id) return &value;
    return nullptr;
  }
  template <typename T>
  static T& Slot(List<T>& list, int id) {
    for (auto& [key, value] : list)
      if (key == id) return value;
    return list.emplace_back(id, T{}).second;
  }

  List<float> _floats;
  List<Vector4> _vectors;
  List<Texture*> _textures;
};

}  // namespace engine
