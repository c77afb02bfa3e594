#pragma once
// Sounds and music by name; for now only its static instance and start-up hook.

#include "engine/Component.h"

class SoundManager : public engine::Component {
  ENGINE_COMPONENT(SoundManager)

 public:
  static SoundManager* Instance() { return _instance.Get(); }
  void Awake() override { _instance.Reset(this); }
  void Init() {}

 private:
  static inline engine::Ref<SoundManager> _instance;
};
