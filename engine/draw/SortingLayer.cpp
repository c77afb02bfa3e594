#include "engine/draw/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"

namespace engine {

namespace {

// The board's ground and under-surfaces lie on "Board", below its pieces at rest on "Default"; the
// tutorial mask and opened gates sit on "Pipes"; the dimming of an introduction on
// "UnderFrontItems" (under raised pieces) or "UnderAboveSurface" (under the covers above the
// pieces); raised and moving pieces and those covers on "FrontItems", flying power-ups on
// "FrontFlying" and effects above everything on "FrontFXs".
std::vector<std::string>& Layers() {
  static std::vector<std::string> layers = {"Board",      "Default",    "Pipes",      "UnderFrontItems", "UnderAboveSurface",
                                            "FrontItems", "FrontFlying", "FrontFXs"};
  return layers;
}

}  // namespace

int SortingLayer::GetLayerValueFromName(const std::string& layerName) {
  const auto& layers = Layers();
  auto it = std::find(layers.begin(), layers.end(), layerName);
  if (it != layers.end()) return static_cast<int>(it - layers.begin());
  static std::set<std::string> reported;
  if (reported.insert(layerName).second) Log::Warning("Unknown sorting layer \"" + layerName + "\", drawn as Default");
  return GetLayerValueFromName("Default");
}

bool SortingLayer::Exists(const std::string& layerName) {
  const auto& layers = Layers();
  return std::find(layers.begin(), layers.end(), layerName) != layers.end();
}

const std::vector<std::string>& SortingLayer::layers() { return Layers(); }

void SortingLayer::AddLayer(const std::string& layerName) {
  if (!Exists(layerName)) Layers().push_back(layerName);
}

}  // namespace engine
