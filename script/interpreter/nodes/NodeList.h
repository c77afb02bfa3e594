#pragma once
// Owning links between syntax-tree nodes: a child node (null where it is optional) and a
// list of children. A tree is deleted one node at a time, never by recursion, so a chain of
// any length (a 50,000-term sum) goes away without exhausting the native stack.

#include <memory>
#include <vector>

namespace ZibScript {

class ASTNode;

struct NodeDeleter {
  NodeDeleter() = default;
  // So that std::make_unique<AnyNode>(...) converts to a NodePtr.
  template <class T>
  NodeDeleter(const std::default_delete<T>&) {}  // NOLINT(google-explicit-constructor)
  void operator()(ASTNode* node) const;
};

using NodePtr = std::unique_ptr<ASTNode, NodeDeleter>;
using NodeList = std::vector<NodePtr>;

}  // namespace ZibScript

#include "script/interpreter/ASTNode.h"
