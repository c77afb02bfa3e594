// The grammar's listener interface: an Enter and an Exit operation per
// parse-tree context class with an Accept of its own.
#pragma once

#include "script/grammar/CSharpGrammar.h"
#include "script/grammar/GrammarStems.h"

namespace csharp_grammar {

class ICSharpParserListener : public CSharpParserListener {
public:
#define ZIBSCRIPT_LISTEN_DECL(S) \
  virtual void Enter##S(CSharpParser::S##Context* context) = 0; \
  virtual void Exit##S(CSharpParser::S##Context* context) = 0;
  ZIBSCRIPT_STEMS(ZIBSCRIPT_LISTEN_DECL)
#undef ZIBSCRIPT_LISTEN_DECL

#define ZIBSCRIPT_LISTEN_GLUE(S) \
  void enter##S(CSharpParser::S##Context* context) final { Enter##S(context); } \
  void exit##S(CSharpParser::S##Context* context) final { Exit##S(context); }
  ZIBSCRIPT_STEMS(ZIBSCRIPT_LISTEN_GLUE)
#undef ZIBSCRIPT_LISTEN_GLUE

#define ZIBSCRIPT_LISTEN_ORPHAN(S) \
  void enter##S(CSharpParser::S##Context* /*context*/) final {} \
  void exit##S(CSharpParser::S##Context* /*context*/) final {}
  ZIBSCRIPT_ORPHAN_STEMS(ZIBSCRIPT_LISTEN_ORPHAN)
#undef ZIBSCRIPT_LISTEN_ORPHAN
};

}  // namespace csharp_grammar
