/*
 * Copies the stored drawing order to the renderer on the same object, at start and on each
 * SetOrder.
 */
#include "gameplay/SortingOrder.h"

#include "engine/GameObject.h"
#include "engine/draw/Renderer.h"

void SortingOrder::Start() { Apply(); }

void SortingOrder::SetOrder(int order, const std::string& layerName) {
  sortingOrder = order;
  SortingLayerName = layerName;
  Apply();
}

void SortingOrder::Apply() {
  auto* renderer = gameObject()->GetComponent<engine::Renderer>();
  // Without a renderer the values stay stored for a later Apply.
  if (!renderer) return;
  renderer->sortingOrder = sortingOrder;
  if (!SortingLayerName.empty()) renderer->sortingLayerName = SortingLayerName;
}
