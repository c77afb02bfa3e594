#pragma once
// A picture as plain data. Pixels are 8-bit RGBA, the first row at the top. An atlas texture
// may instead list SVG regions that the backend rasterises into it the first time it draws it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture : public Object {
 public:
  // One SVG file drawn into a rectangle of the texture (pixels, origin top left).
  struct Region {
    std::string svgPath;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  Texture(std::string textureName, int w, int h);
  ~Texture() override = default;

  // A run-long texture asset.
  static Texture* Create(const std::string& textureName, int w, int h);
  // One white pixel, the texture of untextured geometry.
  static Texture* whiteTexture();

  int width = 0;
  int height = 0;
  FilterMode filterMode = FilterMode::Bilinear;
  std::vector<Color32> pixels;  // empty until filled (by code or by the backend)
  std::vector<Region> regions;

  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 c);
  // Marks the pixels as changed so the backend uploads them again.
  void Apply() { ++_version; }
  int version() const { return _version; }

 private:
  int _version = 0;
};

}  // namespace engine
