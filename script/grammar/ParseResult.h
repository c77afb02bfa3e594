// One parse of a ZibScript text: the parse tree together with the character
// stream, lexer, token stream and parser that own it, and the syntax errors.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "script/grammar/CSharpGrammar.h"
#include "script/grammar/EntryRule.h"

namespace ZibScript {

class ParseResult;
ParseResult Parse(std::string_view text, EntryRule rule);

class ParseResult {
public:
  struct SyntaxError {
    size_t line = 0;    // 1-based
    size_t column = 0;  // 0-based, in code points
    std::string message;
  };

  // The context of the entry rule; null only when the text could not be read
  // at all (then `failed` is set and `errors` says why).
  antlr4::ParserRuleContext* tree = nullptr;
  // Everything the lexer and the parser reported, in the order reported.
  std::vector<SyntaxError> errors;
  // The run time itself gave up (invalid UTF-8, an internal failure): no tree.
  bool failed = false;

  ParseResult();
  ParseResult(ParseResult&&) noexcept;
  ParseResult& operator=(ParseResult&&) noexcept;
  ~ParseResult();

  csharp_grammar::CSharpParser* Parser() const { return _parser.get(); }
  antlr4::CommonTokenStream* Tokens() const { return _tokens.get(); }

  // Error nodes of the tree (skipped or conjured tokens), depth first in child order.
  std::vector<antlr4::tree::ErrorNode*> ErrorNodes() const;
  // The tree as a LISP-style text (see TreeToString).
  std::string TreeText(bool compact = false) const;

private:
  friend ParseResult Parse(std::string_view text, EntryRule rule);

  // Declared in dependency order: each one is destroyed before what it reads.
  std::unique_ptr<antlr4::ANTLRErrorListener> _listener;
  std::unique_ptr<antlr4::ANTLRInputStream> _input;
  std::unique_ptr<csharp_grammar::CSharpLexer> _lexer;
  std::unique_ptr<antlr4::CommonTokenStream> _tokens;
  std::unique_ptr<csharp_grammar::CSharpParser> _parser;
};

}  // namespace ZibScript
