/*
 * Checks how the generated visitor and listener base classes walk a parse tree and how visitor
 * results travel upwards. Small scripts are parsed, then visited by classes that override a few
 * operations and leave the rest to the defaults. A result starts at a token or an overridden
 * operation and is combined level by level until Visit returns it for the root. The last tests
 * look at the contexts themselves: rule indexes, labels, parents and text. Where a tree is needed
 * beyond one statement, the parse result is held in a variable, since a temporary ends with its
 * statement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "script/grammar/CSharpParserBaseListener.h"
#include "script/grammar/CSharpParserBaseVisitor.h"
#include "script/grammar/Frontend.h"

namespace {

using csharp_grammar::CSharpParser;
using ZibScript::EntryRule;
using ZibScript::Parse;

// Joins the text of every token it meets, so the result shows which children
// were visited and in what order.
class TokenTextVisitor : public csharp_grammar::CSharpParserBaseVisitor<std::string> {
public:
  std::string VisitTerminal(antlr4::tree::TerminalNode* node) override { return node->getText(); }
  std::string AggregateResult(std::string aggregate, std::string next) override {
    // The space is added only between two non-empty parts, so the empty starting value and nodes
    // without text leave no stray blanks: "" and "if" give "if", then "if" and "(" give "if (".
    return aggregate.empty() || next.empty() ? aggregate + next : aggregate + " " + next;
  }
};

// Default aggregation; marks literals and records which operations ran.
class RecordingVisitor : public csharp_grammar::CSharpParserBaseVisitor<std::string> {
public:
  // Names are added before the children are visited, so an outer operation stands ahead of those
  // inside it.
  std::vector<std::string> calls;

  // Returns without visiting the children, so the literal's own token cannot replace "lit" with an
  // empty result.
  std::string VisitLiteralExpression(CSharpParser::LiteralExpressionContext*) override { return "lit"; }
  std::string VisitParenthesisExpressions(CSharpParser::ParenthesisExpressionsContext* context) override {
    calls.push_back("ParenthesisExpressions");
    return CSharpParserBaseVisitor::VisitParenthesisExpressions(context);
  }
  // Recorded to show that it is not called for a labelled alternative, which has an operation of
  // its own.
  std::string VisitPrimary_expression_start(CSharpParser::Primary_expression_startContext* context) override {
    calls.push_back("Primary_expression_start");
    return CSharpParserBaseVisitor::VisitPrimary_expression_start(context);
  }
  std::string VisitIfStatement(CSharpParser::IfStatementContext* context) override {
    calls.push_back("IfStatement");
    return CSharpParserBaseVisitor::VisitIfStatement(context);
  }
};

// Searches depth first and tests a node before its children, so it returns the outermost match on
// the leftmost path, or null when there is none. The node passed in must not be null, as its
// children are read.
template <class T>
T* Find(antlr4::tree::ParseTree* node) {
  if (auto* found = dynamic_cast<T*>(node)) {
    return found;
  }
  for (auto* child : node->children) {
    if (auto* found = Find<T>(child)) {
      return found;
    }
  }
  return nullptr;
}

TEST(Visitor, DefaultVisitSeesEveryChildInOrder) {
  const auto result = Parse("if (a) { f(1, \"x\"); } else g();", EntryRule::StatementList);
  TokenTextVisitor visitor;
  EXPECT_EQ(visitor.Visit(result.tree), "if ( a ) { f ( 1 , \"x\" ) ; } else g ( ) ;");
}

TEST(Visitor, DefaultResultIsTheLastChildsResult) {
  RecordingVisitor visitor;
  // Expression -> ... -> literal: every level hands the only child's result up.
  EXPECT_EQ(visitor.Visit(Parse("1", EntryRule::Expression).tree), "lit");
  // Ends with a sub-rule: its result.
  EXPECT_EQ(visitor.Visit(Parse("a + 1", EntryRule::Expression).tree), "lit");
  // Ends with a token: none, whatever the inner expression gave.
  EXPECT_EQ(visitor.Visit(Parse("(1)", EntryRule::Expression).tree), "");
  // The "lit" of the left operand is replaced by the result of the right one, which ends in the
  // token of "a" and so yields an empty string.
  EXPECT_EQ(visitor.Visit(Parse("1 + a", EntryRule::Expression).tree), "");
  // Error nodes yield none.
  EXPECT_EQ(TokenTextVisitor().Visit(Parse(") a = 1;", EntryRule::StatementList).tree), "a = 1 ;");
  // A context without children.
  const auto empty = Parse("// only a comment", EntryRule::StatementList);
  ASSERT_EQ(empty.tree->children.size(), 0u);
  EXPECT_EQ(TokenTextVisitor().Visit(empty.tree), "");
}

TEST(Visitor, AcceptCallsTheOperationOfItsOwnClass) {
  RecordingVisitor visitor;
  visitor.Visit(Parse("if (x) y = (1);", EntryRule::StatementList).tree);
  // Both "x" and "1" are reached through primary_expression_start, yet that name is missing: the
  // labelled class takes the call instead. The statement comes first because it is recorded before
  // its children.
  EXPECT_EQ(visitor.calls, (std::vector<std::string>{"IfStatement", "ParenthesisExpressions"}));
}

TEST(Visitor, VisitingNothingThrows) {
  TokenTextVisitor visitor;
  EXPECT_THROW(visitor.Visit(nullptr), std::invalid_argument);
}

TEST(Visitor, MoveOnlyResults) {
  // A unique_ptr cannot be copied, so this class compiles only if the default operations move
  // results along.
  class CountingVisitor : public csharp_grammar::CSharpParserBaseVisitor<std::unique_ptr<int>> {
  public:
    std::unique_ptr<int> VisitIdentifier(CSharpParser::IdentifierContext*) override {
      return std::make_unique<int>(++count);
    }
    int count = 0;
  };
  CountingVisitor visitor;
  const auto last = visitor.Visit(Parse("a + b + c", EntryRule::Expression).tree);
  ASSERT_NE(last, nullptr);
  // The identifiers yield 1, 2 and 3 in source order, and the last child's result is the one kept.
  EXPECT_EQ(*last, 3);
}

TEST(Listener, DefaultDoesNothingAndDerivedOnesAreCalled) {
  const auto result = Parse("if (a) b(); else if (c) d();", EntryRule::StatementList);
  csharp_grammar::CSharpParserBaseListener quiet;
  antlr4::tree::ParseTreeWalker::DEFAULT.walk(&quiet, result.tree);

  // An "else if" is an if statement nested in the else branch, so the text holds two of them, and
  // each must be both entered and left.
  struct IfCounter : csharp_grammar::CSharpParserBaseListener {
    int entered = 0;
    int exited = 0;
    void EnterIfStatement(CSharpParser::IfStatementContext*) override { ++entered; }
    void ExitIfStatement(CSharpParser::IfStatementContext*) override { ++exited; }
  } counter;
  antlr4::tree::ParseTreeWalker::DEFAULT.walk(&counter, result.tree);
  EXPECT_EQ(counter.entered, 2);
  EXPECT_EQ(counter.exited, 2);
}

TEST(Contexts, LabelledAlternativesReportTheirRuleIndex) {
  const auto result = Parse("var v = new T(); using a.b; if (x) return; y = typeof(int) + (1);",
                            EntryRule::StatementList);
  // An explicit stack of nodes still to check. It takes the last child first, which is harmless
  // since the checks do not depend on order.
  std::vector<antlr4::tree::ParseTree*> pending{result.tree};
  int labelled = 0;
  while (!pending.empty()) {
    auto* node = pending.back();
    pending.pop_back();
    // The cast is to the rule's base context, so it also matches the classes of the labelled
    // alternatives, which must still report the index of the rule they belong to.
    if (auto* start = dynamic_cast<CSharpParser::Primary_expression_startContext*>(node)) {
      EXPECT_EQ(start->getRuleIndex(), 29u);
      ++labelled;
    } else if (auto* statement = dynamic_cast<CSharpParser::StatementContext*>(node)) {
      EXPECT_EQ(statement->getRuleIndex(), 48u);
      ++labelled;
    } else if (auto* simple = dynamic_cast<CSharpParser::Simple_embedded_statementContext*>(node)) {
      EXPECT_EQ(simple->getRuleIndex(), 50u);
      ++labelled;
    }
    pending.insert(pending.end(), node->children.begin(), node->children.end());
  }
  // Without this the test would pass even if no cast ever matched.
  EXPECT_GT(labelled, 10);
}

TEST(Contexts, FieldsAndShape) {
  const auto result = Parse("a /* note */ .b  (1)", EntryRule::Expression);
  auto* root = result.tree;
  EXPECT_EQ(root->parent, nullptr);
  // ANTLR marks a context that no rule invoked with -1, which the unsigned field holds as its
  // largest value.
  EXPECT_EQ(root->invokingState, static_cast<size_t>(-1));
  // Text is the tokens' alone.
  EXPECT_EQ(root->getText(), "a.b(1)");

  auto* primary = Find<CSharpParser::Primary_expressionContext>(root);
  ASSERT_NE(primary, nullptr);
  // The label must point at the very node in the child list, not at a copy. The cast gives both
  // sides the same pointer type.
  EXPECT_EQ(static_cast<antlr4::tree::ParseTree*>(primary->pe), primary->children.at(0));
  EXPECT_NE(dynamic_cast<CSharpParser::SimpleNameExpressionContext*>(primary->pe), nullptr);

  const auto shift = Parse("a >>= 1", EntryRule::Expression);
  auto* pair = Find<CSharpParser::Right_shift_assignmentContext>(shift.tree);
  ASSERT_NE(pair, nullptr);
  // The operator reaches the parser as two tokens, ">" and ">=". Neighbouring token indexes show
  // that no other token lies between them.
  EXPECT_EQ(pair->first->getText(), ">");
  EXPECT_EQ(pair->second->getText(), ">=");
  EXPECT_EQ(pair->second->getTokenIndex(), pair->first->getTokenIndex() + 1);
}

}  // namespace
