#pragma once
// Registers every scene builder with the scene manager; the app loads FirstScene().
#include <string>

namespace scenes {

void RegisterScenes();
std::string FirstScene();
std::string GameSceneName();

}  // namespace scenes
