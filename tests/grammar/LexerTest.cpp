/*
 * Runs the script lexer over short texts and compares the tokens, written out as one line, with an
 * expected line. Lexed does the conversion: it calls Tokenize, leaves out white space and the end
 * token, and can hand back the number of errors. The two table tests go through it, first with
 * texts that lex without errors, then with texts of which a part is dropped. The other tests look
 * at what such a line cannot show: positions, the end token and text that is not valid UTF-8.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/grammar/Frontend.h"

namespace {

using ZibScript::Tokenize;

// Turns each newline into a backslash and an n, so that a token holding a line break still fits
// the one-line form. Other characters pass unchanged, so a backslash already in the text is not
// doubled.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return out;
}

// Tokens of every channel except plain white space, as NAME:text, with @channel
// when not the default one.
std::string Lexed(const std::string& text, size_t* errorCount = nullptr) {
  // Collected even when the caller passes no errorCount; the count is copied out at the end.
  std::vector<ZibScript::ParseResult::SyntaxError> errors;
  std::string out;
  for (const auto& token : Tokenize(text, &errors)) {
    // The end token is present even for empty text, so without this skip the row with an empty
    // text could not expect an empty line.
    if (token.type == csharp_grammar::CSharpLexer::WHITESPACES || token.type == antlr4::Token::EOF) {
      continue;
    }
    if (!out.empty()) {
      out += ' ';
    }
    out += ZibScript::ParserVocabulary().getSymbolicName(token.type) + ":" + Escaped(token.text);
    // Channel 0 is the default one. Comments show up as @2 and most directive tokens as @3, while
    // the '#' itself stays unmarked.
    if (token.channel != 0) {
      out += "@" + std::to_string(token.channel);
    }
  }
  if (errorCount != nullptr) {
    *errorCount = errors.size();
  }
  return out;
}

// One row: the source text and the complete line that Lexed must return for it, channel marks
// included.
struct LexCase {
  const char* text;
  const char* tokens;
};

TEST(Lexer, TokenTypesAndChannels) {
  // Some rows turn on how far a token can reach. "0x" has no hex digit, so it falls back to the
  // number 0 and the name x. "1.ToString" is one token, but "1.5.ToString" is split after the
  // fraction. "1.5#3" is one literal, whereas in ".5#3" the '#' stands alone and opens a
  // directive, which moves everything up to and including the newline off the default channel.
  const LexCase cases[] = {
      // Keywords win over identifiers of the same length; other words are names.
      {"if ifx If @if function", "IF:if IDENTIFIER:ifx IDENTIFIER:If IDENTIFIER:@if FUNCTION:function"},
      {"class this goto base var", "IDENTIFIER:class IDENTIFIER:this IDENTIFIER:goto IDENTIFIER:base VAR:var"},
      // '/' continues a name but never starts one.
      {"a/b x/2 $result/1 @ui/panel", "IDENTIFIER:a/b IDENTIFIER:x/2 IDENTIFIER:$result/1 IDENTIFIER:@ui/panel"},
      {"a / b", "IDENTIFIER:a DIV:/ IDENTIFIER:b"},
      {"a /b", "IDENTIFIER:a DIV:/ IDENTIFIER:b"},
      {"a/ b", "IDENTIFIER:a/ IDENTIFIER:b"},
      {"a/=b", "IDENTIFIER:a/ ASSIGNMENT:= IDENTIFIER:b"},
      {"10/x", "INTEGER_LITERAL:10 DIV:/ IDENTIFIER:x"},
      {"(a)/2", "OPEN_PARENS:( IDENTIFIER:a CLOSE_PARENS:) DIV:/ INTEGER_LITERAL:2"},
      {"a//x", "IDENTIFIER:a//x"},
      {"a //x", "IDENTIFIER:a SINGLE_LINE_COMMENT://x@2"},
      {"a/*c*/", "IDENTIFIER:a/ STAR:* IDENTIFIER:c STAR:* DIV:/"},
      // Letters, connectors and escapes beyond ASCII; U+00A0 is white space.
      {"\u00E9t\u00E9\u00A0a\u203Fb x\\u0041y", "IDENTIFIER:\u00E9t\u00E9 IDENTIFIER:a\u203Fb IDENTIFIER:x\\u0041y"},
      // '$' and '@' only start names.
      {"a$b a@b @@x", "IDENTIFIER:a IDENTIFIER:$b IDENTIFIER:a IDENTIFIER:@b IDENTIFIER:@@x"},
      // Numbers.
      {"1.ToString 5L.x/y", "LITERAL_ACCESS:1.ToString LITERAL_ACCESS:5L.x/y"},
      {"1.5 1.5.ToString", "REAL_LITERAL:1.5 REAL_LITERAL:1.5 DOT:. IDENTIFIER:ToString"},
      {"1.e5 1.f", "LITERAL_ACCESS:1.e5 LITERAL_ACCESS:1.f"},
      {"5.", "INTEGER_LITERAL:5 DOT:."},
      {".5 5f 5e3 5m 1.5E+3d",
       "REAL_LITERAL:.5 REAL_LITERAL:5f REAL_LITERAL:5e3 REAL_LITERAL:5m REAL_LITERAL:1.5E+3d"},
      {"5u 5UL 5lu", "INTEGER_LITERAL:5u INTEGER_LITERAL:5UL INTEGER_LITERAL:5lu"},
      {"0x1F 0x", "HEX_INTEGER_LITERAL:0x1F INTEGER_LITERAL:0 IDENTIFIER:x"},
      {"1.5#3", "HUGENUMBER_LITERAL:1.5#3"},
      {".5#3 x\ny", "REAL_LITERAL:.5 SHARP:# DIGITS:3@3 DIRECTIVE_WHITESPACES: @1 CONDITIONAL_SYMBOL:x@3 "
                    "DIRECTIVE_NEW_LINE:\\n@3 IDENTIFIER:y"},
      // Characters and strings.
      {R"('\x41' '\u0041' '\'')", R"(CHARACTER_LITERAL:'\x41' CHARACTER_LITERAL:'\u0041' CHARACTER_LITERAL:'\'')"},
      {R"("a\tb\x41\u0041")", R"(REGULAR_STRING:"a\tb\x41\u0041")"},
      {R"(@"a""b")", R"(VERBATIUM_STRING:@"a""b")"},
      {"@\"a\nb\"", "VERBATIUM_STRING:@\"a\\nb\""},
      // Comments.
      {"/**/", "DELIMITED_COMMENT:/**/@2"},
      {"/***/", "DELIMITED_DOC_COMMENT:/***/@2"},
      {"/* a */ b */", "DELIMITED_COMMENT:/* a */@2 IDENTIFIER:b STAR:* DIV:/"},
      {"/**/ a /***/ /** b */", "DELIMITED_COMMENT:/**/@2 IDENTIFIER:a DELIMITED_DOC_COMMENT:/***/@2 "
                                "DELIMITED_DOC_COMMENT:/** b */@2"},
      {"/**x*/ /****/ /***y **/", "DELIMITED_DOC_COMMENT:/**x*/@2 DELIMITED_DOC_COMMENT:/****/@2 "
                                  "DELIMITED_DOC_COMMENT:/***y **/@2"},
      {"///x\ny", "SINGLE_LINE_DOC_COMMENT:///x@2 IDENTIFIER:y"},
      {"/* open", "DIV:/ STAR:* IDENTIFIER:open"},
      // The three characters of a byte-order mark read as Latin-1.
      {"\u00EF\u00BB\u00BF x", "BYTE_ORDER_MARK:\u00EF\u00BB\u00BF IDENTIFIER:x"},
      {"\u00EF\u00BB\u00BFa", "IDENTIFIER:\u00EF\u00BB\u00BFa"},
      // Directives: the rest of the line leaves the default channel.
      {"# if true\nx", "SHARP:# DIRECTIVE_WHITESPACES: @1 IF:if@3 DIRECTIVE_WHITESPACES: @1 TRUE:true@3 "
                       "DIRECTIVE_NEW_LINE:\\n@3 IDENTIFIER:x"},
      {"#truex", "SHARP:# CONDITIONAL_SYMBOL:truex@3"},
      {"#define A // c", "SHARP:# DEFINE:define@3 DIRECTIVE_WHITESPACES: @1 CONDITIONAL_SYMBOL:A@3 "
                        "DIRECTIVE_WHITESPACES: @1 SINGLE_LINE_COMMENT:// c@2"},
      {"#region two words\nx", "SHARP:# REGION:region @3 TEXT:two words@3 DIRECTIVE_NEW_LINE:\\n@3 IDENTIFIER:x"},
      {"#if (A == \"s\")", "SHARP:# IF:if@3 DIRECTIVE_WHITESPACES: @1 OPEN_PARENS:(@3 CONDITIONAL_SYMBOL:A@3 "
                           "DIRECTIVE_WHITESPACES: @1 OP_EQ:==@3 DIRECTIVE_WHITESPACES: @1 STRING:\"s\"@3 "
                           "CLOSE_PARENS:)@3"},
      // No '>>', '>>=' or '=>' tokens: the parser joins them.
      {">> >>= =>", "GT:> GT:> GT:> OP_GE:>= ASSIGNMENT:= GT:>"},
      {"a?[0] ?? b", "IDENTIFIER:a INTERR:? OPEN_BRACKET:[ INTEGER_LITERAL:0 CLOSE_BRACKET:] OP_COALESCING:?? "
                     "IDENTIFIER:b"},
      {"<<= << <= -> ::", "OP_LEFT_SHIFT_ASSIGNMENT:<<= OP_LEFT_SHIFT:<< OP_LE:<= OP_PTR:-> DOUBLE_COLON:::"},
      {"", ""},
  };
  for (const auto& c : cases) {
    size_t errors = 0;
    EXPECT_EQ(Lexed(c.text, &errors), c.tokens) << "text: " << c.text;
    EXPECT_EQ(errors, 0u) << "text: " << c.text;
  }
}

// Lexing goes on after text that fits no token. The rows pin both what survives and how many
// errors are reported, since one bad string can cost two: one where it breaks off, and one for its
// closing quote, which then opens a new string that never ends.
TEST(Lexer, UnmatchedTextIsDroppedAndReported) {
  const struct {
    const char* text;
    const char* tokens;
    size_t errors;
  } cases[] = {
      // Unknown escape: the string up to the 'q' goes, 'b' is a name, the
      // closing quote opens a string that the end cuts off.
      {R"("a\qb")", "IDENTIFIER:b", 2},
      // A regular string may not span lines.
      {"\"a\nb\"", "IDENTIFIER:b", 2},
      {"a \uFEFF b", "IDENTIFIER:a IDENTIFIER:b", 1},
      {"a\u2007b", "IDENTIFIER:a IDENTIFIER:b", 1},  // not white space, not a letter
      {"x = `;", "IDENTIFIER:x ASSIGNMENT:= SEMICOLON:;", 1},
  };
  for (const auto& c : cases) {
    size_t errors = 0;
    EXPECT_EQ(Lexed(c.text, &errors), c.tokens) << "text: " << c.text;
    EXPECT_EQ(errors, c.errors) << "text: " << c.text;
  }
}

TEST(Lexer, PositionsAndEof) {
  const auto tokens = Tokenize("a\n  bc");
  ASSERT_EQ(tokens.size(), 4u);
  EXPECT_EQ(tokens[2].text, "bc");
  EXPECT_EQ(tokens[2].line, 2u);
  EXPECT_EQ(tokens[2].column, 2u);
  EXPECT_EQ(tokens[3].type, antlr4::Token::EOF);
  // Empty text still yields the end token.
  EXPECT_EQ(Tokenize("").size(), 1u);
}

TEST(Lexer, InvalidUtf8IsAnErrorNotACrash) {
  std::vector<ZibScript::ParseResult::SyntaxError> errors;
  const auto tokens = Tokenize("a\nb \xFF", &errors);
  EXPECT_TRUE(tokens.empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].line, 2u);
  EXPECT_EQ(errors[0].column, 2u);
}

// The result is the offset where the bad sequence starts, not the byte that breaks it: in
// "\xE2\x82z" the z at offset 2 is at fault, but the answer is 0. Well-formed text gives npos.
TEST(Lexer, FindInvalidUtf8) {
  const struct {
    std::string text;
    size_t offset;
  } cases[] = {
      {"plain", std::string::npos},
      {"\u00E9\u20AC\U0001F600", std::string::npos},
      {"ab\x80", 2},                 // stray continuation byte
      {"a\xC3", 1},                  // cut short
      {"\xC0\xAF", 0},               // overlong
      {"x\xED\xA0\x80", 1},          // surrogate
      {"\xF4\x90\x80\x80", 0},       // past U+10FFFF
      {"\xE2\x82z", 0},              // bad continuation
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ZibScript::FindInvalidUtf8(c.text), c.offset) << c.text;
  }
}

}  // namespace
