#pragma once
// Sounds and music by name; for now only its static instance and start-up hook.

#include <string>

#include "engine/Component.h"

class SoundManager : public engine::Component {
  ENGINE_COMPONENT(SoundManager)

 public:
  static SoundManager* Instance() { return _instance.Get(); }
  void Awake() override { _instance.Reset(this); }
  void Init() {}
  void Play(const std::string& /*soundName*/, bool /*instance*/ = false, float /*volume*/ = 1, float /*pitch*/ = 1) {}

 private:
  static inline engine::Ref<SoundManager> _instance;
};
