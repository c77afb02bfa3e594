#pragma once
// `receiver[indices]` on arrays and on indexer properties. The indexer is chosen on the first
// successful resolution and kept; the receiver and indices of the last read of a structure
// are kept until the end of the run, so a member written on that copy can be put back.

#include <optional>

#include "script/interpreter/ICleanable.h"
#include "script/interpreter/MemberInfo.h"
#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class IndexerAccessNode final : public ASTNode, public ICleanable {
 public:
  IndexerAccessNode(NodePtr variable, NodeList indicesExpression, int lineNumber)
      : ASTNode(lineNumber), variable(std::move(variable)), indicesExpression(std::move(indicesExpression)) {}
  explicit IndexerAccessNode(int lineNumber) : ASTNode(lineNumber) {}
  ~IndexerAccessNode() override;

  NodePtr variable;
  NodeList indicesExpression;

  Args ResolveIndices(ExecutionContext& context, const Type* receiverType);
  void ResolveIndexerProperty(const Type* receiverType, const Args& indices);
  void SetBack(const Value& value);
  void Cleanup() override;
  const PropertyInfo* IndexerProperty() const { return _indexerProperty; }

  std::string ClassName() const override { return "IndexerAccessNode"; }
  Value _Evaluate(ExecutionContext& context) override;
  Value _Set(const Value& value, ExecutionContext& context) override;
  void Resolve(ScopeResolver& resolver) override;

 private:
  std::vector<int> ArrayIndices(ExecutionContext& context);

  const PropertyInfo* _indexerProperty = nullptr;
  Value _arrayCached;
  std::optional<Args> _indicesCached;
};

}  // namespace ZibScript
