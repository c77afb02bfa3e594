/*
 * Turns the dimming around the board on and off by tweening shared materials. SetForeground lifts
 * the board's sorting group and fades the background in, DimUI darkens the interface, and Reset
 * undoes the layer, the fade and the colours together. SetForeground and DimUI are independent, so
 * a caller may use either alone. Missing references are skipped one by one.
 */
#include "ui/GridDisplay.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/draw/Material.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SortingGroup.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TweenManager.h"

namespace UI {

// Null when the renderer is missing, so callers test the result before starting a tween.
engine::Material* GridDisplay::BackgroundMaterial() const {
  engine::MeshRenderer* renderer = FadeBackground.Get();
  return renderer ? renderer->material() : nullptr;
}

void GridDisplay::SetForeground(const std::string& sortingLayer, float zPos) {
  if (engine::SortingGroup* group = SortingGroup.Get()) group->sortingLayerName = sortingLayer;
  if (engine::MeshRenderer* renderer = FadeBackground.Get()) {
    renderer->transform()->SetLocalPosition({0.f, 0.f, zPos});
  }
  if (engine::Material* background = BackgroundMaterial()) {
    // Stops a fade still running from an earlier Reset, which would otherwise pull the same alpha
    // towards 0 while this one raises it.
    engine::TweenManager::KillByTarget(background);
    engine::RenderTweens::Fade(background, BACKGROUND_ALPHA, DIM_DURATION);
  }
}

void GridDisplay::DimUI() {
  // The default DimmValue of 0.4 gives (0.4, 0.4, 0.4, 1): darker, but still opaque.
  const engine::Color dimmed(DimmValue, DimmValue, DimmValue, 1.f);
  if (DimmableUIMaterial) {
    engine::TweenManager::KillByTarget(DimmableUIMaterial);
    engine::RenderTweens::Color(DimmableUIMaterial, dimmed, DIM_DURATION);
  }
  for (engine::Material* material : DimmableTextMaterials) {
    if (material) engine::RenderTweens::Color(material, DIMM_COLOR_PROPERTY, dimmed, DIM_DURATION);
  }
}

void GridDisplay::Reset(float duration) {
  // The layer changes at once, while the colours take `duration` to return. It goes to "Default"
  // whatever it was before SetForeground.
  if (engine::SortingGroup* group = SortingGroup.Get()) group->sortingLayerName = "Default";
  engine::Material* background = BackgroundMaterial();
  if (DimmableUIMaterial) engine::TweenManager::KillByTarget(DimmableUIMaterial);
  if (background) engine::TweenManager::KillByTarget(background);
  if (DimmableUIMaterial) engine::RenderTweens::Color(DimmableUIMaterial, engine::Color::white, duration);
  if (background) engine::RenderTweens::Fade(background, 0.f, duration);
  for (engine::Material* material : DimmableTextMaterials) {
    if (material) engine::RenderTweens::Color(material, DIMM_COLOR_PROPERTY, engine::Color::white, duration);
  }
}

// The materials are plain pointers and are left out, so remapping doesn't redirect them to other
// materials.
void GridDisplay::RemapReferences(const engine::CloneMap& map) {
  map.Remap(FadeBackground);
  map.Remap(SortingGroup);
}

}  // namespace UI
