// Text to parse tree for ZibScript. Bad script text never throws: it comes
// back as syntax errors (and, when the text cannot even be read, as a failed
// result without a tree).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "script/grammar/ParseResult.h"

namespace ZibScript {

struct LexedToken {
  size_t type = 0;
  size_t channel = 0;
  std::string text;
  size_t line = 0;
  size_t column = 0;
};

// Parses text from the given entry rule. Tokens after the point where the
// entry rule cannot go on are ignored without a syntax error (characters the
// lexer cannot read are reported wherever they stand). Text nested deeper
// than the parser can safely follow (over 100 open brackets, prefix operators
// and casts together, or a few thousand open rules) fails without a tree.
ParseResult Parse(std::string_view text, EntryRule rule);

// Every token of every channel, up to and including EOF. Lexer errors go to
// errors when given.
std::vector<LexedToken> Tokenize(std::string_view text,
                                 std::vector<ParseResult::SyntaxError>* errors = nullptr);

// The parser's rule names (index = rule index) and its token vocabulary.
const std::vector<std::string>& RuleNames();
const antlr4::dfa::Vocabulary& ParserVocabulary();

// LISP-style text of a tree: "(rule child ...)", rules named by the parser's
// rule-name table, tokens by their text, error nodes as "<error TEXT>". With
// compact set, a rule with exactly one child is shown as that child alone,
// which keeps long precedence chains readable.
std::string TreeToString(antlr4::tree::ParseTree* tree, bool compact = false);

// Offset of the first byte that is not well-formed UTF-8, or npos.
size_t FindInvalidUtf8(std::string_view text);

}  // namespace ZibScript
