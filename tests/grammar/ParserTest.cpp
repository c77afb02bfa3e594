/*
 * Parses short scripts and compares the tree, printed as nested brackets, with the expected text.
 * Table tests pass their rows to ExpectTrees, which also demands that no error was reported; tests
 * about errors call Parse themselves. They tell two outcomes apart: syntax errors, after which
 * there is still a tree to inspect, and a failed result, for text that is unreadable, nested too
 * deeply or too complex. The later tests pin the limits that lead to such a failure and check that
 * a result can be moved.
 */
#include <gtest/gtest.h>

#include <string>

#include "script/grammar/Frontend.h"

namespace {

using ZibScript::EntryRule;
using ZibScript::Parse;

// One row: the rule to start from, the source text and the printed tree.
struct TreeCase {
  EntryRule rule;
  const char* text;
  const char* tree;  // compact: single-child rules collapsed
};

// E and S keep the rows short; the entry rule decides what the same text may be, for example
// whether a declaration is possible.
constexpr EntryRule E = EntryRule::Expression;
constexpr EntryRule S = EntryRule::StatementList;

// Takes a pointer range because the tables differ in length. Each row must parse without failure
// and without errors before its tree counts as right, since a repaired tree can look the same as a
// correct one.
void ExpectTrees(const TreeCase* begin, const TreeCase* end) {
  for (const TreeCase* c = begin; c != end; ++c) {
    const auto result = Parse(c->text, c->rule);
    EXPECT_FALSE(result.failed) << c->text;
    // Reading front() is fine here: the message after the macro is evaluated only when the check
    // fails, and then the list has an entry.
    EXPECT_TRUE(result.errors.empty()) << c->text << ": " << result.errors.front().message;
    EXPECT_EQ(result.TreeText(true), c->tree) << "text: " << c->text;
  }
}

TEST(Parser, Precedence) {
  // The '?' after "is int" has two readings. With "a : b" behind it, it starts a conditional; at
  // the end of the text it belongs to the type, which gives isType. The shift operators appear as
  // nodes with two children because the lexer emits '>' one at a time.
  const TreeCase cases[] = {
      {E, "1 + 2 * 3", "(additive_expression 1 + (multiplicative_expression 2 * 3))"},
      {E, "a - b + c", "(additive_expression a - b + c)"},
      {E, "a || b || c", "(conditional_or_expression a || b || c)"},
      {E, "a || b && c | d ^ e & f",
       "(conditional_or_expression a || (conditional_and_expression b && (inclusive_or_expression c | "
       "(exclusive_or_expression d ^ (and_expression e & f)))))"},
      {E, "a ?? b ?? c", "(null_coalescing_expression a ?? (null_coalescing_expression b ?? c))"},
      {E, "a == b < c << 1", "(equality_expression a == (relational_expression b < (shift_expression c << 1)))"},
      {E, "a ? b : c = d", "(conditional_expression a ? b : (assignment c = d))"},
      {E, "a = b += 1", "(assignment a = (assignment b += 1))"},
      {E, "-a = 5", "(assignment (unary_expression - a) = 5)"},
      {E, "(T)a = 5", "(assignment (unary_expression ( T ) a) = 5)"},
      {E, "!-~x", "(unary_expression ! (unary_expression - (unary_expression ~ x)))"},
      {E, "x is int ? a : b", "(conditional_expression (relational_expression x is int) ? a : b)"},
      {E, "x is int?", "(relational_expression x is (isType int ?))"},
      {E, "x is int[]", "(relational_expression x is (type_ int (rank_specifier [ ])))"},
      {E, "x as List<int>", "(relational_expression x as (namespace_or_type_name List (type_argument_list < int >)))"},
      {E, "a >> 2", "(shift_expression a (right_shift > >) 2)"},
      {E, "a >>= 2", "(assignment a (right_shift_assignment > >=) 2)"},
  };
  ExpectTrees(std::begin(cases), std::end(cases));
}

// What follows the closing bracket decides. A '-' makes it a subtraction and a '(' makes it a
// call, even when the brackets hold a type keyword such as float. A name or a literal makes it a
// cast.
TEST(Parser, CastOrParenthesis) {
  const TreeCase cases[] = {
      {E, "(a) - b", "(additive_expression (primary_expression_start ( a )) - b)"},
      {E, "(float) - 1", "(additive_expression (primary_expression_start ( float )) - 1)"},
      {E, "(a)(b)", "(primary_expression (primary_expression_start ( a )) (method_invocation ( b )))"},
      {E, "(float)(x)", "(primary_expression (primary_expression_start ( float )) (method_invocation ( x )))"},
      {E, "(a) b", "(unary_expression ( a ) b)"},
      {E, "(float) x", "(unary_expression ( float ) x)"},
      {E, "(float) 1", "(unary_expression ( float ) 1)"},
      {E, "(List<int>) x", "(unary_expression ( (namespace_or_type_name List (type_argument_list < int >)) ) x)"},
  };
  ExpectTrees(std::begin(cases), std::end(cases));
}

// A '<' opens type arguments only where the rest fits such a list. In "f(a < b, c > d)" it does
// not, so the call gets two arguments, each a comparison.
TEST(Parser, GenericOrComparison) {
  // "List<List<int>>" closes both lists without special treatment, as its ">>" reaches the parser
  // as two separate '>' tokens. Array ranks stay separate too: "int[,][]" has one specifier with a
  // comma and one without.
  const TreeCase cases[] = {
      {E, "f(a < b, c > d)",
       "(primary_expression f (method_invocation ( (argument_list (relational_expression a < b) , "
       "(relational_expression c > d)) )))"},
      {E, "f<int>(x)", "(primary_expression (primary_expression_start f (type_argument_list < int >)) "
                       "(method_invocation ( x )))"},
      {E, "a.F<T>(x)", "(primary_expression a (member_access . F (type_argument_list < T >)) (method_invocation ( x )))"},
      {S, "List<int> x;", "(statement (local_variable_declaration (namespace_or_type_name List "
                          "(type_argument_list < int >)) x) ;)"},
      {S, "List<List<int>> x;",
       "(statement (local_variable_declaration (namespace_or_type_name List (type_argument_list < "
       "(namespace_or_type_name List (type_argument_list < int >)) >)) x) ;)"},
      {S, "Dictionary<string, int[]> d;",
       "(statement (local_variable_declaration (namespace_or_type_name Dictionary (type_argument_list < string , "
       "(type_ int (rank_specifier [ ])) >)) d) ;)"},
      {S, "A.B<int>.C c;", "(statement (local_variable_declaration (namespace_or_type_name A . B "
                           "(type_argument_list < int >) . C) c) ;)"},
      {S, "int[,][] m;", "(statement (local_variable_declaration (type_ int (rank_specifier [ , ]) "
                         "(rank_specifier [ ])) m) ;)"},
  };
  ExpectTrees(std::begin(cases), std::end(cases));
}

// Calls, member accesses and index brackets hang side by side under one primary_expression, in
// source order, instead of nesting. "1.ToString()" has no member_access, because the lexer
// delivers "1.ToString" as a single token.
TEST(Parser, PrimaryExpressionsAndCreation) {
  const TreeCase cases[] = {
      {E, "a?[0]", "(primary_expression a (bracket_expression ? [ 0 ]))"},
      {E, "a[1, 2]", "(primary_expression a (bracket_expression [ 1 , 2 ]))"},
      {E, "a.b.c()", "(primary_expression a (member_access . b) (member_access . c) (method_invocation ( )))"},
      {E, "f()()", "(primary_expression f (method_invocation ( )) (method_invocation ( )))"},
      {E, "a++.ToString()", "(primary_expression a ++ (member_access . ToString) (method_invocation ( )))"},
      {E, "1.ToString()", "(primary_expression 1.ToString (method_invocation ( )))"},
      {E, "int.Parse(s)", "(primary_expression int (member_access . Parse) (method_invocation ( s )))"},
      {E, "new List<int>(4) { 1 }",
       "(primary_expression_start new (namespace_or_type_name List (type_argument_list < int >)) "
       "(object_creation_expression ( 4 ) (collection_initializer { 1 })))"},
      {E, "new Dictionary<string, int> { { key, 1 } }",
       "(primary_expression_start new (namespace_or_type_name Dictionary (type_argument_list < string , int >)) "
       "(collection_initializer { (element_initializer { (expression_list key , 1) }) }))"},
      {E, "new Vector3(1, 2, 3)", "(primary_expression_start new Vector3 (object_creation_expression "
                                  "( (argument_list 1 , 2 , 3) )))"},
      {E, "new int[2][]", "(primary_expression_start new int [ 2 ] (rank_specifier [ ]))"},
      {E, "new int[2, 3]", "(primary_expression_start new int [ (expression_list 2 , 3) ])"},
      // `[]` belongs to the type, so this is a type with a collection initialiser...
      {E, "new int[] { 1, 2 }", "(primary_expression_start new (type_ int (rank_specifier [ ])) "
                                "(collection_initializer { 1 , 2 }))"},
      // ...and only an empty initialiser needs the array form.
      {E, "new int[] { }", "(primary_expression_start new int (rank_specifier [ ]) (array_initializer { }))"},
      {E, "new int[2] { 1, 2 }", "(primary_expression_start new int [ 2 ] (array_initializer { 1 , 2 }))"},
      {E, "new [] { \"a\" }", "(primary_expression_start new (rank_specifier [ ]) (array_initializer { \"a\" }))"},
      {E, "typeof(void)", "(primary_expression_start typeof ( void ))"},
      {E, "typeof(Dictionary<,>)",
       "(primary_expression_start typeof ( (unbound_type_name Dictionary (generic_dimension_specifier < , >)) ))"},
      {E, "typeof(a::b<>)",
       "(primary_expression_start typeof ( (unbound_type_name a :: b (generic_dimension_specifier < >)) ))"},
      {E, "typeof(List<int>)", "(primary_expression_start typeof ( (namespace_or_type_name List "
                               "(type_argument_list < int >)) ))"},
  };
  ExpectTrees(std::begin(cases), std::end(cases));
}

// A plain "a.b" would fit both the bound and the unbound type name, so the grammar's choice
// between them is pinned here.
TEST(Parser, TypeofPrefersTheUnboundName) {
  const auto result = Parse("typeof(a.b)", E);
  // Uses the full tree text. The compact form would collapse the identifier nodes, which have a
  // single child, and this string would not be found.
  EXPECT_NE(result.TreeText().find("(unbound_type_name (identifier a) . (identifier b))"), std::string::npos);
}

// A single untyped name may stand before the arrow without brackets. Inside brackets each
// parameter needs a type and may have a default value. The arrow is printed as a right_arrow node
// of '=' and '>', which the lexer delivers apart.
TEST(Parser, Lambdas) {
  const TreeCase cases[] = {
      {E, "x => x * 2", "(lambda_expression x (right_arrow = >) (multiplicative_expression x * 2))"},
      {E, "() => 1", "(lambda_expression (anonymous_function_signature ( )) (right_arrow = >) 1)"},
      {E, "(int a) => { return a; }",
       "(lambda_expression (anonymous_function_signature ( (explicit_anonymous_function_parameter int a) )) "
       "(right_arrow = >) (block { (simple_embedded_statement return a ;) }))"},
      {E, "(int a, int b = 2) => a + b",
       "(lambda_expression (anonymous_function_signature ( (explicit_anonymous_function_parameter_list "
       "(explicit_anonymous_function_parameter int a) , (explicit_anonymous_function_parameter int b = 2)) )) "
       "(right_arrow = >) (additive_expression a + b))"},
      {S, "function f = (int a) => a * 2;",
       "(statement (local_variable_declaration function (local_variable_declarator f = (lambda_expression "
       "(anonymous_function_signature ( (explicit_anonymous_function_parameter int a) )) (right_arrow = >) "
       "(multiplicative_expression a * 2)))) ;)"},
  };
  ExpectTrees(std::begin(cases), std::end(cases));
  // Untyped parameter lists are not lambdas.
  EXPECT_FALSE(Parse("(a) => a", E).errors.empty());
  // A second untyped case, with a comma, so that a list is covered as well as a single name.
  EXPECT_FALSE(Parse("(a, b) => a + b", E).errors.empty());
}

// Covers each statement form together with the words that are not reserved: goto can be a type
// name, by, select and where are ordinary names, and "var(1);" is a call although var has a token
// of its own.
TEST(Parser, Statements) {
  // In the first row the else belongs to the inner if: it is printed inside the second node, not
  // the first. Methods can be declared among statements, with a block, an arrow body or just a
  // semicolon. In the switch row, "case 1:" and "case 2:" share one section, whose two statements
  // form a statement_list.
  const TreeCase cases[] = {
      {S, "if (a) if (b) x(); else y();",
       "(simple_embedded_statement if ( a ) (simple_embedded_statement if ( b ) (simple_embedded_statement "
       "(primary_expression x (method_invocation ( ))) ;) else (simple_embedded_statement (primary_expression y "
       "(method_invocation ( ))) ;)))"},
      {S, "var x = 1, y = 2;", "(statement (local_variable_declaration var (local_variable_declarator x = 1) , "
                               "(local_variable_declarator y = 2)) ;)"},
      {S, "var(1);", "(simple_embedded_statement (primary_expression var (method_invocation ( 1 ))) ;)"},
      {S, "int[] a = { 1, 2 };", "(statement (local_variable_declaration (type_ int (rank_specifier [ ])) "
                                 "(local_variable_declarator a = (array_initializer { 1 , 2 }))) ;)"},
      {S, "a.b.C c = null;", "(statement (local_variable_declaration (namespace_or_type_name a . b . C) "
                             "(local_variable_declarator c = null)) ;)"},
      {S, "goto done;", "(statement (local_variable_declaration goto done) ;)"},
      {S, "by = select + where;", "(simple_embedded_statement (assignment by = (additive_expression select + where)) ;)"},
      {S, "@if = @class;", "(simple_embedded_statement (assignment @if = @class) ;)"},
      {S, "int Add(int a, int b = 1) { return a + b; }",
       "(statement int (method_declaration Add ( (fixed_parameters (arg_declaration int a) , (arg_declaration int "
       "b = 1)) ) (block { (simple_embedded_statement return (additive_expression a + b) ;) })))"},
      {S, "int Twice(int x) => x * 2;", "(statement int (method_declaration Twice ( (arg_declaration int x) ) "
                                        "(right_arrow = >) (multiplicative_expression x * 2) ;))"},
      {S, "void Log(string s);", "(statement void (method_declaration Log ( (arg_declaration string s) ) ;))"},
      {S, "void A.B() { }", "(statement void (method_declaration (method_member_name A . B) ( ) (block { })))"},
      {S, "using a.b.C;", "(statement using (namespace_or_type_name a . b . C) ;)"},
      {S, "{ using a.b.*; }", "(block { (statement using (namespace_or_type_name a . b . *) ;) })"},
      {S, "switch (v) { case 1: case 2: f(); break; default: g(); }",
       "(simple_embedded_statement switch ( v ) { (switch_section (switch_label case 1 :) (switch_label case 2 :) "
       "(statement_list (simple_embedded_statement (primary_expression f (method_invocation ( ))) ;) "
       "(simple_embedded_statement break ;))) (switch_section (switch_label default :) (simple_embedded_statement "
       "(primary_expression g (method_invocation ( ))) ;)) })"},
      {S, "for (;;) { }", "(simple_embedded_statement for ( ; ; ) (block { }))"},
      {S, "for (int i = 0, j = 1; i < 3; i++, j++) f();",
       "(simple_embedded_statement for ( (local_variable_declaration int (local_variable_declarator i = 0) , "
       "(local_variable_declarator j = 1)) ; (relational_expression i < 3) ; (for_iterator (primary_expression i "
       "++) , (primary_expression j ++)) ) (simple_embedded_statement (primary_expression f (method_invocation ( "
       "))) ;))"},
      {S, "for (i = 0, j = 0; ; ) break;", "(simple_embedded_statement for ( (for_initializer (assignment i = 0) , "
                                          "(assignment j = 0)) ; ; ) (simple_embedded_statement break ;))"},
      {S, "foreach (var item in list) f(item);",
       "(simple_embedded_statement foreach ( var item in list ) (simple_embedded_statement (primary_expression f "
       "(method_invocation ( item ))) ;))"},
      {S, "do x++; while (x < 3);", "(simple_embedded_statement do (simple_embedded_statement (primary_expression x "
                                    "++) ;) while ( (relational_expression x < 3) ) ;)"},
      {S, "while (a) { continue; }", "(simple_embedded_statement while ( a ) (block { (simple_embedded_statement "
                                     "continue ;) }))"},
      {S, "return; return x; ; { }", "(statement_list (simple_embedded_statement return ;) (simple_embedded_statement "
                                     "return x ;) ; (block { }))"},
  };
  ExpectTrees(std::begin(cases), std::end(cases));
}

// A parse need not reach the end of the text, and leftover input is no error. "1 + 2 3" gives the
// sum and leaves the 3, and an unmatched '}' ends a statement list, so "c = 3;" is never read. A
// caller that needs the whole text consumed cannot rely on an empty error list.
TEST(Parser, EntryRulesStopWhereTheyCannotGoOn) {
  const TreeCase cases[] = {
      {E, "1 + 2 3", "(additive_expression 1 + 2)"},
      {EntryRule::Assignment, "a = 1; b = 2", "(assignment a = 1)"},
      {S, "a = 1; b = 2; } c = 3;", "(statement_list (simple_embedded_statement (assignment a = 1) ;) "
                                    "(simple_embedded_statement (assignment b = 2) ;))"},
  };
  ExpectTrees(std::begin(cases), std::end(cases));
  // '#' ends the parse without an error node; the rest of its line is the
  // directive channels' (where '=' is not a token, which the lexer reports).
  const auto directive = Parse("a = 1;\n# b = 2;\nc = 3;", S);
  // Neither "b = 2" on the directive line nor "c = 3" on the line after it gets into the tree.
  EXPECT_EQ(directive.TreeText(true), "(simple_embedded_statement (assignment a = 1) ;)");
  EXPECT_TRUE(directive.ErrorNodes().empty());
}

// The lexer has no tokens for ">>", ">>=" or "=>", so the grammar joins two tokens and checks that
// their indexes follow each other. White space and comments take up an index too: in "a > > 2" the
// signs are tokens 2 and 4, and 2 + 1 is not 4. In "a >> 2" they are 2 and 3.
TEST(Parser, AdjacencyPredicates) {
  const struct {
    EntryRule rule;
    const char* text;
    bool adjacent;
  } cases[] = {
      {E, "a >> 2", true},     {E, "a > > 2", false},      {E, "a >/**/> 2", false},
      {E, "a >>= 2", true},    {E, "a > >= 2", false},     {E, "x => x", true},
      {E, "x = > x", false},   {S, "int F() => 1;", true}, {S, "int F() = > 1;", false},
  };
  for (const auto& c : cases) {
    const auto result = Parse(c.text, c.rule);
    // Recovery repairs in place: the tree has the pair and no error node either way.
    EXPECT_TRUE(result.ErrorNodes().empty()) << c.text;
    // The error list is what tells the two cases apart.
    if (c.adjacent) {
      EXPECT_TRUE(result.errors.empty()) << c.text;
    } else {
      // Stops the test here if the count is wrong, because the next line reads errors[0].
      ASSERT_EQ(result.errors.size(), 1u) << c.text;
      // The message quotes the predicate from the grammar, so rewording it there changes this text
      // as well.
      EXPECT_NE(result.errors[0].message.find("$first.index + 1 == $second.index"), std::string::npos);
    }
  }
  // Spread apart, the arrow still makes the lambda.
  EXPECT_EQ(Parse("f = x = > x * 2;", S).TreeText(true),
            "(simple_embedded_statement (assignment f = (lambda_expression x (right_arrow = >) "
            "(multiplicative_expression x * 2))) ;)");
}

// In the printed trees, <error x> marks a token that was skipped or did not fit, and <missing ';'>
// one that the parser put in. A stray ')' costs just itself when a statement follows, while after
// two of them the remaining tokens all become error nodes.
TEST(Parser, ErrorRecovery) {
  const struct {
    const char* text;
    const char* tree;
  } cases[] = {
      {") a = 1;", "(statement_list <error )> (simple_embedded_statement (assignment a = 1) ;))"},
      // Nothing follows the outermost rule to resynchronise on.
      {") ) a = 1;", "(statement_list <error )> <error )> <error a> <error => <error 1> <error ;>)"},
      {"{ a(); #\n}", "(block { (simple_embedded_statement (primary_expression a (method_invocation ( ))) ;) "
                      "<error #> })"},
      {"a + b = 1;", "(statement_list (simple_embedded_statement (additive_expression a + b) <error =>) "
                     "(simple_embedded_statement 1 ;))"},
      {"if (a) var x = 1;", "(statement_list (simple_embedded_statement if ( a ) (simple_embedded_statement var "
                            "<error <missing ';'>>)) (simple_embedded_statement (assignment x = 1) ;))"},
  };
  for (const auto& c : cases) {
    const auto result = Parse(c.text, S);
    // Syntax errors do not count as failure: failed stays false and the tree can still be read.
    EXPECT_FALSE(result.failed);
    EXPECT_FALSE(result.errors.empty()) << c.text;
    EXPECT_EQ(result.TreeText(true), c.tree) << "text: " << c.text;
    // The returned node is the root, so walking up through parent ends there.
    EXPECT_EQ(result.tree->parent, nullptr);
  }
  // Conjured tokens have no place in the token stream.
  const auto missing = Parse("if (a) var x = 1;", S);
  // The error node is the semicolon that was put in after var.
  ASSERT_EQ(missing.ErrorNodes().size(), 1u);
  // An index of -1, converted to size_t, marks the token as not taken from the text. Code that
  // uses the index to look up neighbouring tokens has to check for it. The line number is usable
  // all the same.
  EXPECT_EQ(missing.ErrorNodes()[0]->getSymbol()->getTokenIndex(), static_cast<size_t>(-1));
  EXPECT_EQ(missing.ErrorNodes()[0]->getSymbol()->getLine(), 1u);
}

// Forms that are refused although a close relative is accepted elsewhere: "a?[0]" parses but
// "a?.b" does not, and "int?" works after is but not in a declaration. "1.5#3" is a valid token
// for the lexer, yet no expression takes it.
TEST(Parser, NotAccepted) {
  const char* texts[] = {
      "int? x;", "switch (v) { default: }", "int F<T>() { }", "x = 1.5#3;", "if = 1;",
      "x = typeof(1);", "x = new T { X = 1 };", "x = a?.b;",
  };
  for (const char* text : texts) {
    // At least one error is enough; the shape of the tree after it is left open.
    EXPECT_FALSE(Parse(text, S).errors.empty()) << text;
  }
}

// The bad line is the fourth, as the blank line counts. In "  c = * ;" the '*' is at column 6 and
// the ';' at column 8, so the error is reported at the token after the '*', where the parser could
// not go on.
TEST(Parser, SyntaxErrorLines) {
  const auto result = Parse("a = 1;\nb = 2;\n\n  c = * ;\nd = 4;", S);
  ASSERT_FALSE(result.errors.empty());
  EXPECT_EQ(result.errors[0].line, 4u);
  EXPECT_EQ(result.errors[0].column, 8u);
  // Error nodes must lead to the same line as the error list, for callers that walk the tree.
  const auto nodes = result.ErrorNodes();
  ASSERT_FALSE(nodes.empty());
  EXPECT_EQ(nodes[0]->getSymbol()->getLine(), 4u);
  // The statements after the error still parse.
  EXPECT_NE(result.TreeText(true).find("(assignment d = 4)"), std::string::npos);
}

// A statement list needs at least one statement, and comments are not on the default channel, so
// the parser sees no usable token. The outcome is not a failure with a null tree but a bare root
// node.
TEST(Parser, OnlyCommentsGiveAnEmptyListWithAnError) {
  const auto result = Parse("// nothing here\n/* at all */", S);
  EXPECT_EQ(result.TreeText(), "(statement_list)");
  EXPECT_EQ(result.errors.size(), 1u);
  // With no error node to find, the trouble shows in the error list and in the exception stored on
  // the root.
  EXPECT_TRUE(result.ErrorNodes().empty());
  EXPECT_NE(result.tree->exception, nullptr);
}

TEST(Parser, UnreadableTextFailsWithoutATree) {
  const auto result = Parse("a = 1;\nb = \"\xC3\x28\";", S);
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(result.tree, nullptr);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0].line, 2u);
  EXPECT_EQ(result.errors[0].column, 5u);
  // TreeText has to cope with the null tree and give an empty string.
  EXPECT_EQ(result.TreeText(), "");
}

// A recursive parser uses stack for each level, so the depth is limited and going past it gives an
// ordinary error result.
TEST(Parser, DeepNestingFailsInsteadOfOverflowing) {
  const std::string deep = std::string(20000, '(') + "1" + std::string(20000, ')');
  const auto result = Parse("x = 1;\ny = " + deep, S);
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(result.tree, nullptr);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0].line, 2u);
  // "y = " fills columns 0 to 3, so the first bracket is at column 4 and the one at column 104 is
  // the 101st: one hundred are let through.
  EXPECT_EQ(result.errors[0].column, 104u);  // the bracket past the limit
  // Recursion without brackets is caught while parsing.
  std::string unary;
  // The space after each minus keeps two of them from being read as "--", so this is 5000 nested
  // unary expressions.
  for (int i = 0; i < 5000; ++i) {
    unary += "- ";
  }
  EXPECT_TRUE(Parse(unary + "1", E).failed);
  // Ordinary nesting is far below the limit.
  const std::string nested = std::string(60, '(') + "1" + std::string(60, ')');
  // 60 brackets, against the 100 that are allowed.
  EXPECT_FALSE(Parse(nested, E).failed);
}

// Two different limits are at work, told apart by their messages: one on nesting depth, the other
// on the work spent choosing between alternatives. Both must end in a single error.
TEST(Parser, HostileTextFailsFastInsteadOfOverflowingOrStalling) {
  // Joins the given number of copies of piece, without a separator.
  auto repeat = [](const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
      out += piece;
    }
    return out;
  };
  // The messages are compared in full, so they must match the parser's wording exactly.
  const std::string deep = "script nested too deeply";
  const std::string complex = "script too complex to parse";
  // Prediction reads a whole prefix run before any rule opens (a stack
  // overflow), and the cast-or-parenthesis choice can read to the end of the
  // text at every term (minutes).
  const std::pair<std::string, std::string> hostile[] = {
      {"x = " + repeat("!", 26000) + "true;", deep},
      {"x = " + repeat("-", 26000) + "1;", deep},
      {"x = " + repeat("(int)", 3200) + "1;", deep},
      {"x = " + repeat("(a)", 3200) + ";", deep},
      {"x = " + repeat("!(", 60) + "true" + repeat(")", 60) + ";", deep},
      {"x = " + repeat("(a) + ", 3000) + "1;", complex},
      {"x = " + repeat("(a) * ", 3000) + "1;", complex},
      // Full prediction reads each "else" to the end of the chain, the steps through the
      // states already built as well as the new ones.
      {repeat("if (a) x(); else ", 600), complex},
  };
  // Prefix operators add to the depth: 60 plain brackets pass in the test above, but 60 times "!("
  // must be too deep.
  for (const auto& [text, message] : hostile) {
    const auto result = Parse(text, S);
    // Prints the first 20 characters, as the texts run to thousands.
    EXPECT_TRUE(result.failed) << text.substr(0, 20);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].message, message) << text.substr(0, 20);
    EXPECT_EQ(result.errors[0].line, 1u);
  }
  // Real code: short runs, and long flat chains that nest nothing.
  const std::string fine[] = {
      "x = !!a && - -b;",
      "x = (int)(float)(long)y;",
      "x = (a) - (b) - (c);",
      "x = " + repeat("!a && ", 3000) + "b;",
      "x = " + repeat("a + ", 3000) + "1;",
      "x = " + repeat("(a) == ", 3000) + "1;",
      repeat("x = a.b(c, d[1], (int)e) + (f) * 2;\n", 5000),
  };
  // The counterpart that keeps the limits from being set too tight. Length alone must not count:
  // 3000 terms of "(a) == " pass where 3000 of "(a) + " are too complex, and 5000 separate
  // statements pass although each holds a cast and a bracketed name.
  for (const std::string& text : fine) {
    const auto result = Parse(text, S);
    EXPECT_FALSE(result.failed) << text.substr(0, 20);
    EXPECT_TRUE(result.errors.empty()) << text.substr(0, 20);
  }
}

// Tree nodes refer to tokens, so the result has to carry along whatever owns both. If the move
// left the owner behind, the tree pointer would dangle once the inner scope ends.
TEST(Parser, ResultOutlivesItsScopeWhenMoved) {
  ZibScript::ParseResult kept;
  {
    auto result = Parse("x = 1;", S);
    kept = std::move(result);
  }
  ASSERT_NE(kept.tree, nullptr);
  // Reads the text of each token through the tree, after the original is gone. White space is not
  // part of the tree, hence "x=1;" without blanks.
  EXPECT_EQ(kept.tree->getText(), "x=1;");
  EXPECT_EQ(kept.tree->getStart()->getText(), "x");
}

}  // namespace
