#pragma once
// Turns a parse tree into the tree of executable nodes. Names in type positions are
// resolved to run-time types here, `using` directives applied at once and literals parsed;
// every other name is left to evaluation. Failures throw; a build keeps no state.

#include <string>
#include <vector>

#include "script/grammar/CSharpGrammar.h"
#include "script/grammar/CSharpParserBaseVisitor.h"
#include "script/interpreter/nodes/FunctionParam.h"
#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

class Type;

class BuildAstVisitor : public csharp_grammar::CSharpParserBaseVisitor<NodePtr> {
  using P = csharp_grammar::CSharpParser;

 public:
  BuildAstVisitor() = default;

  // A name as written (short names of `using` classes allowed), made generic over the
  // types of `typeArgs` (TypeNodes) when given; null when nothing has that name.
  static const Type* ResolveType(const std::string& name, const NodeList* typeArgs);

  // Every descendant of `tree` that is a T, depth first in child order, not searched below.
  template <class T>
  static std::vector<T*> FindChildren(antlr4::tree::ParseTree* tree, std::vector<T*> list = {}) {
    for (antlr4::tree::ParseTree* child : tree->children) {
      if (auto* found = dynamic_cast<T*>(child)) list.push_back(found);
      else list = FindChildren<T>(child, std::move(list));
    }
    return list;
  }

  // The left-associative chain of a binary level: a - b - c is (a - b) - c.
  NodePtr VisitBinaryOperation(antlr4::ParserRuleContext* context);

  NodePtr VisitLiteral(P::LiteralContext* context) override;
  NodePtr VisitIdentifier(P::IdentifierContext* context) override;
  NodePtr VisitExpression(P::ExpressionContext* context) override;
  NodePtr VisitAssignment(P::AssignmentContext* context) override;
  NodePtr VisitConditional_expression(P::Conditional_expressionContext* context) override;
  NodePtr VisitNull_coalescing_expression(P::Null_coalescing_expressionContext* context) override;
  NodePtr VisitConditional_or_expression(P::Conditional_or_expressionContext* context) override;
  NodePtr VisitConditional_and_expression(P::Conditional_and_expressionContext* context) override;
  NodePtr VisitInclusive_or_expression(P::Inclusive_or_expressionContext* context) override;
  NodePtr VisitExclusive_or_expression(P::Exclusive_or_expressionContext* context) override;
  NodePtr VisitAnd_expression(P::And_expressionContext* context) override;
  NodePtr VisitEquality_expression(P::Equality_expressionContext* context) override;
  NodePtr VisitRelational_expression(P::Relational_expressionContext* context) override;
  NodePtr VisitShift_expression(P::Shift_expressionContext* context) override;
  NodePtr VisitAdditive_expression(P::Additive_expressionContext* context) override;
  NodePtr VisitMultiplicative_expression(P::Multiplicative_expressionContext* context) override;
  NodePtr VisitUnary_expression(P::Unary_expressionContext* context) override;
  NodePtr VisitPrimary_expression(P::Primary_expressionContext* context) override;
  NodePtr VisitParenthesisExpressions(P::ParenthesisExpressionsContext* context) override;
  NodePtr VisitTypeofExpression(P::TypeofExpressionContext* context) override;
  NodePtr VisitSimpleNameExpression(P::SimpleNameExpressionContext* context) override;
  NodePtr VisitLiteralAccessExpression(P::LiteralAccessExpressionContext* context) override;
  NodePtr VisitObjectCreationExpression(P::ObjectCreationExpressionContext* context) override;
  NodePtr VisitExpression_list(P::Expression_listContext* context) override;
  NodePtr VisitArgument_list(P::Argument_listContext* context) override;
  NodePtr VisitCollection_initializer(P::Collection_initializerContext* context) override;
  NodePtr VisitElement_initializer(P::Element_initializerContext* context) override;
  NodePtr VisitArray_initializer(P::Array_initializerContext* context) override;
  NodePtr VisitLambda_expression(P::Lambda_expressionContext* context) override;
  NodePtr VisitType_(P::Type_Context* context) override;
  NodePtr VisitNamespace_or_type_name(P::Namespace_or_type_nameContext* context) override;
  NodePtr VisitPredefined_type(P::Predefined_typeContext* context) override;
  NodePtr VisitSimple_type(P::Simple_typeContext* context) override;
  NodePtr VisitIsType(P::IsTypeContext* context) override;
  NodePtr VisitType_argument_list(P::Type_argument_listContext* context) override;
  NodePtr VisitStatement_list(P::Statement_listContext* context) override;
  NodePtr VisitBlock(P::BlockContext* context) override;
  NodePtr VisitDeclarationStatement(P::DeclarationStatementContext* context) override;
  NodePtr VisitLocal_variable_declaration(P::Local_variable_declarationContext* context) override;
  NodePtr VisitFunctionDeclarationStatement(P::FunctionDeclarationStatementContext* context) override;
  NodePtr VisitExpressionStatement(P::ExpressionStatementContext* context) override;
  NodePtr VisitIfStatement(P::IfStatementContext* context) override;
  NodePtr VisitSwitchStatement(P::SwitchStatementContext* context) override;
  NodePtr VisitWhileStatement(P::WhileStatementContext* context) override;
  NodePtr VisitDoStatement(P::DoStatementContext* context) override;
  NodePtr VisitForStatement(P::ForStatementContext* context) override;
  NodePtr VisitFor_initializer(P::For_initializerContext* context) override;
  NodePtr VisitFor_iterator(P::For_iteratorContext* context) override;
  NodePtr VisitForeachStatement(P::ForeachStatementContext* context) override;
  NodePtr VisitBreakStatement(P::BreakStatementContext* context) override;
  NodePtr VisitContinueStatement(P::ContinueStatementContext* context) override;
  NodePtr VisitReturnStatement(P::ReturnStatementContext* context) override;
  NodePtr VisitUsingClassDirective(P::UsingClassDirectiveContext* context) override;

 private:
  NodePtr ChildNode(antlr4::ParserRuleContext* context, size_t index);
  NodeList ExpressionsOf(NodePtr node);
  NodeList ListOfChildren(antlr4::ParserRuleContext* context, size_t first, size_t step, size_t end);
  NodeList RuleChildNodes(antlr4::ParserRuleContext* context);
  const Type* RequireType(antlr4::ParserRuleContext* context, size_t index);
  // Each declaration: type, name, optionally "=" and a default value.
  std::vector<FunctionParam> Parameters(const std::vector<antlr4::ParserRuleContext*>& declarations);
  NodePtr CommaList(antlr4::ParserRuleContext* context);
};

}  // namespace ZibScript
