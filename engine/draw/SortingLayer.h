#pragma once
// Named drawing layers in back-to-front order. Renderers name their layer; a later layer
// always covers an earlier one, whatever the sorting orders.

#include <string>
#include <vector>

namespace engine {

class SortingLayer {
 public:
  // Position of the layer in the drawing order (0 is drawn first); unknown names count as
  // "Default" and are reported once.
  static int GetLayerValueFromName(const std::string& layerName);
  static bool Exists(const std::string& layerName);
  // Back to front.
  static const std::vector<std::string>& layers();
  // Adds a layer in front of all others (nothing when it exists).
  static void AddLayer(const std::string& layerName);
};

}  // namespace engine
