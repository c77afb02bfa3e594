#pragma once
// A plain name: a variable, a "$" variable of the root frame, a type, or a scene object
// (by name, by "a/b" path or by "@path"). A variable is looked for in the frame slots the
// built tree gives the name, then by name; a variable found in a root frame is kept for the
// next evaluation in the same root frame.

#include <cstdint>
#include <string>

#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class IdentifierNode final : public ASTNode {
 public:
  IdentifierNode(std::string name, int lineNumber);

  std::string name;

  static constexpr const char* INVALID_SCENE_PATH = "Invalid scene path ";

  std::string ClassName() const override { return "IdentifierNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  Value _Set(const Value& value, ExecutionContext& context) override;
  std::optional<std::string> ErrorContext() const override { return "Identifier: " + name; }
  void Resolve(ScopeResolver& resolver) override;

  // For an update in place (`x++`, `x += v`): the variable the name stands for here, or null
  // (then the update takes the general road, which also says why it fails).
  LocalVariable* VariableHere(ExecutionContext& context) {
    // Bound names first: the usual case. Scene paths are never bound and never variables.
    if (_binding.fallbackDepth >= 0) return FindBound(context);
    return _kind == Kind::ScenePath ? nullptr : FindUnbound(context);
  }
  // Stores a value in the variable as an assignment to the name does; a failure is logged
  // as this node's.
  Value Store(LocalVariable& variable, const Value& value);
  // Stores the 64-bit result of integer arithmetic where the variable's type takes it as it
  // is or as a 32-bit integer in range (what the general store would make of it); false:
  // the caller stores it the general way.
  static bool StoreInteger(LocalVariable& variable, int64_t result) {
    const BuiltinTypeSet& types = detail::inlineTypes;
    if (variable.variableType == types.int64 || variable.variableType == types.object) {
      variable.currentValue = Value::Int64(result);
      return true;
    }
    if (variable.variableType == types.int32 && result >= INT32_MIN && result <= INT32_MAX) {
      variable.currentValue = Value::Int32(static_cast<int32_t>(result));
      return true;
    }
    return false;
  }

 private:
  enum class Kind : uint8_t { Variable, RootVariable, ScenePath };

  Value FindSceneObject() const;
  // The variable the name stands for here, or null.
  LocalVariable* FindVariable(ExecutionContext& context) {
    return _binding.fallbackDepth >= 0 ? FindBound(context) : FindUnbound(context);
  }
  LocalVariable* FindBound(ExecutionContext& context) {
    ExecutionContext* frame = &context;
    if (_binding.candidates.empty()) {
      for (int depth = _binding.fallbackDepth; depth > 0; --depth)
        if (!(frame = frame->Parent())) return context.GetVariable(name);
    } else {
      frame = FromCandidates(context);
      if (!frame) return _found;
    }
    if (!frame->Parent() && _cachedRoot == frame->Serial()) return _cachedVariable;
    return FindByName(*frame);
  }
  // Walks the candidate slots: null with the variable in `_found` when one holds the name
  // (or when the frames end early), else the frame to search by name.
  ExecutionContext* FromCandidates(ExecutionContext& context);
  LocalVariable* FindUnbound(ExecutionContext& context);
  LocalVariable* FindByName(ExecutionContext& frame);

  Kind _kind;
  NameBinding _binding;
  uint64_t _cachedRoot = 0;  // the root frame of `_cachedVariable`
  LocalVariable* _cachedVariable = nullptr;
  LocalVariable* _found = nullptr;
};

// The operand of an update seen as a name, when it is one (looked at again if the operand
// node changes).
class NameOperand {
 public:
  IdentifierNode* Of(const NodePtr& node) {
    if (node.get() != _node) {
      _node = node.get();
      _name = dynamic_cast<IdentifierNode*>(_node);
    }
    return _name;
  }

 private:
  ASTNode* _node = nullptr;
  IdentifierNode* _name = nullptr;
};

}  // namespace ZibScript
