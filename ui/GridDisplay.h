#pragma once
// Dims what surrounds the board while a tutorial or a boost has the player's attention: moves
// the board's sorting group to another layer, fades a background in behind it and darkens the
// interface's materials.

#include <string>
#include <vector>

#include "engine/Object.h"
#include "frame/Singleton.h"

namespace engine {
class Material;
class MeshRenderer;
class SortingGroup;
}  // namespace engine

namespace UI {

class GridDisplay : public Singleton<GridDisplay> {
  ENGINE_COMPONENT(GridDisplay)

 public:
  static constexpr float DIM_DURATION = 0.2f;
  static constexpr float BACKGROUND_ALPHA = 0.75f;
  static inline const std::string DIMM_COLOR_PROPERTY = "_DimmColor";

  // Shared by the dimmable images; its main colour is tweened.
  engine::Material* DimmableUIMaterial = nullptr;
  // The dimmable texts' materials; their "_DimmColor" is tweened.
  std::vector<engine::Material*> DimmableTextMaterials;
  engine::Ref<engine::MeshRenderer> FadeBackground;
  engine::Ref<engine::SortingGroup> SortingGroup;
  float DimmValue = 0.4f;

  void SetForeground(const std::string& sortingLayer, float zPos);
  void DimUI();
  void Reset(float duration);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Material* BackgroundMaterial() const;
};

}  // namespace UI
