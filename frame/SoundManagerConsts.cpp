/*
 * Builds a random in-game track name from the base name and a number.
 */
#include "frame/SoundManagerConsts.h"

#include "engine/Format.h"
#include "engine/Random.h"

std::string SoundManagerConsts::GetRandomMusicName() {
  // Range leaves out its upper end, so the + 1 keeps track 4 in the draw.
  return engine::Format("{0}{1}", MusicName, engine::Random::Range(1, NB_MUSIC + 1));
}
