#pragma once
// Runs its actions one per call, in order, and then nothing more.

#include <functional>
#include <vector>

#include "engine/Component.h"

class ActionQueue : public engine::Component {
  ENGINE_COMPONENT(ActionQueue)

 public:
  void Dequeue();
  // What the scene wires in, in order.
  void SetActions(std::vector<std::function<void()>> actions) { _actions = std::move(actions); }

 protected:
  std::vector<std::function<void()>> _actions;
  int _currentActionIndex = 0;
};
