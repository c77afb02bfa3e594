#pragma once
// Turns a parse tree into the tree of executable nodes. Names in type positions are
// resolved to run-time types here, `using` directives applied at once and literals parsed;
// every other name is left to evaluation. Failures throw; a build keeps no state.

#include <memory>
#include <string>
#include <vector>

#include "script/grammar/CSharpGrammar.h"
#include "script/grammar/CSharpParserBaseVisitor.h"
#include "script/interpreter/ASTNode.h"

namespace ZibScript {

class Type;

using ASTNodePtr = std::shared_ptr<ASTNode>;

class BuildAstVisitor : public csharp_grammar::CSharpParserBaseVisitor<ASTNodePtr> {
 public:
  BuildAstVisitor() = default;
};

}  // namespace ZibScript
