#pragma once
// The music tracks' names.

#include <string>

class SoundManagerConsts {
 public:
  static inline const std::string MusicName = "IngameMusic";
  static constexpr int NB_MUSIC = 4;
  static inline const std::string MenuMusicName = "MenuMusic";

  // One of the in-game tracks, "IngameMusic1" to "IngameMusic4", drawn at random.
  static std::string GetRandomMusicName();
  static std::string GetMenuMusicName() { return MenuMusicName; }
};
