#pragma once
// A fixed drawing order (and optionally layer) for a static renderer on the same object.

#include <string>

#include "engine/Component.h"

class SortingOrder : public engine::Component {
  ENGINE_COMPONENT(SortingOrder)

 public:
  int sortingOrder = -500000;
  // Empty keeps the renderer's layer.
  std::string SortingLayerName;

  SortingOrder() = default;
  SortingOrder(const SortingOrder& other) = default;

  void Start() override;
  void SetOrder(int order, const std::string& layerName);

 private:
  void Apply();
};
