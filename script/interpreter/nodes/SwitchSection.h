#pragma once
// One section of a switch: a case label (or the default) and its statements.

#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class SwitchSection {
 public:
  SwitchSection() = default;
  SwitchSection(NodePtr label, bool isDefault, NodePtr statements)
      : label(std::move(label)), isDefault(isDefault), statements(std::move(statements)) {}

  NodePtr label;  // null for the default section
  bool isDefault = false;
  NodePtr statements;
  ScopeLayout layout;  // of the section's own frame

  // The default section always; otherwise whether the label, evaluated in `frame`, equals
  // `value`.
  bool CanEnter(const Value& value, ExecutionContext& frame) const;
};

}  // namespace ZibScript
