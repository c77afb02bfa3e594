#pragma once
// The game's sprites: every SVG file under resources/sprites/, named by its path there without
// the extension ("pieces/Blue"). Sizes come from the SVG root (width/height, else viewBox); files
// of one folder are packed into shared atlas textures that the backend rasterises on first draw.
// Optional root attributes: data-ppu="128" (pixels per unit), data-pivot="0.5 0" and
// data-border="l b r t" (nine-slice margins in pixels).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"

namespace engine {

class Texture;

struct SvgInfo {
  float width = 0.f;
  float height = 0.f;
  std::optional<float> pixelsPerUnit;
  std::optional<Vector2> pivot;
  std::optional<Vector4> border;
};

class SpriteLibrary {
 public:
  // The sprite of that name; loads the sprite folder on first use. Null (and a warning) when missing.
  static Sprite* Get(const std::string& spriteName);
  static bool Has(const std::string& spriteName);
  // The SVG of that sprite name as a texture of its own, exactly its size (for materials that
  // sample a whole picture); made on first ask. Null (and a warning) when missing.
  static Texture* GetTexture(const std::string& spriteName);
  // Every sprite name, sorted.
  static std::vector<std::string> Names();
  static std::vector<Texture*> Atlases();

  // Loads another folder (names relative to it); later folders win on a name clash.
  static void LoadFolder(const std::filesystem::path& folder);
  // Forgets everything; the next Get loads the resource folder again.
  static void Reset();

  // Width/height and our data attributes of an SVG text; nullopt when it is not an SVG.
  static std::optional<SvgInfo> ReadSvgInfo(const std::string& svgText);

  // Shelf packing of sizes into pages at most maxSize square, `padding` pixels apart.
  struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;
  };
  static std::vector<Placement> Pack(const std::vector<std::pair<int, int>>& sizes, int maxSize, int padding,
                                     std::vector<std::pair<int, int>>& pageSizes);

  static constexpr int ATLAS_MAX_SIZE = 2048;
  static constexpr int ATLAS_PADDING = 2;
};

}  // namespace engine
