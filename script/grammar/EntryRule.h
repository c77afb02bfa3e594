// Where a parse of ZibScript text starts.
#pragma once

namespace ZibScript {

enum class EntryRule {
  Expression,     // one expression
  Assignment,     // one assignment (a configuration patch line)
  StatementList,  // a whole script
};

}  // namespace ZibScript
