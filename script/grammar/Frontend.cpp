#include "script/grammar/Frontend.h"

#include "script/grammar/PredictionSimulator.h"

#include "engine/Utf8.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

namespace ZibScript {

namespace {

using SyntaxError = ParseResult::SyntaxError;

// Collects what the lexer and parser report instead of printing it.
class ErrorCollector : public antlr4::BaseErrorListener {
public:
  std::vector<SyntaxError> errors;

  void syntaxError(antlr4::Recognizer* /*recognizer*/, antlr4::Token* /*offendingSymbol*/, size_t line,
                   size_t charPositionInLine, const std::string& msg, std::exception_ptr /*e*/) override {
    errors.push_back({line, charPositionInLine, msg});
  }
};

class NestingTooDeep : public std::length_error {
public:
  explicit NestingTooDeep(const antlr4::Token* at)
      : std::length_error("script nested too deeply"),
        line(at != nullptr ? at->getLine() : 0),
        column(at != nullptr ? at->getCharPositionInLine() : 0) {}
  size_t line;
  size_t column;
};

// Deeply nested text would otherwise run the recursive-descent parser off the
// stack; past this many open rules the parse is abandoned as a failure.
constexpr size_t MAX_RULE_DEPTH = 2500;
// Nesting is checked before parsing: brackets and runs of prefix operators
// or casts. Prediction reads ahead through a whole run before any rule is
// entered, walking it recursively on the way back, and the cast-or-parenthesis
// choice reads ahead to the end of the run at every level, so deep nesting is
// both a stack overflow and quadratic time.
constexpr size_t MAX_NESTING_DEPTH = 100;

bool IsPrefixOperator(size_t type) {
  using L = csharp_grammar::CSharpLexer;
  switch (type) {
    case L::PLUS:
    case L::MINUS:
    case L::BANG:
    case L::TILDE:
    case L::OP_INC:
    case L::OP_DEC:
    case L::AMP:
    case L::STAR:
      return true;
    default:
      return false;
  }
}

// What may stand right after a cast: a parenthesised group followed by one of
// these is read as a cast, which nests like a prefix operator.
bool StartsOperand(size_t type) {
  using L = csharp_grammar::CSharpLexer;
  switch (type) {
    case L::IDENTIFIER:
    case L::LITERAL_ACCESS:
    case L::INTEGER_LITERAL:
    case L::HEX_INTEGER_LITERAL:
    case L::REAL_LITERAL:
    case L::CHARACTER_LITERAL:
    case L::REGULAR_STRING:
    case L::VERBATIUM_STRING:
    case L::TRUE:
    case L::FALSE:
    case csharp_grammar::TOKEN_NULL:
    case L::NEW:
    case L::TYPEOF:
    case L::OPEN_PARENS:
    case L::BANG:
    case L::TILDE:
      return true;
    default:
      return false;
  }
}

bool IsPredefinedType(size_t type) {
  using L = csharp_grammar::CSharpLexer;
  switch (type) {
    case L::BOOL:
    case L::BYTE:
    case L::CHAR:
    case L::DECIMAL:
    case L::DOUBLE:
    case L::FLOAT:
    case L::INT:
    case L::LONG:
    case L::OBJECT:
    case L::SBYTE:
    case L::SHORT:
    case L::STRING:
    case L::UINT:
    case L::ULONG:
    case L::USHORT:
      return true;
    default:
      return false;
  }
}

void CheckNestingDepth(antlr4::CommonTokenStream& tokens) {
  using L = csharp_grammar::CSharpLexer;
  tokens.fill();
  std::vector<antlr4::Token*> code;
  for (antlr4::Token* token : tokens.getTokens()) {
    if (token->getChannel() == antlr4::Token::DEFAULT_CHANNEL) {
      code.push_back(token);
    }
  }
  // Depth is what the open brackets hold (each with the prefix run before it)
  // plus the prefix run in progress.
  struct Open {
    size_t base;
    size_t run;
  };
  std::vector<Open> open;
  size_t base = 0;
  size_t run = 0;
  auto check = [&](antlr4::Token* at) {
    if (base + run > MAX_NESTING_DEPTH) {
      throw NestingTooDeep(at);
    }
  };
  for (size_t i = 0; i < code.size(); ++i) {
    antlr4::Token* token = code[i];
    const size_t type = token->getType();
    if (IsPrefixOperator(type)) {
      ++run;
      check(token);
      continue;
    }
    switch (type) {
      case L::OPEN_PARENS:
      case L::OPEN_BRACKET:
      case L::OPEN_BRACE:
        open.push_back({base, run});
        base += run + 1;
        run = 0;
        check(token);
        break;
      case L::CLOSE_PARENS:
      case L::CLOSE_BRACKET:
      case L::CLOSE_BRACE: {
        if (open.empty()) {
          base = run = 0;
          break;
        }
        const Open outer = open.back();
        open.pop_back();
        base = outer.base;
        const bool keywordCast = type == L::CLOSE_PARENS && i >= 2 && IsPredefinedType(code[i - 1]->getType()) &&
                                 code[i - 2]->getType() == L::OPEN_PARENS;
        const bool cast = keywordCast || (type == L::CLOSE_PARENS && i + 1 < code.size() &&
                                          StartsOperand(code[i + 1]->getType()));
        run = cast ? outer.run + 1 : 0;
        check(token);
        break;
      }
      default:
        run = 0;
        break;
    }
  }
}

// Both passes together. Real scripts stay far below it: most of their work is
// the first parse of a process filling the shared DFA (tens of thousands of
// steps), and later predictions settle within a few tokens.
size_t PredictionWorkBudget(size_t tokens) {
  return 250000 + 8 * tokens;
}

// Both passes together, matching included: real code reads a few tokens ahead
// of each one it matches.
size_t LookAheadBudget(size_t tokens) {
  return 100000 + 64 * tokens;
}

// Counts the tokens stepped over against the parse's budget, and once the
// budget is spent shows the end of the input from the current token on.
class CountingTokenStream : public antlr4::CommonTokenStream {
public:
  using CommonTokenStream::CommonTokenStream;

  void UseBudget(PredictionSimulator::Budget* budget) { _budget = budget; }

  void consume() override {
    if (_budget->spent) {
      return;
    }
    if (++_budget->steps > _budget->stepLimit) {
      _budget->Spend(LT(1));
      return;
    }
    CommonTokenStream::consume();
  }

  size_t LA(ssize_t i) override {
    return _budget->spent && i > 0 ? antlr4::Token::EOF : CommonTokenStream::LA(i);
  }

  antlr4::Token* LT(ssize_t k) override {
    // The stream was filled before parsing: its last token is the end of input.
    return _budget->spent && k > 0 ? get(size() - 1) : CommonTokenStream::LT(k);
  }

private:
  PredictionSimulator::Budget* _budget = nullptr;
};

// The generated parser with a limit on open rules, counted as rules are
// entered (a parse listener would do the same at several times the cost), and
// the cheaper prediction engine.
class ScriptParser : public csharp_grammar::CSharpParser {
public:
  explicit ScriptParser(antlr4::TokenStream* input) : CSharpParser(input) { PredictionSimulator::InstallOn(*this); }

  void enterRule(antlr4::ParserRuleContext* localctx, size_t state, size_t ruleIndex) override {
    CSharpParser::enterRule(localctx, state, ruleIndex);
    // Rules leave no trace when they end, but a new rule's parent is the
    // innermost rule still open: what lies above it on the stack has ended.
    while (!_open.empty() && _open.back() != localctx->parent) {
      _open.pop_back();
    }
    _open.push_back(localctx);
    if (_open.size() > MAX_RULE_DEPTH) {
      throw NestingTooDeep(localctx->getStart());
    }
  }

  // A labelled alternative swaps the open rule's context for its own.
  void enterOuterAlt(antlr4::ParserRuleContext* localctx, size_t altNum) override {
    if (!_open.empty() && _open.back() == _ctx) {
      _open.back() = localctx;
    }
    CSharpParser::enterOuterAlt(localctx, altNum);
  }

  void reset() override {
    CSharpParser::reset();
    _open.clear();
  }

protected:
  // A rule's parent is always a rule context: the run time finds that out
  // with a dynamic_cast on every rule entry.
  void addContextToParseTree() override {
    if (auto* parent = static_cast<antlr4::ParserRuleContext*>(_ctx->parent)) {
      parent->addChild(_ctx);
    }
  }

private:
  std::vector<antlr4::tree::ParseTree*> _open;
};

// Line (1-based) and column (0-based, in code points) of a byte offset.
SyntaxError ErrorAt(std::string_view text, size_t offset, std::string message) {
  SyntaxError error{1, 0, std::move(message)};
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') {
      ++error.line;
      error.column = 0;
    } else if ((byte & 0xC0) != 0x80) {
      ++error.column;
    }
  }
  return error;
}

// Refuses text that the run time cannot decode; returns false with the error filled in.
bool CheckReadable(std::string_view text, std::vector<SyntaxError>& errors) {
  const size_t bad = FindInvalidUtf8(text);
  if (bad == std::string_view::npos) {
    return true;
  }
  errors.push_back(ErrorAt(text, bad, "invalid UTF-8 byte sequence"));
  return false;
}

}  // namespace

ParseResult Parse(std::string_view text, EntryRule rule) {
  ParseResult result;
  if (!CheckReadable(text, result.errors)) {
    result.failed = true;
    return result;
  }
  ErrorCollector* reported = nullptr;
  try {
    auto collector = std::make_unique<ErrorCollector>();
    reported = collector.get();
    result._listener = std::move(collector);
    result._input = std::make_unique<antlr4::ANTLRInputStream>(std::string(text));
    result._lexer = std::make_unique<csharp_grammar::CSharpLexer>(result._input.get());
    result._lexer->removeErrorListeners();
    result._lexer->addErrorListener(result._listener.get());
    auto counted = std::make_unique<CountingTokenStream>(result._lexer.get());
    CountingTokenStream& counting = *counted;
    result._tokens = std::move(counted);
    CheckNestingDepth(*result._tokens);
    result._parser = std::make_unique<ScriptParser>(result._tokens.get());
    csharp_grammar::CSharpParser& parser = *result._parser;
    auto* simulator = parser.getInterpreter<PredictionSimulator>();
    PredictionSimulator::Budget budget;
    budget.workLimit = PredictionWorkBudget(result._tokens->size());
    budget.stepLimit = LookAheadBudget(result._tokens->size());
    simulator->UseBudget(&budget);
    counting.UseBudget(&budget);
    auto run = [&parser, rule]() -> antlr4::ParserRuleContext* {
      switch (rule) {
        case EntryRule::Expression:
          return parser.expression();
        case EntryRule::Assignment:
          return parser.assignment();
        case EntryRule::StatementList:
          break;
      }
      return parser.statement_list();
    };
    // Fast pass: simple prediction, silent, giving up at the first error.
    // When it gets through, its tree is the one full prediction would build;
    // full prediction is much slower where the grammar is ambiguous (casts,
    // dangling else, rank specifiers), as it is redone every time.
    parser.removeErrorListeners();
    parser.setErrorHandler(std::make_shared<antlr4::BailErrorStrategy>());
    simulator->setPredictionMode(antlr4::atn::PredictionMode::SLL);
    try {
      result.tree = run();
    } catch (const antlr4::ParseCancellationException&) {
      result.tree = nullptr;
    }
    // A spent budget made the rest of the text look like its end.
    auto checkBudget = [&budget] {
      if (budget.spent) {
        throw PredictionSimulator::TooComplex(budget);
      }
    };
    checkBudget();
    if (result.tree == nullptr) {
      // Full prediction with the default recovery and its reports.
      parser.reset();
      parser.addErrorListener(result._listener.get());
      parser.setErrorHandler(std::make_shared<antlr4::DefaultErrorStrategy>());
      simulator->setPredictionMode(antlr4::atn::PredictionMode::LL);
      result.tree = run();
    }
    checkBudget();
    result.errors = std::move(reported->errors);
  } catch (const std::exception& e) {
    if (reported != nullptr) {
      result.errors = std::move(reported->errors);
    }
    result.tree = nullptr;
    result.failed = true;
    size_t line = 0;
    size_t column = 0;
    if (const auto* nesting = dynamic_cast<const NestingTooDeep*>(&e)) {
      line = nesting->line, column = nesting->column;
    } else if (const auto* complex = dynamic_cast<const PredictionSimulator::TooComplex*>(&e)) {
      line = complex->line, column = complex->column;
    }
    result.errors.push_back({line, column, e.what()});
  }
  return result;
}

std::vector<LexedToken> Tokenize(std::string_view text, std::vector<SyntaxError>* errors) {
  std::vector<SyntaxError> unreadable;
  ErrorCollector listener;
  std::vector<LexedToken> tokens;
  if (CheckReadable(text, unreadable)) {
    try {
      antlr4::ANTLRInputStream input{std::string(text)};
      csharp_grammar::CSharpLexer lexer(&input);
      lexer.removeErrorListeners();
      lexer.addErrorListener(&listener);
      for (;;) {
        std::unique_ptr<antlr4::Token> token = lexer.nextToken();
        tokens.push_back({token->getType(), token->getChannel(), token->getText(), token->getLine(),
                          token->getCharPositionInLine()});
        if (token->getType() == antlr4::Token::EOF) {
          break;
        }
      }
    } catch (const std::exception& e) {
      listener.errors.push_back({0, 0, std::string("lexer failure: ") + e.what()});
    }
  }
  if (errors != nullptr) {
    *errors = unreadable.empty() ? std::move(listener.errors) : std::move(unreadable);
  }
  return tokens;
}

namespace {

// The generator keeps its tables private to instances; they are static all the
// same, so one throwaway parser gives references that live for the process.
const csharp_grammar::CSharpParser& TableParser() {
  struct Holder {
    antlr4::ANTLRInputStream input;
    csharp_grammar::CSharpLexer lexer{&input};
    antlr4::CommonTokenStream tokens{&lexer};
    csharp_grammar::CSharpParser parser{&tokens};
  };
  static const Holder holder;
  return holder.parser;
}

}  // namespace

const std::vector<std::string>& RuleNames() {
  return TableParser().getRuleNames();
}

const antlr4::dfa::Vocabulary& ParserVocabulary() {
  return TableParser().getVocabulary();
}

namespace {

void AppendTree(antlr4::tree::ParseTree* node, bool compact, std::string& out) {
  if (auto* error = dynamic_cast<antlr4::tree::ErrorNode*>(node)) {
    out += "<error " + error->getText() + ">";
    return;
  }
  auto* rule = dynamic_cast<antlr4::ParserRuleContext*>(node);
  if (rule == nullptr) {
    out += node->getText();
    return;
  }
  if (compact && rule->children.size() == 1) {
    AppendTree(rule->children[0], compact, out);
    return;
  }
  const auto& names = RuleNames();
  const size_t index = rule->getRuleIndex();
  out += '(';
  out += index < names.size() ? names[index] : std::string("?");
  for (antlr4::tree::ParseTree* child : rule->children) {
    out += ' ';
    AppendTree(child, compact, out);
  }
  out += ')';
}

}  // namespace

std::string TreeToString(antlr4::tree::ParseTree* tree, bool compact) {
  std::string out;
  if (tree != nullptr) {
    AppendTree(tree, compact, out);
  }
  return out;
}

size_t FindInvalidUtf8(std::string_view text) {
  return engine::FindInvalidUtf8(text);
}

}  // namespace ZibScript
