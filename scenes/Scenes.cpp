#include "scenes/Scenes.h"

namespace scenes {

void RegisterScenes() {}

std::string FirstScene() { return "Game"; }

}  // namespace scenes
