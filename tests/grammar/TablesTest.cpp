/*
 * Pins the numbers behind the grammar's rules, token types, lexer modes and lexer rules. The two
 * tables list the expected names in index order, so a name's position is the number under test.
 * The tests compare them with what RuleNames and ParserVocabulary return, then sample the literal
 * spellings. Lexer rules are numbered apart from token types and get their own test. Inserting or
 * moving a rule or token in the grammar shifts the entries after it, and a table must then change
 * in the same place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/grammar/Frontend.h"

// The generated numbering is what tree dumps, the syntax-tree builder and
// saved token types rely on: these tables pin it.
namespace {

// The position is the rule index, counted from 0: "namespace_or_type_name" is 0,
// "primary_expression_start" is 29, "statement" is 48 and "simple_embedded_statement" is 50. The
// visitor tests use the last three as bare numbers, so a shift here has to be carried over there.
const std::vector<std::string> RULES = {
    "namespace_or_type_name", "type_", "base_type", "simple_type", "numeric_type", "integral_type",
    "floating_point_type", "class_type", "type_argument_list", "argument_list", "argument", "expression",
    "non_assignment_expression", "assignment", "assignment_operator", "conditional_expression",
    "null_coalescing_expression", "conditional_or_expression", "conditional_and_expression",
    "inclusive_or_expression", "exclusive_or_expression", "and_expression", "equality_expression",
    "relational_expression", "shift_expression", "additive_expression", "multiplicative_expression",
    "unary_expression", "primary_expression", "primary_expression_start", "member_access",
    "bracket_expression", "predefined_type", "expression_list", "object_or_collection_initializer",
    "initializer_value", "collection_initializer", "element_initializer", "member_declarator_list",
    "member_declarator", "unbound_type_name", "generic_dimension_specifier", "isType", "lambda_expression",
    "anonymous_function_signature", "explicit_anonymous_function_parameter_list",
    "explicit_anonymous_function_parameter", "anonymous_function_body", "statement", "embedded_statement",
    "simple_embedded_statement", "block", "local_variable_declaration", "local_variable_type",
    "local_variable_declarator", "local_variable_initializer", "if_body", "switch_section", "switch_label",
    "statement_list", "for_initializer", "for_iterator", "qualified_identifier", "type_parameter_list",
    "class_base", "interface_type_list", "variable_initializer", "return_type", "member_name", "method_body",
    "formal_parameter_list", "fixed_parameters", "fixed_parameter", "parameter_array", "array_type",
    "rank_specifier", "array_initializer", "right_arrow", "right_shift", "right_shift_assignment", "literal",
    "boolean_literal", "string_literal", "keyword", "method_declaration", "method_member_name",
    "arg_declaration", "method_invocation", "object_creation_expression", "identifier"};

// The position is the token type. Types start at 1, so the first entry only fills slot 0 and keeps
// the others aligned: "SHARP" sits at 7, "NULL" at 33 and "YIELD", the last, at 192.
const std::vector<std::string> TOKENS = {
    "", "BYTE_ORDER_MARK", "SINGLE_LINE_DOC_COMMENT", "DELIMITED_DOC_COMMENT", "SINGLE_LINE_COMMENT",
    "DELIMITED_COMMENT", "WHITESPACES", "SHARP", "ARGLIST", "AS", "BOOL", "BREAK", "BY", "BYTE", "CASE",
    "CHAR", "CONTINUE", "DECIMAL", "DEFAULT", "DO", "DOUBLE", "ELSE", "FALSE", "FIXED", "FLOAT", "FOR",
    "FOREACH", "IF", "IN", "INT", "IS", "LONG", "NEW", "NULL", "OBJECT", "OUT", "REF", "RETURN", "SBYTE",
    "SELECT", "SHORT", "STRING", "SWITCH", "TRUE", "TYPEOF", "UINT", "ULONG", "USHORT", "USING", "VAR",
    "FUNCTION", "VOID", "WHEN", "WHERE", "WHILE", "IDENTIFIER", "LITERAL_ACCESS", "INTEGER_LITERAL",
    "HEX_INTEGER_LITERAL", "REAL_LITERAL", "HUGENUMBER_LITERAL", "CHARACTER_LITERAL", "REGULAR_STRING",
    "VERBATIUM_STRING", "OPEN_BRACE", "CLOSE_BRACE", "OPEN_BRACKET", "CLOSE_BRACKET", "OPEN_PARENS",
    "CLOSE_PARENS", "DOT", "COMMA", "COLON", "SEMICOLON", "PLUS", "MINUS", "STAR", "DIV", "PERCENT", "AMP",
    "BITWISE_OR", "CARET", "BANG", "TILDE", "ASSIGNMENT", "LT", "GT", "INTERR", "DOUBLE_COLON",
    "OP_COALESCING", "OP_INC", "OP_DEC", "OP_AND", "OP_OR", "OP_PTR", "OP_EQ", "OP_NE", "OP_LE", "OP_GE",
    "OP_ADD_ASSIGNMENT", "OP_SUB_ASSIGNMENT", "OP_MULT_ASSIGNMENT", "OP_DIV_ASSIGNMENT", "OP_MOD_ASSIGNMENT",
    "OP_AND_ASSIGNMENT", "OP_OR_ASSIGNMENT", "OP_XOR_ASSIGNMENT", "OP_LEFT_SHIFT", "OP_LEFT_SHIFT_ASSIGNMENT",
    "DOUBLE_CURLY_INSIDE", "OPEN_BRACE_INSIDE", "REGULAR_CHAR_INSIDE", "VERBATIUM_DOUBLE_QUOTE_INSIDE",
    "DOUBLE_QUOTE_INSIDE", "REGULAR_STRING_INSIDE", "VERBATIUM_INSIDE_STRING", "CLOSE_BRACE_INSIDE",
    "FORMAT_STRING", "DIRECTIVE_WHITESPACES", "DIGITS", "DEFINE", "UNDEF", "ELIF", "ENDIF", "LINE", "ERROR",
    "WARNING", "REGION", "ENDREGION", "PRAGMA", "DIRECTIVE_HIDDEN", "CONDITIONAL_SYMBOL",
    "DIRECTIVE_NEW_LINE", "TEXT", "DOUBLE_CURLY_CLOSE_INSIDE", "DYNAMIC", "BASE", "SIZEOF", "ASYNC", "GOTO",
    "PARAMS", "ABSTRACT", "CATCH", "CHECKED", "CLASS", "CONST", "DELEGATE", "ENUM", "EVENT", "EXPLICIT",
    "EXTERN", "FINALLY", "IMPLICIT", "INTERFACE", "INTERNAL", "LOCK", "NAMESPACE", "OPERATOR", "OVERRIDE",
    "PRIVATE", "PROTECTED", "PUBLIC", "READONLY", "SEALED", "STACKALLOC", "STATIC", "STRUCT", "THIS", "THROW",
    "TRY", "UNCHECKED", "UNSAFE", "VIRTUAL", "VOLATILE", "ADD", "ALIAS", "ASCENDING", "AWAIT", "DESCENDING",
    "EQUALS", "FROM", "GET", "GROUP", "INTO", "JOIN", "LET", "NAMEOF", "ON", "ORDERBY", "PARTIAL", "REMOVE",
    "SET", "YIELD",
};

TEST(GrammarTables, RuleIndexes) {
  // Comparing the whole vectors checks names, order and count at once.
  EXPECT_EQ(ZibScript::RuleNames(), RULES);
}

TEST(GrammarTables, TokenTypes) {
  const auto& vocabulary = ZibScript::ParserVocabulary();
  // 193 entries are slot 0 plus types 1 to 192, which agrees with the highest type checked below.
  // The assertion stops the test early, as a table of the wrong length would let the loop miss
  // types or ask for ones that do not exist.
  ASSERT_EQ(TOKENS.size(), 193u);
  for (size_t type = 1; type < TOKENS.size(); ++type) {
    EXPECT_EQ(vocabulary.getSymbolicName(type), TOKENS[type]) << type;
  }
  // A sample that also covers literal names. The vocabulary keeps the quotes around a literal, so
  // the expected text holds them too. An empty literal means that the vocabulary gives the type no
  // fixed spelling: this holds for open-ended tokens such as IDENTIFIER, but also for words such
  // as GOTO and THIS.
  const struct {
    size_t type;
    const char* symbolic;
    const char* literal;
  } cases[] = {
      {1, "BYTE_ORDER_MARK", "'\u00EF\u00BB\u00BF'"},
      {2, "SINGLE_LINE_DOC_COMMENT", ""},
      {6, "WHITESPACES", ""},
      {7, "SHARP", "'#'"},
      {8, "ARGLIST", "'__arglist'"},
      {33, "NULL", "'null'"},
      {50, "FUNCTION", "'function'"},
      {54, "WHILE", "'while'"},
      {55, "IDENTIFIER", ""},
      {56, "LITERAL_ACCESS", ""},
      {60, "HUGENUMBER_LITERAL", ""},
      {63, "VERBATIUM_STRING", ""},
      {64, "OPEN_BRACE", "'{'"},
      {84, "ASSIGNMENT", "'='"},
      {94, "OP_PTR", "'->'"},
      {108, "OP_LEFT_SHIFT_ASSIGNMENT", "'<<='"},
      {109, "DOUBLE_CURLY_INSIDE", "'{{'"},
      {110, "OPEN_BRACE_INSIDE", ""},
      {117, "FORMAT_STRING", ""},
      {118, "DIRECTIVE_WHITESPACES", ""},
      {120, "DEFINE", "'define'"},
      {125, "ERROR", ""},
      {130, "DIRECTIVE_HIDDEN", "'hidden'"},
      {133, "TEXT", ""},
      {134, "DOUBLE_CURLY_CLOSE_INSIDE", "'}}'"},
      {135, "DYNAMIC", ""},
      {139, "GOTO", ""},
      {167, "THIS", ""},
      {192, "YIELD", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vocabulary.getSymbolicName(c.type), c.symbolic) << c.type;
    EXPECT_EQ(vocabulary.getLiteralName(c.type), c.literal) << c.type;
  }
  EXPECT_EQ(vocabulary.getMaxTokenType(), 192u);
  // Ties the generated constant to the table's slot for "NULL". A constant called plain NULL would
  // collide with the standard macro.
  EXPECT_EQ(csharp_grammar::TOKEN_NULL, 33u);
}

TEST(GrammarTables, LexerModesAndRules) {
  // The input stays empty because nothing is tokenized: the test reads only the lexer's own
  // tables.
  antlr4::ANTLRInputStream input;
  csharp_grammar::CSharpLexer lexer(&input);
  // Order matters here, as ANTLR refers to a lexer mode by its index in this list.
  EXPECT_EQ(lexer.getModeNames(), (std::vector<std::string>{"DEFAULT_MODE", "INTERPOLATION_STRING",
                                                            "INTERPOLATION_FORMAT", "DIRECTIVE_MODE",
                                                            "DIRECTIVE_TEXT"}));
  const auto& rules = lexer.getRuleNames();
  // Lexer rule numbers are not token types. OPEN_BRACE is rule 63 but type 64, and
  // DOUBLE_CURLY_CLOSE_INSIDE is rule 115 but type 134. Helper rules such as InputCharacter have a
  // rule number and no entry among the token types. The size is asserted first because the lines
  // below index up to 179.
  ASSERT_EQ(rules.size(), 180u);
  EXPECT_EQ(rules[63], "OPEN_BRACE");
  EXPECT_EQ(rules[108], "DOUBLE_CURLY_INSIDE");
  EXPECT_EQ(rules[115], "DOUBLE_CURLY_CLOSE_INSIDE");
  EXPECT_EQ(rules[118], "DIRECTIVE_WHITESPACES");
  EXPECT_EQ(rules[146], "DIRECTIVE_NEW_LINE");
  EXPECT_EQ(rules[148], "TEXT_NEW_LINE");
  EXPECT_EQ(rules[149], "InputCharacter");
  EXPECT_EQ(rules[179], "UnicodeClassND");
  // These names prefer the literal and fall back to the symbolic name: type 9 shows as 'as' in
  // quotes, while type 55 has no literal and shows as IDENTIFIER. Slot 0 holds the marker for an
  // invalid type.
  EXPECT_EQ(lexer.getTokenNames()[0], "<INVALID>");
  EXPECT_EQ(lexer.getTokenNames()[9], "'as'");
  EXPECT_EQ(lexer.getTokenNames()[55], "IDENTIFIER");
}

}  // namespace
