/*
 * Takes and returns hints at the head of a linked list, so the last one released is the first
 * reused.
 */
#include "board/Hint.h"

#include "engine/Log.h"

namespace Grid {

Hint* Hint::New() {
  if (Hint* hint = _firstInPool) {
    _firstInPool = hint->_nextInPool;
    hint->_nextInPool = nullptr;
    hint->_parked = false;
    return hint;
  }
  return new Hint();
}

void Hint::Release() {
  // A second Release would link the record to itself and turn the list into a loop.
  if (_parked) return;
  Reset();
  _parked = true;
  _nextInPool = _firstInPool;
  _firstInPool = this;
}

Hint::~Hint() {
  if (!_parked) engine::Log::Warning("Instances of Hint should be pooled. Use Release() instead of destroying the object");
}

}  // namespace Grid
