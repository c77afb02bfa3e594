#pragma once
// Original-to-copy table built while a tree is copied; components use it to point their
// references into the original tree at the matching copies.

#include <unordered_map>
#include <vector>

#include "engine/Object.h"

namespace engine {

class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { _map[original] = copy; }
  // The copy of `original`, or nullptr when it is outside the copied tree.
  Object* Lookup(const Object* original) const {
    auto it = _map.find(original);
    return it == _map.end() ? nullptr : it->second;
  }
  template <class T>
  T* CopyOf(const T* original) const {
    return dynamic_cast<T*>(Lookup(original));
  }
  bool Contains(const Object* original) const { return _map.count(original) != 0; }
  int size() const { return static_cast<int>(_map.size()); }

  // References outside the copied tree are left alone.
  template <class T>
  void Remap(Ref<T>& ref) const {
    if (T* copy = CopyOf<T>(ref.Unchecked())) ref.Reset(copy);
  }
  template <class T>
  void Remap(T*& pointer) const {
    if (T* copy = CopyOf<T>(pointer)) pointer = copy;
  }
  template <class T>
  void Remap(std::vector<T>& items) const {
    for (T& item : items) Remap(item);
  }

 private:
  std::unordered_map<const Object*, Object*> _map;
};

}  // namespace engine
