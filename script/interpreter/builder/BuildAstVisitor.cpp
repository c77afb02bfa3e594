/*
 * Turns the ANTLR parse tree of a script into the interpreter's own node tree. The Visit methods
 * mostly read the children of their grammar rule by position, visit the ones that matter and hand
 * a new owning node up to the caller. Lists travel upwards inside an ExpressionsListNode, which
 * ExpressionsOf unpacks again. Type names are resolved through TypeConversions while the tree is
 * being built, so using directives take effect during the walk and many unknown types raise a
 * ScriptError before anything runs.
 */
#include "script/interpreter/builder/BuildAstVisitor.h"

#include "script/interpreter/ICallable.h"
#include "script/interpreter/Marshal.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/Type.h"
#include "script/interpreter/TypeConversions.h"
#include "script/interpreter/nodes/AssignmentNode.h"
#include "script/interpreter/nodes/BinaryOperatorNode.h"
#include "script/interpreter/nodes/BreakNode.h"
#include "script/interpreter/nodes/CastOperatorNode.h"
#include "script/interpreter/nodes/ConditionalExpression.h"
#include "script/interpreter/nodes/ConditionalNode.h"
#include "script/interpreter/nodes/ContinueNode.h"
#include "script/interpreter/nodes/ExpressionsListNode.h"
#include "script/interpreter/nodes/ForeachLoopNode.h"
#include "script/interpreter/nodes/FunctionNode.h"
#include "script/interpreter/nodes/IdentifierNode.h"
#include "script/interpreter/nodes/IndexerAccessNode.h"
#include "script/interpreter/nodes/LitteralNode.h"
#include "script/interpreter/nodes/LocalVariableDefinition.h"
#include "script/interpreter/nodes/LoopNode.h"
#include "script/interpreter/nodes/MemberAccessNode.h"
#include "script/interpreter/nodes/MethodCallNode.h"
#include "script/interpreter/nodes/NoOpNode.h"
#include "script/interpreter/nodes/ObjectCreationNode.h"
#include "script/interpreter/nodes/PostOperatorNode.h"
#include "script/interpreter/nodes/ReturnNode.h"
#include "script/interpreter/nodes/StatementsListNode.h"
#include "script/interpreter/nodes/SwitchBlockNode.h"
#include "script/interpreter/nodes/SwitchSection.h"
#include "script/interpreter/nodes/TypeNode.h"
#include "script/interpreter/nodes/UnaryOperatorNode.h"

namespace ZibScript {

using P = csharp_grammar::CSharpParser;
using antlr4::ParserRuleContext;
using antlr4::tree::ParseTree;
using antlr4::tree::TerminalNode;

namespace {

// ANTLR numbers lines from 1, so 0 can stand for a context that is null or has no start token.
int Line(antlr4::ParserRuleContext* context) {
  antlr4::Token* start = context ? context->getStart() : nullptr;
  return start ? static_cast<int>(start->getLine()) : 0;
}

// An index past the end gives null instead of reading outside the vector. Optional parts, and
// trees cut short by a syntax error, can therefore be probed without a size check first.
ParseTree* Child(ParserRuleContext* context, size_t index) {
  return index < context->children.size() ? context->children[index] : nullptr;
}

std::string ChildText(ParserRuleContext* context, size_t index) {
  ParseTree* child = Child(context, index);
  return child ? child->getText() : "";
}

// The terminal check matters because getText() of a rule joins the text of everything below it, so
// a rule could spell the same text as a token. A null tree is simply no match, which lets callers
// pass the result of Child directly.
bool IsToken(ParseTree* tree, const char* text) {
  return tree && dynamic_cast<TerminalNode*>(tree) && tree->getText() == text;
}

// Gives null both for a null node and for a node of another class, so one test at the caller
// covers a missing type and an expression standing where a type was expected.
TypeNode* AsTypeNode(const NodePtr& node) { return dynamic_cast<TypeNode*>(node.get()); }

const Type* ObjectType() { return TypeOf<Value>(); }
const Type* CallableType() { return TypeOf<ICallable>(); }

// One bracket level more, or the array rank of a "[,,]" specifier.
int RankOf(ParserRuleContext* rankSpecifier) {
  // The rank is one more than the commas: "[]" has none and gives 1, "[,,]" has two and gives 3.
  int commas = 0;
  for (ParseTree* child : rankSpecifier->children)
    if (child->getText() == ",") ++commas;
  return commas + 1;
}

// Rebuilt by the parser's error recovery: the children are not where the rule puts them.
bool Repaired(ParserRuleContext* context) {
  // Both checks are needed. ANTLR stores an exception when a rule is abandoned, but when it
  // inserts or drops a single token it leaves just an error node among the children. Nested rules
  // are not searched.
  if (context->exception) return true;
  for (ParseTree* child : context->children)
    if (dynamic_cast<antlr4::tree::ErrorNode*>(child)) return true;
  return false;
}

}  // namespace

// --- helpers -------------------------------------------------------------------------------

NodePtr BuildAstVisitor::ChildNode(ParserRuleContext* context, size_t index) {
  // A missing child becomes a null node, which is how optional parts reach the node constructors.
  ParseTree* child = Child(context, index);
  return child ? Visit(child) : nullptr;
}

NodeList BuildAstVisitor::ExpressionsOf(NodePtr node) {
  NodeList list;
  // The entries are moved out and the emptied carrier dies with `node`. Any other node becomes a
  // list of one, and null becomes an empty list, so callers need not know whether the grammar
  // produced a list or a single expression.
  if (auto* carrier = dynamic_cast<ExpressionsListNode*>(node.get())) return std::move(carrier->expressions);
  if (node) list.push_back(std::move(node));
  return list;
}

NodeList BuildAstVisitor::ListOfChildren(ParserRuleContext* context, size_t first, size_t step, size_t end) {
  NodeList list;
  // A step of 2 passes over the separators: in "a, b, c" the children 0, 2 and 4 are visited and
  // the commas at 1 and 3 are not. Null results are kept, so an entry's position still matches its
  // place in the source.
  for (size_t i = first; i < end && i < context->children.size(); i += step) list.push_back(Visit(context->children[i]));
  return list;
}

// The nodes of the rule children only, so separators, braces and a trailing comma add
// nothing.
NodeList BuildAstVisitor::RuleChildNodes(ParserRuleContext* context) {
  NodeList list;
  // Tokens are terminals and fail this cast, so "{ 1, 2, }" gives two nodes although it has six
  // children.
  for (ParseTree* child : context->children)
    if (dynamic_cast<ParserRuleContext*>(child)) list.push_back(Visit(child));
  return list;
}

const Type* BuildAstVisitor::RequireType(ParserRuleContext* context, size_t index) {
  NodePtr node = ChildNode(context, index);
  TypeNode* typeNode = AsTypeNode(node);
  // Two cases are refused here: a child that produced some other node, such as a member access,
  // and a TypeNode whose name resolved to nothing. Callers can use the returned pointer without a
  // null check.
  if (!typeNode || !typeNode->baseType) throw ScriptError("Unknown type " + ChildText(context, index));
  return typeNode->baseType;
}

const Type* BuildAstVisitor::ResolveType(const std::string& name, const NodeList* typeArgs) {
  // The using directives are applied to the plain name first, and the arity suffix is added
  // afterwards. Dictionary with two type arguments is thus looked up as "Dictionary`2", the name
  // of its generic definition.
  std::string fullName = TypeConversions::ResolveUsingClass(name);
  size_t arity = typeArgs ? typeArgs->size() : 0;
  if (arity > 0) fullName += "`" + std::to_string(arity);
  const Type* type = TypeConversions::ResolveType(fullName);
  // An unknown name returns null instead of throwing, because several callers then try another
  // reading of the text. This happens before the arguments are examined, so a bad type argument is
  // reported only when the generic definition itself exists.
  if (!type || arity == 0) return type;
  TypeArgs arguments;
  for (const NodePtr& node : *typeArgs) {
    TypeNode* typeNode = AsTypeNode(node);
    if (!typeNode || !typeNode->baseType) throw ScriptError("Unknown type argument of " + name);
    arguments.push_back(typeNode->baseType);
  }
  return type->MakeGenericType(arguments);
}

std::vector<FunctionParam> BuildAstVisitor::Parameters(const std::vector<ParserRuleContext*>& declarations) {
  std::vector<FunctionParam> parameters;
  for (ParserRuleContext* declaration : declarations) {
    const Type* type = RequireType(declaration, 0);
    // A declaration reads as type, name, "=", default, so in "int count = 5" the default is child
    // 3. Without the "=" the parameter carries a null default.
    NodePtr defaultValue = IsToken(Child(declaration, 2), "=") ? ChildNode(declaration, 3) : nullptr;
    parameters.emplace_back(type, ChildText(declaration, 1), std::move(defaultValue));
  }
  return parameters;
}

// "a, b, c" in a for loop's initialiser or iterator: every expression runs, in order.
NodePtr BuildAstVisitor::CommaList(ParserRuleContext* context) {
  // A single child is passed through as it is, which also covers a declaration such as "int i = 0"
  // that is not an expression. Several expressions, as in "i++, j--", become a statement list.
  if (context->children.size() == 1) return ChildNode(context, 0);
  NodeList expressions;
  for (ParseTree* child : context->children)
    if (dynamic_cast<P::ExpressionContext*>(child)) expressions.push_back(Visit(child));
  return std::make_unique<StatementsListNode>(std::move(expressions), Line(context));
}

// --- expressions ---------------------------------------------------------------------------

NodePtr BuildAstVisitor::VisitLiteral(P::LiteralContext* context) {
  // The literal is parsed once, while the tree is built, and the node holds the finished value.
  return std::make_unique<LitteralNode>(TypeConversions::ParseLitteral(context->getText()), Line(context));
}

NodePtr BuildAstVisitor::VisitIdentifier(P::IdentifierContext* context) {
  return std::make_unique<IdentifierNode>(context->getText(), Line(context));
}

NodePtr BuildAstVisitor::VisitExpression(P::ExpressionContext* context) { return ChildNode(context, 0); }

NodePtr BuildAstVisitor::VisitAssignment(P::AssignmentContext* context) {
  // The operator text is handed on unchanged, so "=" and compound forms such as "+=" share one
  // node class, which tells them apart by that text.
  return std::make_unique<AssignmentNode>(ChildText(context, 1), ChildNode(context, 0), ChildNode(context, 2), Line(context));
}

NodePtr BuildAstVisitor::VisitConditional_expression(P::Conditional_expressionContext* context) {
  // In "c ? a : b" the operands are children 0, 2 and 4. With fewer than five children there is no
  // conditional at this level and the inner expression passes through.
  if (context->children.size() < 5) return VisitChildren(context);
  return std::make_unique<ConditionalExpression>(ChildNode(context, 0), ChildNode(context, 2), ChildNode(context, 4),
                                                 Line(context));
}

// a ?? b: a once, and b only when a is null.
NodePtr BuildAstVisitor::VisitNull_coalescing_expression(P::Null_coalescing_expressionContext* context) {
  if (context->children.size() < 3) return VisitChildren(context);
  return std::make_unique<BinaryOperatorNode>("??", ChildNode(context, 0), ChildNode(context, 2), Line(context));
}

NodePtr BuildAstVisitor::VisitBinaryOperation(ParserRuleContext* context) {
  // The grammar nests one rule per precedence level, so a plain operand travels through all of
  // them. Levels without an operator add no node of their own.
  if (context->children.size() < 3) return VisitChildren(context);
  int line = Line(context);
  NodePtr current = ChildNode(context, 0);
  // Folds from the left: "a - b - c" has the children a, -, b, -, c. At i = 1 the result is (a -
  // b), at i = 3 it is ((a - b) - c). Grouping from the right would change the result of
  // subtraction, division and shifts. The i + 1 bound ensures that an operator is used only when
  // an operand follows it.
  for (size_t i = 1; i + 1 < context->children.size(); i += 2) {
    current = std::make_unique<BinaryOperatorNode>(ChildText(context, i), std::move(current), ChildNode(context, i + 1), line);
  }
  return current;
}

// Precedence is already settled by how the grammar nests these rules, so one builder serves them
// all and takes the operator from the child's text.
NodePtr BuildAstVisitor::VisitConditional_or_expression(P::Conditional_or_expressionContext* c) { return VisitBinaryOperation(c); }
NodePtr BuildAstVisitor::VisitConditional_and_expression(P::Conditional_and_expressionContext* c) { return VisitBinaryOperation(c); }
NodePtr BuildAstVisitor::VisitInclusive_or_expression(P::Inclusive_or_expressionContext* c) { return VisitBinaryOperation(c); }
NodePtr BuildAstVisitor::VisitExclusive_or_expression(P::Exclusive_or_expressionContext* c) { return VisitBinaryOperation(c); }
NodePtr BuildAstVisitor::VisitAnd_expression(P::And_expressionContext* c) { return VisitBinaryOperation(c); }
NodePtr BuildAstVisitor::VisitEquality_expression(P::Equality_expressionContext* c) { return VisitBinaryOperation(c); }
NodePtr BuildAstVisitor::VisitRelational_expression(P::Relational_expressionContext* c) { return VisitBinaryOperation(c); }
NodePtr BuildAstVisitor::VisitShift_expression(P::Shift_expressionContext* c) { return VisitBinaryOperation(c); }
NodePtr BuildAstVisitor::VisitAdditive_expression(P::Additive_expressionContext* c) { return VisitBinaryOperation(c); }
NodePtr BuildAstVisitor::VisitMultiplicative_expression(P::Multiplicative_expressionContext* c) { return VisitBinaryOperation(c); }

NodePtr BuildAstVisitor::VisitUnary_expression(P::Unary_expressionContext* context) {
  if (context->children.size() < 2) return VisitChildren(context);
  // An opening parenthesis as the first child marks a cast: "(int)x" has the type at 1 and the
  // operand at 3. A prefix operator such as "-x" has its operand at 1.
  if (IsToken(Child(context, 0), "(")) {
    const Type* castType = RequireType(context, 1);
    return std::make_unique<CastOperatorNode>(castType, ChildNode(context, 3), Line(context));
  }
  return std::make_unique<UnaryOperatorNode>(ChildText(context, 0), ChildNode(context, 1), Line(context));
}

NodePtr BuildAstVisitor::VisitPrimary_expression(P::Primary_expressionContext* context) {
  if (context->children.size() < 2) return VisitChildren(context);
  int line = Line(context);
  NodePtr current = ChildNode(context, 0);
  // Each suffix wraps everything built so far, so the chain is read from left to right.
  // "a.b(1)[0]" becomes a member access on a, then a call of that member, then an indexer on the
  // call's result. The wrapping order is the evaluation order, and the outermost node is the last
  // suffix.
  for (size_t i = 1; i < context->children.size(); ++i) {
    ParseTree* child = context->children[i];
    if (IsToken(child, "++") || IsToken(child, "--")) {
      current = std::make_unique<PostOperatorNode>(child->getText(), std::move(current), line);
    } else if (auto* member = dynamic_cast<P::Member_accessContext*>(child)) {
      std::optional<TypeArgs> generic;
      // The optional stays empty when no type arguments were written, which keeps a plain member
      // access distinct from one carrying a list.
      if (member->children.size() > 2) {
        generic.emplace();
        for (NodePtr& node : ExpressionsOf(ChildNode(member, 2))) {
          TypeNode* typeNode = AsTypeNode(node);
          if (!typeNode || !typeNode->baseType) throw ScriptError("Unknown type argument of " + ChildText(member, 1));
          generic->push_back(typeNode->baseType);
        }
      }
      current = std::make_unique<MemberAccessNode>(std::move(current), ChildText(member, 1), std::move(generic), line);
    } else if (auto* call = dynamic_cast<P::Method_invocationContext*>(child)) {
      NodeList arguments;
      // For "f()" child 1 is the closing parenthesis, so the cast fails and the call gets an empty
      // argument list.
      if (auto* list = dynamic_cast<P::Argument_listContext*>(Child(call, 1))) arguments = ExpressionsOf(Visit(list));
      current = std::make_unique<MethodCallNode>(std::move(current), std::move(arguments), line);
    } else if (auto* bracket = dynamic_cast<P::Bracket_expressionContext*>(child)) {
      // The indices by their class, so a leading "?" does not shift them.
      NodeList indices;
      for (ParseTree* part : bracket->children)
        if (dynamic_cast<P::ExpressionContext*>(part)) indices.push_back(Visit(part));
      current = std::make_unique<IndexerAccessNode>(std::move(current), std::move(indices), line);
    }
  }
  return current;
}

NodePtr BuildAstVisitor::VisitParenthesisExpressions(P::ParenthesisExpressionsContext* context) {
  return ChildNode(context, 1);
}

NodePtr BuildAstVisitor::VisitTypeofExpression(P::TypeofExpressionContext* context) {
  ParseTree* argument = Child(context, 2);
  if (auto* unbound = dynamic_cast<P::Unbound_type_nameContext*>(argument)) {
    // A dotted type name is meant as a whole; only when it names no type does the last part
    // stand alone.
    if (const Type* type = ResolveType(unbound->getText(), nullptr)) return std::make_unique<TypeNode>(type, Line(context));
    return unbound->children.empty() ? nullptr : Visit(unbound->children.back());
  }
  return ChildNode(context, 2);
}

NodePtr BuildAstVisitor::VisitSimpleNameExpression(P::SimpleNameExpressionContext* context) {
  if (context->children.size() < 2) return VisitChildren(context);
  // A generic type written as an expression (for its static members).
  NodeList typeArgs = ExpressionsOf(ChildNode(context, 1));
  // The name is tried together with its type arguments, so List with one argument is looked up as
  // "List`1". If that names no type, the identifier alone is used.
  if (const Type* type = ResolveType(ChildText(context, 0), &typeArgs)) return std::make_unique<TypeNode>(type, Line(context));
  return ChildNode(context, 0);
}

// `12.ToString` is one token: the number, then a member of it, as `(12).ToString` reads.
NodePtr BuildAstVisitor::VisitLiteralAccessExpression(P::LiteralAccessExpressionContext* context) {
  const std::string text = context->getText();
  // Splits at the first dot: "12.ToString" gives the literal text "12" and the member "ToString".
  const size_t dot = text.find('.');
  if (dot == std::string::npos) throw ScriptError("Failed parsing literal access " + text);
  std::string member = text.substr(dot + 1);
  // A leading "@" lets a keyword serve as a name in C# and is not part of the name itself.
  if (!member.empty() && member[0] == '@') member.erase(0, 1);
  const int line = Line(context);
  auto literal = std::make_unique<LitteralNode>(TypeConversions::ParseLitteral(text.substr(0, dot)), line);
  return std::make_unique<MemberAccessNode>(std::move(literal), member, std::nullopt, line);
}

NodePtr BuildAstVisitor::VisitObjectCreationExpression(P::ObjectCreationExpressionContext* context) {
  int line = Line(context);
  // In "new[] { 1, 2 }" the brackets stand where the type would be. Checking here gives a precise
  // message before RequireType reports "[]" as an unknown type.
  if (dynamic_cast<P::Rank_specifierContext*>(Child(context, 1))) throw ScriptError("Array creation without an element type");
  const Type* objectType = RequireType(context, 1);
  auto node = std::make_unique<ObjectCreationNode>(objectType, line);
  // Shared by the initializer forms below. Array, object and collection initializers all end up in
  // the same field, so the node sees one flat list whose entries may themselves be lists.
  auto initializerOf = [&](ParseTree* child) {
    NodePtr list = Visit(child);
    if (list) node->arrayInitializer = ExpressionsOf(std::move(list));
  };
  for (size_t i = 2; i < context->children.size(); ++i) {
    ParseTree* child = context->children[i];
    if (auto* rank = dynamic_cast<P::Rank_specifierContext*>(child)) {
      // Each specifier wraps the type reached so far. For "new int[3][]" the sized bracket first
      // makes int[], and the trailing "[]" then makes an array of int[].
      node->objectType = TypeConversions::MakeArrayType(node->objectType, RankOf(rank));
    } else if (auto* arguments = dynamic_cast<P::Object_creation_expressionContext*>(child)) {
      if (auto* list = dynamic_cast<P::Argument_listContext*>(Child(arguments, 1))) node->parametters = ExpressionsOf(Visit(list));
      if (auto* init = dynamic_cast<P::Object_or_collection_initializerContext*>(arguments->children.back())) initializerOf(init);
    } else if (IsToken(child, "[")) {
      NodeList dimensions;
      // Advances the outer loop's index too: it starts after "[" and stops on "]", which the outer
      // ++i then passes. The sizes between are therefore not seen again as unexpected parts.
      for (++i; i < context->children.size() && !IsToken(context->children[i], "]"); ++i) {
        ParseTree* part = context->children[i];
        if (dynamic_cast<P::Expression_listContext*>(part)) {
          for (NodePtr& entry : ExpressionsOf(Visit(part))) dimensions.push_back(std::move(entry));
        } else {
          dimensions.push_back(Visit(part));
        }
      }
      // The rank is the number of sizes, so "new int[2, 3]" gives rank 2. It has to be read before
      // the list is moved into the node on the next statement.
      node->objectType = TypeConversions::MakeArrayType(node->objectType, static_cast<int>(dimensions.size()));
      node->arrayDimentions = std::move(dimensions);
    } else if (dynamic_cast<P::Object_or_collection_initializerContext*>(child) ||
               dynamic_cast<P::Array_initializerContext*>(child)) {
      initializerOf(child);
    } else {
      // Refusing unknown children keeps a part of the expression from being dropped silently.
      throw ScriptError("Unexpected part of a new expression: " + child->getText());
    }
  }
  return node;
}

NodePtr BuildAstVisitor::VisitExpression_list(P::Expression_listContext* context) {
  // Entries sit at the even child positions with commas between them. The node is just a carrier
  // that the enclosing rule unpacks with ExpressionsOf.
  return std::make_unique<ExpressionsListNode>(ListOfChildren(context, 0, 2, context->children.size()), Line(context));
}

NodePtr BuildAstVisitor::VisitArgument_list(P::Argument_listContext* context) {
  return std::make_unique<ExpressionsListNode>(ListOfChildren(context, 0, 2, context->children.size()), Line(context));
}

NodePtr BuildAstVisitor::VisitCollection_initializer(P::Collection_initializerContext* context) {
  return std::make_unique<ExpressionsListNode>(RuleChildNodes(context), Line(context));
}

NodePtr BuildAstVisitor::VisitElement_initializer(P::Element_initializerContext* context) {
  // An element in braces, such as the pair "{ key, value }" of a dictionary initializer, has its
  // expression list at child 1. It stays a list node of its own, so the outer initializer keeps
  // one entry per element. An element without braces passes through.
  if (context->children.size() < 2) return VisitChildren(context);
  return ChildNode(context, 1);
}

NodePtr BuildAstVisitor::VisitArray_initializer(P::Array_initializerContext* context) {
  return std::make_unique<ExpressionsListNode>(RuleChildNodes(context), Line(context));
}

NodePtr BuildAstVisitor::VisitLambda_expression(P::Lambda_expressionContext* context) {
  // Besides refusing the keyword, this guarantees that the signature, the arrow and the body are
  // children 0, 1 and 2, as the code below expects.
  if (context->ASYNC()) throw ScriptError("Async lambdas are not supported");
  auto* signature = context->anonymous_function_signature();
  std::vector<FunctionParam> parameters;
  if (signature) {
    // In "x => x + 1" the parameter is a bare name with no declared type, so it is typed as object
    // and can take any value.
    if (auto* name = signature->identifier()) {
      parameters.emplace_back(ObjectType(), name->getText(), nullptr);
    } else {
      std::vector<ParserRuleContext*> declarations;
      for (auto* parameter : FindChildren<P::Explicit_anonymous_function_parameterContext>(signature))
        declarations.push_back(parameter);
      parameters = Parameters(declarations);
    }
  }
  // A lambda states no return type, hence the null. The body at child 2 may be a block or a single
  // expression.
  return std::make_unique<FunctionNode>(nullptr, std::move(parameters), ChildNode(context, 2), Line(context));
}

// --- types ---------------------------------------------------------------------------------

NodePtr BuildAstVisitor::VisitType_(P::Type_Context* context) {
  int line = Line(context);
  auto* baseType = context->base_type();
  if (!baseType) return VisitChildren(context);
  if (context->children.size() == 1) {
    // The whole text is tried as one name first. Only when that fails is the base type visited,
    // which can take type arguments apart or read the last part of a dotted name as a member.
    if (const Type* type = ResolveType(context->getText(), nullptr)) return std::make_unique<TypeNode>(type, line);
    return Visit(baseType);
  }
  NodePtr baseNode = Visit(baseType);
  TypeNode* typeNode = AsTypeNode(baseNode);
  // Visiting the base may give something other than a TypeNode, for instance a member access, and
  // the plain text is then resolved instead.
  const Type* type = typeNode ? typeNode->baseType : ResolveType(baseType->getText(), nullptr);
  if (!type) throw ScriptError("Unknown type " + baseType->getText());
  // "int[][]" has two specifiers and is wrapped twice with rank 1, while "int[,]" has one
  // specifier and is wrapped once with rank 2.
  for (auto* rank : context->rank_specifier()) type = TypeConversions::MakeArrayType(type, RankOf(rank));
  return std::make_unique<TypeNode>(type, line);
}

NodePtr BuildAstVisitor::VisitNamespace_or_type_name(P::Namespace_or_type_nameContext* context) {
  int line = Line(context);
  std::string name;
  NodeList typeArgs;
  // The identifiers are rejoined with dots and the type arguments are gathered separately, so the
  // name looked up never contains angle brackets. "A.B<int>" becomes the name "A.B" with one
  // argument.
  for (ParseTree* child : context->children) {
    if (dynamic_cast<P::IdentifierContext*>(child)) {
      name += (name.empty() ? "" : ".") + child->getText();
    } else if (dynamic_cast<P::Type_argument_listContext*>(child)) {
      for (NodePtr& node : ExpressionsOf(Visit(child))) typeArgs.push_back(std::move(node));
    }
  }
  if (const Type* type = ResolveType(name, &typeArgs)) return std::make_unique<TypeNode>(type, line);
  // Splits at the last dot: "A.B.C" that names no type is read as member C of type A.B. A name
  // without a dot has no owner to try, so it fails here.
  size_t dot = name.rfind('.');
  if (dot == std::string::npos) throw ScriptError("Failed parsing Namespace or Type " + name);
  // A static member written where a type was expected: a member of the type before it.
  auto owner = std::make_unique<TypeNode>(ResolveType(name.substr(0, dot), nullptr), line);
  return std::make_unique<MemberAccessNode>(std::move(owner), name.substr(dot + 1), std::nullopt, line);
}

NodePtr BuildAstVisitor::VisitPredefined_type(P::Predefined_typeContext* context) {
  // An unresolved name still gives a TypeNode, with a null base type. Code that needs a real type
  // has to test for that, as RequireType does.
  return std::make_unique<TypeNode>(ResolveType(context->getText(), nullptr), Line(context));
}

NodePtr BuildAstVisitor::VisitSimple_type(P::Simple_typeContext* context) {
  return std::make_unique<TypeNode>(TypeConversions::ResolveType(context->getText()), Line(context));
}

NodePtr BuildAstVisitor::VisitIsType(P::IsTypeContext* context) {
  return std::make_unique<TypeNode>(TypeConversions::ResolveType(context->getText()), Line(context));
}

NodePtr BuildAstVisitor::VisitType_argument_list(P::Type_argument_listContext* context) {
  NodeList types;
  for (auto* type : context->type_()) types.push_back(Visit(type));
  return std::make_unique<ExpressionsListNode>(std::move(types), Line(context));
}

// --- statements ----------------------------------------------------------------------------

NodePtr BuildAstVisitor::VisitStatement_list(P::Statement_listContext* context) {
  NodeList statements;
  // Children that build nothing, such as an empty block, return null and are left out, so the list
  // holds real nodes only. Statements keep their source order.
  for (ParseTree* child : context->children)
    if (NodePtr node = Visit(child)) statements.push_back(std::move(node));
  return std::make_unique<StatementsListNode>(std::move(statements), Line(context));
}

NodePtr BuildAstVisitor::VisitBlock(P::BlockContext* context) {
  auto* list = context->statement_list();
  // An empty block "{ }" has no statement list and becomes null, not an empty list node.
  return list ? Visit(list) : nullptr;
}

NodePtr BuildAstVisitor::VisitDeclarationStatement(P::DeclarationStatementContext* context) { return ChildNode(context, 0); }

NodePtr BuildAstVisitor::VisitLocal_variable_declaration(P::Local_variable_declarationContext* context) {
  int line = Line(context);
  const Type* declared = nullptr;
  // "function" and "var" are recognised by their text before the child is visited, so neither goes
  // through type resolution. The first declares a callable, the second leaves the type open.
  std::string typeText = ChildText(context, 0);
  if (typeText == "function") {
    declared = CallableType();
  } else if (typeText != "var") {
    NodePtr typeNode = ChildNode(context, 0);
    if (TypeNode* node = AsTypeNode(typeNode)) declared = node->baseType;
  }
  // A declaration without a resolved type, "var" included, gets a variable of type object.
  const Type* variableType = declared ? declared : ObjectType();

  NodeList definitions;
  for (auto* declarator : context->local_variable_declarator()) {
    NodePtr initializer;
    if (auto* value = declarator->local_variable_initializer()) {
      initializer = Visit(value);
      // `T[] a = { ... }` makes the array; the bare list is no value of its own.
      if (value->array_initializer() && variableType->IsArray()) {
        // The creation node takes the variable's declared type, so "int[] a = { 1, 2 }" builds the
        // same kind of node as an explicit new with an initializer. The list is unpacked first
        // because the node stores entries, not the carrier.
        auto creation = std::make_unique<ObjectCreationNode>(variableType, Line(value));
        creation->arrayInitializer = ExpressionsOf(std::move(initializer));
        initializer = std::move(creation);
      }
    }
    definitions.push_back(std::make_unique<LocalVariableDefinition>(variableType, ChildText(declarator, 0),
                                                                    std::move(initializer), Line(declarator)));
  }
  // One declarator is returned as the definition itself. "int a = 1, b = 2;" gives a list of two
  // definitions, which share the type but have their own names, initializers and lines.
  if (definitions.size() == 1) return std::move(definitions.front());
  return std::make_unique<StatementsListNode>(std::move(definitions), line);
}

NodePtr BuildAstVisitor::VisitFunctionDeclarationStatement(P::FunctionDeclarationStatementContext* context) {
  int line = Line(context);
  NodePtr returnNode = ChildNode(context, 0);
  TypeNode* returnTypeNode = AsTypeNode(returnNode);
  // A return type that does not build a TypeNode is passed on as null, the same value a lambda
  // passes.
  const Type* returnType = returnTypeNode ? returnTypeNode->baseType : nullptr;

  auto* method = context->method_declaration();
  if (!method) throw ScriptError("Function without a declaration");
  std::vector<ParserRuleContext*> declarations;
  if (auto* formal = method->formal_parameter_list()) {
    // Both the parameter list and its fixed part are optional in the grammar, so "f()" leaves the
    // declarations empty.
    if (auto* fixed = formal->fixed_parameters()) {
      for (auto* parameter : fixed->fixed_parameter())
        if (auto* declaration = parameter->arg_declaration()) declarations.push_back(declaration);
    }
  }
  std::vector<FunctionParam> parameters = Parameters(declarations);

  NodePtr body;
  // A function may have a block body or a single expression after an arrow, and both become the
  // body node.
  if (auto* methodBody = method->method_body()) body = Visit(methodBody);
  else if (auto* expression = method->expression()) body = Visit(expression);

  std::string name = method->method_member_name() ? method->method_member_name()->getText() : "";
  auto function = std::make_unique<FunctionNode>(returnType, std::move(parameters), std::move(body), line);
  // A declared function is a local variable of callable type that starts out holding the function.
  // "int Add(int a, int b) { ... }" therefore defines a variable Add, and it exists from the point
  // where this statement runs.
  return std::make_unique<LocalVariableDefinition>(CallableType(), name, std::move(function), line);
}

NodePtr BuildAstVisitor::VisitExpressionStatement(P::ExpressionStatementContext* context) { return ChildNode(context, 0); }

NodePtr BuildAstVisitor::VisitIfStatement(P::IfStatementContext* context) {
  // In "if (c) a else b" the children are if, (, c, ), a, else, b. The else keyword is at 5 and
  // its statement at 6; without an else there are five children and the branch is null.
  NodePtr elseStatement = context->children.size() > 5 ? ChildNode(context, 6) : nullptr;
  return std::make_unique<ConditionalNode>(ChildNode(context, 2), ChildNode(context, 4), std::move(elseStatement), Line(context));
}

NodePtr BuildAstVisitor::VisitSwitchStatement(P::SwitchStatementContext* context) {
  auto node = std::make_unique<SwitchBlockNode>(ChildNode(context, 2), Line(context));
  for (auto* section : context->switch_section()) {
    // Every label but the last opens an empty section that falls through into the next,
    // so "case 1: case 2: ..." enters the statements for either value.
    std::vector<P::Switch_labelContext*> labels = section->switch_label();
    for (size_t i = 0; i < labels.size(); ++i) {
      P::Switch_labelContext* label = labels[i];
      // The default label has no expression to compare, so its section carries a null label and is
      // recognised by the flag.
      bool isDefault = ChildText(label, 0) == "default";
      NodePtr labelNode = isDefault ? nullptr : ChildNode(label, 1);
      NodePtr statements;
      // For "case 1: case 2: f();" the section for 1 gets an empty list and the section for 2 gets
      // the call. They must be added in source order, because falling through relies on the next
      // section being the next label.
      if (i + 1 < labels.size()) statements = std::make_unique<StatementsListNode>(Line(label));
      else if (auto* list = section->statement_list()) statements = Visit(list);
      node->sections.emplace_back(std::move(labelNode), isDefault, std::move(statements));
    }
  }
  return node;
}

NodePtr BuildAstVisitor::VisitWhileStatement(P::WhileStatementContext* context) {
  return std::make_unique<LoopNode>(LoopType::WhileLoop, nullptr, ChildNode(context, 2), nullptr, ChildNode(context, 4),
                                    Line(context));
}

NodePtr BuildAstVisitor::VisitDoStatement(P::DoStatementContext* context) {
  // The body comes before the condition here: in "do body while (c);" the body is child 1 and the
  // condition child 4. In a while loop they are 4 and 2.
  return std::make_unique<LoopNode>(LoopType::DoWhileLoop, nullptr, ChildNode(context, 4), nullptr, ChildNode(context, 1),
                                    Line(context));
}

NodePtr BuildAstVisitor::VisitForStatement(P::ForStatementContext* context) {
  // The three clauses are optional, so positions are counted while reading. A clause that is
  // present advances by 2, itself and its delimiter, and an absent one by 1. "for (i = 0; i < 3;
  // i++) f();" moves 2, 4, 6, 8 and finds the body at 8, while "for (;;) f();" moves 2, 3, 4, 5
  // and finds it at 5.
  size_t position = 2;
  NodePtr initialization;
  if (ChildText(context, position) != ";") {
    initialization = ChildNode(context, position);
    position += 2;
  } else {
    position += 1;
  }
  NodePtr condition;
  if (ChildText(context, position) != ";") {
    condition = ChildNode(context, position);
    position += 2;
  } else {
    // for (;;) runs until a break; a loop repaired from a syntax error keeps no condition
    // (and fails) rather than running forever.
    if (!Repaired(context)) condition = std::make_unique<LitteralNode>(Value::Boolean(true), Line(context));
    position += 1;
  }
  NodePtr increment;
  if (ChildText(context, position) != ")") {
    increment = ChildNode(context, position);
    position += 2;
  } else {
    position += 1;
  }
  // The position now lies just past the closing parenthesis, which is where the body starts.
  NodePtr statements = ChildNode(context, position);
  return std::make_unique<LoopNode>(LoopType::ForLoop, std::move(initialization), std::move(condition), std::move(increment),
                                    std::move(statements), Line(context));
}

NodePtr BuildAstVisitor::VisitFor_initializer(P::For_initializerContext* context) { return CommaList(context); }

NodePtr BuildAstVisitor::VisitFor_iterator(P::For_iteratorContext* context) { return CommaList(context); }

NodePtr BuildAstVisitor::VisitForeachStatement(P::ForeachStatementContext* context) {
  int line = Line(context);
  NodePtr typeNode = ChildNode(context, 2);
  TypeNode* declared = AsTypeNode(typeNode);
  // A loop variable whose type does not resolve, as with "var", is typed as object.
  const Type* type = declared && declared->baseType ? declared->baseType : ObjectType();
  // The variable has no initializer, since its values come from the collection as the loop runs.
  auto variable = std::make_unique<LocalVariableDefinition>(type, ChildText(context, 3), nullptr, line);
  return std::make_unique<ForeachLoopNode>(std::move(variable), ChildNode(context, 5), ChildNode(context, 7), line);
}

NodePtr BuildAstVisitor::VisitBreakStatement(P::BreakStatementContext* context) { return std::make_unique<BreakNode>(Line(context)); }

NodePtr BuildAstVisitor::VisitContinueStatement(P::ContinueStatementContext* context) {
  return std::make_unique<ContinueNode>(Line(context));
}

NodePtr BuildAstVisitor::VisitReturnStatement(P::ReturnStatementContext* context) {
  // In "return;" child 1 is the semicolon, and the null value marks a return without a result.
  NodePtr value = IsToken(Child(context, 1), ";") ? nullptr : ChildNode(context, 1);
  return std::make_unique<ReturnNode>(std::move(value), Line(context));
}

NodePtr BuildAstVisitor::VisitUsingClassDirective(P::UsingClassDirectiveContext* context) {
  // The using is registered while the tree is built, not when the script runs. Statements are
  // visited in source order, so it is in place before the names after it are resolved, and nothing
  // is left to do at run time.
  TypeConversions::AddUsing(ChildText(context, 1));
  return std::make_unique<NoOpNode>(Line(context));
}

}  // namespace ZibScript
