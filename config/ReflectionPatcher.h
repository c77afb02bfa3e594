#pragma once
// The configuration's alias table and the rewriting of configuration code with it: every
// alias standing as a whole word outside string literals is replaced by its text, and
// numbers written as 1.5#3 can become HugeNumber.FromString("1.5#3").

#include <string>
#include <utility>
#include <vector>

class ReflectionPatcher {
 public:
  // A replacement starting with "/" is a scene path from the root and is stored as "@...".
  // Redefining an alias replaces its text where it stands in the table.
  static void AddAlias(const std::string& alias, const std::string& replacement);
  static void ClearAliases();
  // The text with aliases substituted (repeatedly, so replacements may use further aliases)
  // and, when asked, huge numbers made into code. Unchanged while the table is empty.
  static std::string SubstitutesAliases(const std::string& text, bool hugeNumbersToCode);

  // The table in insertion order.
  static const std::vector<std::pair<std::string, std::string>>& Aliases();
};
