/*
 * Turns source text into a resolved syntax tree and evaluates it in a context's root frame.
 * Compile moves onto the script stack and CompileNow parses, builds, resolves and then drops the
 * source. Run compiles first when needed, so a LastMinute script goes through the same steps on
 * its first run.
 */
#include "script/interpreter/Script.h"

#include <exception>
#include <sstream>

#include "engine/Log.h"
#include "script/grammar/Frontend.h"
#include "script/interpreter/ASTNode.h"
#include "script/interpreter/ScopeResolver.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/builder/BuildAstVisitor.h"

namespace ZibScript {

namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

EntryRule EntryRuleFor(int options) {
  if (options & Script::Expression) return EntryRule::Expression;
  if (options & Script::Assignment) return EntryRule::Assignment;
  return EntryRule::StatementList;
}

}  // namespace

Script::Script(std::string sourceCode, int options) : _sourceCode(std::move(sourceCode)), _options(options) {
  if (!(_options & LastMinute)) Compile();
}

void Script::Compile() {
  // Both states mean there is nothing to do: a tree exists, or the source was dropped after a
  // blank text.
  if (_rootNode || !_sourceCode) return;
  // On the script stack: the parse and the build follow the text's nesting.
  ScriptRun::Run([this] { CompileNow(); });
}

void Script::CompileNow() {
  if (IsBlank(*_sourceCode)) {
    _sourceCode.reset();
    return;
  }

  ParseResult parsed;
  try {
    parsed = Parse(*_sourceCode, EntryRuleFor(_options));
    if (parsed.failed || !parsed.tree) {
      std::string why = parsed.errors.empty() ? "the text could not be read" : parsed.errors.front().message;
      throw ScriptError(why);
    }
    // Error nodes in a tree that was still produced are only logged; compilation goes on with that
    // tree.
    for (antlr4::tree::ErrorNode* node : parsed.ErrorNodes()) {
      antlr4::Token* token = node->getSymbol();
      engine::Log::Warning("Script Syntex error line " + std::to_string(token ? token->getLine() : 0) + " " +
                           node->getText());
    }
  } catch (...) {
    throw ScriptError("Failed Parsing script", std::current_exception());
  }

  if (_options & DebugCompile) {
    std::ostringstream dump;
    DumpAST(parsed.tree, dump, 0);
    engine::Log::Info(dump.str());
  }

  try {
    BuildAstVisitor builder;
    NodePtr root = builder.Visit(parsed.tree);
    if (root) ScopeResolver::Resolve(*root);
    // Stored only after the slots are resolved, so an exception on the way leaves the script
    // uncompiled with its source in place for another attempt.
    _rootNode = std::move(root);
  } catch (...) {
    throw ScriptError("Failed Building Script AST", std::current_exception());
  }
  _sourceCode.reset();
}

void Script::Run(ScriptContext* context) {
  ScriptContext& target = context ? *context : ScriptContext::GlobalContext();
  ScriptRun::Run([&] {
    Compile();
    if (!_rootNode) return;
    // The tree is held for the run even if the script itself goes away meanwhile.
    std::shared_ptr<ASTNode> root = _rootNode;
    root->Evaluate(target.RootFrame());
    // Flags raised by the script live in the context, so they are cleared here before the next
    // script uses the same frame.
    target.ResetFlowControl();
    ScriptContext::CleanupReferences();
  });
}

void Script::DumpAST(antlr4::ParserRuleContext* rule, std::ostream& writer, int indent) const {
  if (!rule) return;
  const std::vector<std::string>& names = RuleNames();
  size_t index = rule->getRuleIndex();
  const std::string name = index < names.size() ? names[index] : "?";
  size_t n = rule->children.size();
  if (n > 1 || (_options & Verbose)) writer << std::string(static_cast<size_t>(indent), ' ') << name << '\n';
  if (n == 0) return;
  // A rule with one child adds no indentation, so a chain of such rules collapses into the column
  // of its first. A rule with two children at column 0 puts both at column 4.
  int childIndent = n < 2 ? indent : indent + 4;
  for (antlr4::tree::ParseTree* child : rule->children) {
    if (auto* childRule = dynamic_cast<antlr4::ParserRuleContext*>(child)) {
      DumpAST(childRule, writer, childIndent);
    } else {
      writer << std::string(static_cast<size_t>(childIndent), ' ') << child->getText() << '\n';
    }
  }
}

}  // namespace ZibScript
