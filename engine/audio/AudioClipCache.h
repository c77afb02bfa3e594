#pragma once
// Clips made by the synthesiser, kept in the data folder between runs: making the game's sounds
// costs tens of milliseconds at every start, reading them back a few. The file is named by a
// key that changes with whatever makes the clips (the build gives a hash of their sources), so
// a changed synthesiser or sound never plays a stale clip.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClipCache {
 public:
  // The folder under the data folder that holds the files.
  static constexpr const char* FOLDER = "SoundCache";

  // The named mono clips at the synthesiser's rate, in order: read from the file for `key`, or,
  // when it is missing, damaged or holds other clips, made by `make(index)` and written to a
  // new file (files of other keys are removed).
  static std::vector<AudioClipPtr> Get(const std::string& key, const std::vector<std::string>& names,
                                       const std::function<std::vector<float>(std::size_t)>& make);
};

}  // namespace engine
