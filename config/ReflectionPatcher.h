#pragma once
// The configuration's alias table and the rewriting of configuration code with it: every
// alias standing as a whole word outside string literals is replaced by its text, and
// numbers written as 1.5#3 can become HugeNumber.FromString("1.5#3").

#include <optional>
#include <string>
#include <vector>

class ReflectionPatcher {
 public:
  // A replacement starting with "/" is a scene path from the root and is stored as "@...".
  // Redefining an alias replaces its text where it stands in the table. Throws for an empty
  // alias, which would match between every two characters.
  static void AddAlias(const std::string& alias, const std::string& replacement);
  static void ClearAliases();
  // The text with aliases substituted (repeatedly, so replacements may use further aliases)
  // and, when asked, huge numbers made into code. Unchanged while the table is empty.
  static std::string SubstitutesAliases(const std::string& text, bool hugeNumbersToCode);

  // The aliases in table order, and the replacement stored for one.
  static std::vector<std::string> Aliases();
  static std::optional<std::string> ReplacementOf(const std::string& alias);
};
