#pragma once
// The ads service's manager; for now only its static instance.

#include "engine/Component.h"

class AdsManager : public engine::Component {
  ENGINE_COMPONENT(AdsManager)

 public:
  static AdsManager* Instance() { return _instance.Get(); }
  void Awake() override { _instance.Reset(this); }

 private:
  static inline engine::Ref<AdsManager> _instance;
};
