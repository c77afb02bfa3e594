/*
 * Walks the tree twice with separate resolvers, keeping a stack of frame chains that mirrors the
 * nesting. The layouts live outside the resolver, so names added by Declare in the first walk are
 * there for Bind in the second.
 */
#include "script/interpreter/ScopeResolver.h"

#include <limits>

#include "script/interpreter/ScriptRun.h"

namespace ZibScript {

void ScopeResolver::Resolve(ASTNode& root) {
  ScopeResolver declarations(false);
  declarations.Visit(&root);
  ScopeResolver bindings(true);
  bindings.Visit(&root);
}

void ScopeResolver::Visit(ASTNode* node) {
  if (!node) return;
  // The walk recurses with the tree's depth, so stack space is checked before each node.
  if (ScriptRun::StackLow() && ScriptRun::Active()) ScriptRun::Deepen();
  node->Resolve(*this);
}

void ScopeResolver::Visit(const NodeList& nodes) {
  for (const NodePtr& node : nodes) Visit(node.get());
}

void ScopeResolver::EnterScope(ScopeLayout& layout) { _chains.back().push_back(&layout); }

void ScopeResolver::LeaveScope() { _chains.back().pop_back(); }

void ScopeResolver::EnterFunction(ScopeLayout& layout) { _chains.push_back({&layout}); }

void ScopeResolver::LeaveFunction() { _chains.pop_back(); }

int ScopeResolver::Declare(const std::string& name) {
  const std::vector<ScopeLayout*>& chain = _chains.back();
  if (chain.empty() || name.empty() || name[0] == '$') return -1;
  return chain.back()->Add(name);
}

NameBinding ScopeResolver::Bind(const std::string& name) const {
  NameBinding binding;
  const std::vector<ScopeLayout*>& chain = _chains.back();
  // Deeper than a frame can tell: left to the search by name.
  if (chain.size() >= std::numeric_limits<uint16_t>::max()) return binding;
  // Every match is kept, since an inner slot may still be empty at run time. With three layouts
  // and the name in slot 0 of the innermost and slot 2 of the outermost, the candidates are (0,0)
  // and (2,2), and fallbackDepth is 3.
  for (size_t depth = 0; depth < chain.size(); ++depth) {
    int slot = chain[chain.size() - 1 - depth]->Find(name);
    if (slot > std::numeric_limits<uint16_t>::max()) return NameBinding{};
    if (slot >= 0) binding.candidates.push_back({static_cast<uint16_t>(depth), static_cast<uint16_t>(slot)});
  }
  binding.fallbackDepth = static_cast<int>(chain.size());
  return binding;
}

}  // namespace ZibScript
