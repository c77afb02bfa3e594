#pragma once
// `receiver.name`: a field, a property or a method group of the receiver's type (static
// members when the receiver is a type), or a component of a scene object by type name.
// What the name is on a type is looked up once per receiver type.

#include <memory>
#include <optional>
#include <string>

#include "script/interpreter/MemberInfo.h"
#include "script/interpreter/MethodDesc.h"
#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class MemberAccessNode final : public ASTNode {
 public:
  MemberAccessNode(NodePtr variable, std::string name, std::optional<TypeArgs> genericParametters, int lineNumber)
      : ASTNode(lineNumber), variable(std::move(variable)), name(std::move(name)), genericParametters(std::move(genericParametters)) {}

  NodePtr variable;
  std::string name;
  std::optional<TypeArgs> genericParametters;

  // A structure read through an indexer is a copy: after a member of it was written, the
  // copy goes back through that indexer.
  void WriteBackStruct(const Value& receiver);

  std::string ClassName() const override { return "MemberAccessNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  Value _Set(const Value& value, ExecutionContext& context) override;
  void Resolve(ScopeResolver& resolver) override;
  Value EvaluateCallee(ExecutionContext& context, Callee& callee) override;
  std::optional<std::string> ErrorContext() const override;

 private:
  // What the name is on one search type.
  struct Members {
    const Type* type = nullptr;
    const FieldInfo* field = nullptr;
    const PropertyInfo* property = nullptr;
    std::shared_ptr<MethodDesc> group;  // null when the type and its bases have no such method
  };
  const Members& MembersOf(const Type* searchType);
  Value Access(ExecutionContext& context, Callee* callee);

  Members _members;
};

}  // namespace ZibScript
