// The grammar's visitor interface: one Visit operation per parse-tree context
// class with an Accept of its own, returning T.
#pragma once

#include <memory>
#include <utility>

#include "script/grammar/CSharpGrammar.h"
#include "script/grammar/GrammarStems.h"

namespace csharp_grammar {

template <class T>
class ICSharpParserVisitor : public CSharpParserVisitor {
public:
#define ZIBSCRIPT_VISIT_DECL(S) virtual T Visit##S(CSharpParser::S##Context* context) = 0;
  ZIBSCRIPT_STEMS(ZIBSCRIPT_VISIT_DECL)
#undef ZIBSCRIPT_VISIT_DECL

  // The generated contexts dispatch to these; they hand over to the typed operations.
#define ZIBSCRIPT_VISIT_GLUE(S) \
  antlrcpp::Any visit##S(CSharpParser::S##Context* context) final { return Box(Visit##S(context)); }
  ZIBSCRIPT_STEMS(ZIBSCRIPT_VISIT_GLUE)
#undef ZIBSCRIPT_VISIT_GLUE

#define ZIBSCRIPT_VISIT_ORPHAN(S) \
  antlrcpp::Any visit##S(CSharpParser::S##Context* context) final { return visitChildren(context); }
  ZIBSCRIPT_ORPHAN_STEMS(ZIBSCRIPT_VISIT_ORPHAN)
#undef ZIBSCRIPT_VISIT_ORPHAN

protected:
  // Results travel through the run time as a shared box, so T only needs to be movable.
  static antlrcpp::Any Box(T value) { return std::make_shared<T>(std::move(value)); }
  static T Unbox(antlrcpp::Any&& any) {
    if (any.isNull()) {
      return T{};
    }
    return std::move(*any.as<std::shared_ptr<T>>());
  }
};

}  // namespace csharp_grammar
