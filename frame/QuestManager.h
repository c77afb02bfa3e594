#pragma once
// Quest progress; for now only the start-up hook.

#include "engine/Component.h"

class QuestManager : public engine::Component {
  ENGINE_COMPONENT(QuestManager)

 public:
  void Init() {}
};
