#pragma once
// An object that makes snapshots of its own state and puts them back.

#include <memory>

namespace SnapshotSystem {

template <class T>
class IMementoOriginator {
 public:
  virtual ~IMementoOriginator() = default;
  virtual std::shared_ptr<T> Save() = 0;
  virtual void Restore(std::shared_ptr<T> memento) = 0;
};

}  // namespace SnapshotSystem
