// The empty default listener: every operation does nothing.
#pragma once

#include "script/grammar/ICSharpParserListener.h"

namespace csharp_grammar {

// Gives each Enter and Exit operation an empty body, so a subclass overrides just those it needs,
// and passes the run time's lower-case callbacks on to capitalised virtual hooks.
class CSharpParserBaseListener : public ICSharpParserListener {
public:
#define ZIBSCRIPT_LISTEN_DEFAULT(S) \
  void Enter##S(CSharpParser::S##Context* /*context*/) override {} \
  void Exit##S(CSharpParser::S##Context* /*context*/) override {}
  // Because of override, a stem without a matching operation in the interface fails to compile.
  ZIBSCRIPT_STEMS(ZIBSCRIPT_LISTEN_DEFAULT)
#undef ZIBSCRIPT_LISTEN_DEFAULT

  virtual void EnterEveryRule(antlr4::ParserRuleContext* /*context*/) {}
  virtual void ExitEveryRule(antlr4::ParserRuleContext* /*context*/) {}
  virtual void VisitTerminal(antlr4::tree::TerminalNode* /*node*/) {}
  virtual void VisitErrorNode(antlr4::tree::ErrorNode* /*node*/) {}

  // Overriding one of these in a subclass bypasses its capitalised hook unless the override
  // forwards the call.
  void enterEveryRule(antlr4::ParserRuleContext* context) override { EnterEveryRule(context); }
  void exitEveryRule(antlr4::ParserRuleContext* context) override { ExitEveryRule(context); }
  void visitTerminal(antlr4::tree::TerminalNode* node) override { VisitTerminal(node); }
  void visitErrorNode(antlr4::tree::ErrorNode* node) override { VisitErrorNode(node); }
};

}  // namespace csharp_grammar
