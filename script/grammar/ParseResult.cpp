/*
 * Gathers error nodes and tree text from a finished parse, leaving the tree itself unchanged.
 */
#include "script/grammar/ParseResult.h"

#include "script/grammar/Frontend.h"

namespace ZibScript {

ParseResult::ParseResult() = default;
// The parser and streams stay at their heap addresses when moved, so tree remains valid in the new
// owner.
ParseResult::ParseResult(ParseResult&&) noexcept = default;
ParseResult& ParseResult::operator=(ParseResult&&) noexcept = default;
ParseResult::~ParseResult() = default;

namespace {

void CollectErrorNodes(antlr4::tree::ParseTree* node, std::vector<antlr4::tree::ErrorNode*>& out) {
  if (auto* error = dynamic_cast<antlr4::tree::ErrorNode*>(node)) {
    out.push_back(error);
    // An error node is a leaf, so there is nothing below it to search.
    return;
  }
  for (antlr4::tree::ParseTree* child : node->children) {
    CollectErrorNodes(child, out);
  }
}

}  // namespace

std::vector<antlr4::tree::ErrorNode*> ParseResult::ErrorNodes() const {
  std::vector<antlr4::tree::ErrorNode*> nodes;
  // A failed parse gives an empty list.
  if (tree != nullptr) {
    CollectErrorNodes(tree, nodes);
  }
  return nodes;
}

std::string ParseResult::TreeText(bool compact) const {
  return TreeToString(tree, compact);
}

}  // namespace ZibScript
