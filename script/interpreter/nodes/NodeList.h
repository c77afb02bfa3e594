#pragma once
// Owning links between syntax-tree nodes: a child node (null where it is optional) and a
// list of children.

#include <memory>
#include <vector>

#include "script/interpreter/ASTNode.h"

namespace ZibScript {

using NodePtr = std::unique_ptr<ASTNode>;
using NodeList = std::vector<NodePtr>;

}  // namespace ZibScript
