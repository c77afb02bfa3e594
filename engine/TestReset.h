#pragma once
// The process's statics that one test must not hand to the next (instances, services, pools,
// flags) register their reset beside their declaration, once, at start-up:
//
//   ENGINE_RESET_FOR_TESTS(SoundManager) { SoundManager::ResetStaticsForTests(); }
//
// Application::ResetForTests runs every reset once the objects are gone, so a test starts as
// a fresh process would.

namespace engine {

class TestReset {
 public:
  explicit TestReset(void (*reset)());
  static void RunAll();
};

}  // namespace engine

#define ENGINE_RESET_FOR_TESTS(Name)                                                           \
  static void EngineResetForTests_##Name();                                                    \
  [[maybe_unused]] static const ::engine::TestReset engineTestReset_##Name{&EngineResetForTests_##Name}; \
  static void EngineResetForTests_##Name()
