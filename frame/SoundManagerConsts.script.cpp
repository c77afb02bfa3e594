// SoundManagerConsts as scripts see it.
#include "frame/SoundManagerConsts.h"

#include "script/interpreter/TypeBuilder.h"

// Gives scripts the same names that the C++ side uses for music.
ZIBSCRIPT_REGISTER(SoundManagerConsts) {
  // MusicName is only the stem: a track's full name adds a number from 1 to NB_MUSIC, such as
  // "IngameMusic3".
  ZibScript::TypeBuilder<SoundManagerConsts>("SoundManagerConsts")
      .Constant("MusicName", SoundManagerConsts::MusicName)
      .Constant("NB_MUSIC", SoundManagerConsts::NB_MUSIC)
      .Constant("MenuMusicName", SoundManagerConsts::MenuMusicName)
      .Method("GetRandomMusicName", &SoundManagerConsts::GetRandomMusicName)
      .Method("GetMenuMusicName", &SoundManagerConsts::GetMenuMusicName);
}
