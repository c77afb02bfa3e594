#pragma once
// Local notifications; for now its static instance and refresh event.

#include "engine/Component.h"
#include "engine/Event.h"

class NotificationManager : public engine::Component {
  ENGINE_COMPONENT(NotificationManager)

 public:
  static NotificationManager* Instance() { return _instance.Get(); }
  void Awake() override { _instance.Reset(this); }

  engine::Event<> OnRefreshPushNotification;

 private:
  static inline engine::Ref<NotificationManager> _instance;
};
