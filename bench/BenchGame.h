#pragma once
// The game started as the executable starts it, for the benchmarks that measure the real game
// scene, and the switch for collecting instructions under callgrind when it is there.

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "frame/GameManager.h"
#include "frame/WaitForServices.h"
#include "scenes/Scenes.h"
#include "ui/UIController.h"

namespace bench {

inline bool StartupFinished() {
  UI::UIController* ui = UI::UIController::Instance();
  return GameManager::IsInitialized && ui && ui->IsInitialized();
}

// The first scene loaded on the fixed 60 Hz step, services unattended and the generator seeded
// with `seed` so that every run deals the same boards, then run until the main menu is up.
// False after 600 frames.
inline bool RunGameToMainMenu(int seed) {
  engine::Random::InitState(seed);
  engine::Application::UseFixedStep(1.f / 60.f);
  WaitForServices::Unattended = true;
  scenes::RegisterScenes();
  engine::SceneManager::LoadScene(scenes::FirstScene());
  for (int frame = 0; frame < 600; ++frame) {
    engine::Application::Step();
    if (StartupFinished()) return true;
  }
  return false;
}

}  // namespace bench
