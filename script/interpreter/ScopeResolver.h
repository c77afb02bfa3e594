#pragma once
// Gives the variables of a built tree their frame slots. Each construct that runs in a frame
// of its own (an if branch, a loop, a foreach, a switch and its sections, a function) gets
// the list of names declared directly in it; each declaration there gets its slot; and each
// name gets the slots that may hold it, innermost first, and how many frames out the search
// by name goes on (the frame a script's top level runs in, or the root frame under a
// function). Top-level and "$" variables stay in their frame by name.
//
// Two passes over the tree: the first collects the declarations of every construct, so that
// a name used before a declaration of the same construct knows of that slot too (which is
// empty until the declaration runs, exactly as a search by name would find nothing there).

#include <cstdint>
#include <string>
#include <vector>

#include "script/interpreter/ExecutionContext.h"
#include "script/interpreter/nodes/NodeList.h"

namespace ZibScript {

// Where a name may be found when it is evaluated.
struct NameBinding {
  struct Candidate {
    uint16_t depth;  // frames out from the one evaluating the name
    uint16_t slot;
  };
  std::vector<Candidate> candidates;
  int fallbackDepth = -1;  // the frame searched by name; -1: not bound, search from the frame evaluating it
};

class ScopeResolver {
 public:
  static void Resolve(ASTNode& root);

  bool Binding() const { return _binding; }

  void Visit(ASTNode* node);
  void Visit(const NodePtr& node) { Visit(node.get()); }
  void Visit(const NodeList& nodes);

  // A construct's own frame; what is visited until LeaveScope runs in it.
  void EnterScope(ScopeLayout& layout);
  void LeaveScope();
  // A function's call frame, whose parent is the root frame, not the frame around it.
  void EnterFunction(ScopeLayout& layout);
  void LeaveFunction();

  // A declaration in the innermost frame: its slot, or -1 when it is kept by name.
  int Declare(const std::string& name);
  NameBinding Bind(const std::string& name) const;

 private:
  explicit ScopeResolver(bool binding) : _binding(binding) { _chains.emplace_back(); }

  bool _binding;
  std::vector<std::vector<ScopeLayout*>> _chains;  // the frames a name may be searched in, outermost first
};

}  // namespace ZibScript
