#pragma once
// The game scene's SoundManager with what an editor would have given it: the mixer and one
// child audio source per sound, named after it, with clips made by the synthesiser.

class SoundManager;

namespace scenes {

// Creates the "SoundManager" object under the scene being built.
SoundManager* MakeSoundManager();

}  // namespace scenes
