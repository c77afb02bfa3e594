#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/grammar/Frontend.h"

// The generated numbering is what tree dumps, the syntax-tree builder and
// saved token types rely on: these tables pin it.
namespace {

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

TEST(GrammarTables, RuleIndexes) {
  EXPECT_EQ(ZibScript::RuleNames(), RULES);
}

TEST(GrammarTables, TokenTypes) {
  const auto& vocabulary = ZibScript::ParserVocabulary();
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
  EXPECT_EQ(csharp_grammar::TOKEN_NULL, 33u);
}

TEST(GrammarTables, LexerModesAndRules) {
  antlr4::ANTLRInputStream input;
  csharp_grammar::CSharpLexer lexer(&input);
  EXPECT_EQ(lexer.getModeNames(), (std::vector<std::string>{"DEFAULT_MODE", "INTERPOLATION_STRING",
                                                            "INTERPOLATION_FORMAT", "DIRECTIVE_MODE",
                                                            "DIRECTIVE_TEXT"}));
  const auto& rules = lexer.getRuleNames();
  ASSERT_EQ(rules.size(), 180u);
  EXPECT_EQ(rules[63], "OPEN_BRACE");
  EXPECT_EQ(rules[108], "DOUBLE_CURLY_INSIDE");
  EXPECT_EQ(rules[115], "DOUBLE_CURLY_CLOSE_INSIDE");
  EXPECT_EQ(rules[118], "DIRECTIVE_WHITESPACES");
  EXPECT_EQ(rules[146], "DIRECTIVE_NEW_LINE");
  EXPECT_EQ(rules[148], "TEXT_NEW_LINE");
  EXPECT_EQ(rules[149], "InputCharacter");
  EXPECT_EQ(rules[179], "UnicodeClassND");
  EXPECT_EQ(lexer.getTokenNames()[0], "<INVALID>");
  EXPECT_EQ(lexer.getTokenNames()[9], "'as'");
  EXPECT_EQ(lexer.getTokenNames()[55], "IDENTIFIER");
}

}  // namespace
