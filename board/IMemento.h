#pragma once
// What every snapshot of the snapshot system is: a marker, so that a caretaker keeps only
// records meant to be put back.

namespace SnapshotSystem {

class IMemento {
 public:
  virtual ~IMemento() = default;
};

}  // namespace SnapshotSystem
