/*
 * Steps the index before calling, so a nested Dequeue runs the next action.
 */
#include "frame/ActionQueue.h"

void ActionQueue::Dequeue() {
  if (_currentActionIndex >= static_cast<int>(_actions.size())) return;
  const int index = _currentActionIndex++;
  if (_actions[index]) _actions[index]();
}
