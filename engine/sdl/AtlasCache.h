#pragma once
// Atlas pictures rasterised from their SVG files, kept in the data folder between runs:
// rasterising the game's atlases costs tens of milliseconds at every start, reading them back a
// few. Each file is named by its atlas and a key made of everything its picture comes from (the
// SVG files' bytes, where each one goes, the atlas size and the rasteriser's version), so an
// edited sprite is never drawn from a stale picture.

#include <string>

namespace engine {
class Texture;
}

namespace engine::sdl {

class AtlasCache {
 public:
  // The folder under the data folder that holds the files.
  static constexpr const char* FOLDER = "SpriteCache";

  enum class Source { Cache, Rasterised, Nothing };
  // Fills the texture's pixels from its SVG regions: read back from the file of their key, or,
  // when it is missing, damaged or of another key, rasterised and written to a new file (files
  // of the same atlas with other keys are removed). A picture with a region that did not
  // rasterise is not written, so the next run tries again. Nothing when no region drew.
  static Source Fill(Texture& texture);
  // The file that holds the texture's picture for its current regions.
  static std::string FileFor(const Texture& texture);
};

}  // namespace engine::sdl
