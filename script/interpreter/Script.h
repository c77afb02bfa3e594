#pragma once
// A piece of ZibScript source compiled once into a syntax tree and run any number of times,
// in any context. The script keeps no run state of its own: variables and flags live in the
// context's frames.

#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace antlr4 {
class ParserRuleContext;
}

namespace ZibScript {

class ASTNode;
class ScriptContext;

class Script {
 public:
  enum CompileOptions : int {
    Default = 0,
    DebugCompile = 1,  // log the parse tree after parsing
    Verbose = 2,       // with DebugCompile: also print rules with a single child
    LastMinute = 4,    // compile on the first run, not at creation
    Expression = 8,    // one expression (wins over Assignment)
    Assignment = 16,   // one assignment (configuration patch lines)
  };

  // Compiles at once unless LastMinute is set, so a compilation error reaches the creator.
  explicit Script(std::string sourceCode, int options = Default);

  // Nothing once compiled or blank. Throws ScriptError "Failed Parsing script" or
  // "Failed Building Script AST" with the cause; the source then stays for the next try.
  void Compile();
  // Compiles if needed and evaluates the tree in the context's root frame (the global
  // context for null). Errors of the run go to the caller.
  void Run(ScriptContext* context = nullptr);

  // Writes the parse tree below `rule`, one line per rule and token.
  void DumpAST(antlr4::ParserRuleContext* rule, std::ostream& writer, int indent) const;

  int Options() const { return _options; }
  bool IsCompiled() const { return _rootNode != nullptr; }
  // Null until compiled and for a blank source. Shared: function values made by the
  // script keep the tree alive after the script is gone.
  const std::shared_ptr<ASTNode>& RootNode() const { return _rootNode; }
  const std::optional<std::string>& SourceCode() const { return _sourceCode; }

 private:
  void CompileNow();

  std::optional<std::string> _sourceCode;
  int _options;
  std::shared_ptr<ASTNode> _rootNode;
};

}  // namespace ZibScript
