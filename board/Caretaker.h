#pragma once
// Asks an originator for snapshots and gives them back to it. It keeps no history: the caller
// holds the snapshots it wants to return to.

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

#include "board/IMemento.h"
#include "board/IMementoOriginator.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace SnapshotSystem {

// T makes snapshots of type U (its IMementoOriginator<U>); U is an IMemento. Checked where the
// caretaker is made, so that a class may name its own caretaker while it is declared.
template <class T, class U>
class Caretaker {
 public:
  using CareTakerEvent = engine::Event<>;

  // Never raised: taking a snapshot changes nothing anyone follows.
  CareTakerEvent OnSnapshotTaken;
  // After each restore, once the originator is rebuilt.
  CareTakerEvent OnSnapshotRestored;

  Caretaker(T* originator, int memory) : _originator(originator), _memory(memory) {
    static_assert(std::derived_from<T, IMementoOriginator<U>>, "the originator must make snapshots of this type");
    static_assert(std::derived_from<U, IMemento>, "a snapshot must be an IMemento");
  }

  std::shared_ptr<U> TakeSnapshot() { return Originator().Save(); }

  void RestoreSnapshot(std::shared_ptr<U> memento) {
    Originator().Restore(std::move(memento));
    OnSnapshotRestored.Invoke();
  }

 private:
  T& Originator() {
    T* originator = _originator.Get();
    if (!originator) throw std::logic_error("The snapshot's originator is gone");
    return *originator;
  }

  // A script may keep the caretaker after its board is gone.
  engine::Ref<T> _originator;
  // How many snapshots the owner asked to keep; nothing is kept.
  int _memory = 0;
};

}  // namespace SnapshotSystem
