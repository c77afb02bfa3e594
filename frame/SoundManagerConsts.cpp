#include "frame/SoundManagerConsts.h"

#include "engine/Format.h"
#include "engine/Random.h"

std::string SoundManagerConsts::GetRandomMusicName() {
  return engine::Format("{0}{1}", MusicName, engine::Random::Range(1, NB_MUSIC + 1));
}

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(SoundManagerConsts) {
  ZibScript::TypeBuilder<SoundManagerConsts>("SoundManagerConsts")
      .Constant("MusicName", SoundManagerConsts::MusicName)
      .Constant("NB_MUSIC", SoundManagerConsts::NB_MUSIC)
      .Constant("MenuMusicName", SoundManagerConsts::MenuMusicName)
      .Method("GetRandomMusicName", &SoundManagerConsts::GetRandomMusicName)
      .Method("GetMenuMusicName", &SoundManagerConsts::GetMenuMusicName);
}
