// The default visitor: every Visit operation visits the children in order and
// returns the last child's result (tokens and empty contexts yield T{}).
#pragma once

#include <stdexcept>

#include "script/grammar/ICSharpParserVisitor.h"

namespace csharp_grammar {

template <class T>
class CSharpParserBaseVisitor : public ICSharpParserVisitor<T> {
public:
  virtual T Visit(antlr4::tree::ParseTree* tree) {
    if (tree == nullptr) {
      throw std::invalid_argument("Cannot visit a missing parse-tree node");
    }
    return this->Unbox(tree->accept(this));
  }

  virtual T VisitChildren(antlr4::tree::ParseTree* node) {
    T result = DefaultResult();
    for (antlr4::tree::ParseTree* child : node->children) {
      if (!ShouldVisitNextChild(node, result)) {
        break;
      }
      result = AggregateResult(std::move(result), Visit(child));
    }
    return result;
  }

  virtual T VisitTerminal(antlr4::tree::TerminalNode* /*node*/) { return DefaultResult(); }
  virtual T VisitErrorNode(antlr4::tree::ErrorNode* /*node*/) { return DefaultResult(); }
  virtual T DefaultResult() { return T{}; }
  virtual T AggregateResult(T /*aggregate*/, T nextResult) { return nextResult; }
  virtual bool ShouldVisitNextChild(antlr4::tree::ParseTree* /*node*/, const T& /*currentResult*/) { return true; }

#define ZIBSCRIPT_VISIT_DEFAULT(S) \
  T Visit##S(CSharpParser::S##Context* context) override { return VisitChildren(context); }
  ZIBSCRIPT_STEMS(ZIBSCRIPT_VISIT_DEFAULT)
#undef ZIBSCRIPT_VISIT_DEFAULT

  // No context dispatches here (each alternative has its own operation); the
  // syntax-tree builder calls it directly.
  virtual T VisitPrimary_expression_start(CSharpParser::Primary_expression_startContext* context) {
    return VisitChildren(context);
  }

  // The run time's untyped entry points, routed to the typed ones above.
  antlrcpp::Any visit(antlr4::tree::ParseTree* tree) override { return this->Box(Visit(tree)); }
  antlrcpp::Any visitChildren(antlr4::tree::ParseTree* node) override { return this->Box(VisitChildren(node)); }
  antlrcpp::Any visitTerminal(antlr4::tree::TerminalNode* node) override { return this->Box(VisitTerminal(node)); }
  antlrcpp::Any visitErrorNode(antlr4::tree::ErrorNode* node) override { return this->Box(VisitErrorNode(node)); }
};

}  // namespace csharp_grammar
