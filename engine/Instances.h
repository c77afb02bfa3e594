#pragma once
// Bases that keep track of a component type's live objects, copies included, so that the
// type's own copy constructor stays the default and copies every field.

#include <algorithm>
#include <vector>

namespace engine {

// How many objects of T exist.
template <class T>
class InstanceCount {
 public:
  static int count() { return Live(); }

 protected:
  InstanceCount() { ++Live(); }
  InstanceCount(const InstanceCount&) { ++Live(); }
  InstanceCount& operator=(const InstanceCount&) { return *this; }
  ~InstanceCount() { --Live(); }

 private:
  static int& Live() {
    static int live = 0;
    return live;
  }
};

// The objects of T that exist, in the order they were made.
template <class T>
class InstanceList {
 public:
  static const std::vector<T*>& instances() { return List(); }

 protected:
  InstanceList() { List().push_back(static_cast<T*>(this)); }
  InstanceList(const InstanceList&) : InstanceList() {}
  InstanceList& operator=(const InstanceList&) { return *this; }
  ~InstanceList() { std::erase(List(), static_cast<T*>(this)); }

 private:
  // Left to leak: objects may outlive static destruction.
  static std::vector<T*>& List() {
    static auto* list = new std::vector<T*>();
    return *list;
  }
};

}  // namespace engine
