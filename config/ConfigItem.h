#pragma once
// One entry of a parsed configuration: a patch line, a set of entries, a script block or a
// run line. Entries are shared: a named set can be included by several panels and sets.

#include <memory>
#include <string>

class ConfigItem : public std::enable_shared_from_this<ConfigItem> {
 public:
  virtual ~ConfigItem() = default;

  // Puts the entry in force; failures are logged, never thrown.
  virtual void Apply() = 0;
  // One line per entry, two spaces of indentation per level.
  virtual std::string Dump(int tabs) = 0;

 protected:
  static std::string Indent(int tabs) { return std::string(tabs > 0 ? static_cast<size_t>(tabs) * 2 : 0, ' '); }
};
