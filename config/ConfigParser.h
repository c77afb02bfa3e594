#pragma once
// Reads the line-based configuration text into a ConfigData. Nothing is executed while
// parsing; line errors are logged as "CFG> Line N : message" and the parse goes on.

#include <memory>
#include <string>

#include "config/ConfigData.h"

class ConfigParser {
 public:
  // The platform name that "platform-" tags must contain to pass.
  static constexpr const char* PLATFORM_NAME = "android";

  // Empties the target (and the alias table) and fills it from the text. Throws only for a
  // version tag, or the application's version, whose pieces are not 32-bit integers; the
  // target then keeps what was read before that line.
  static void ParseConfig(const std::string& text, ConfigData& target);
  // Block and line comments removed; comment markers inside string literals are kept, and
  // a line comment leaves its line break so line numbers stay.
  static std::string RemoveComments(const std::string& text);
  // Appends to the panel if there is one, else to the set, else to the target's global set.
  static void AddConfig(ConfigPanel* panel, ConfigSet* set, std::shared_ptr<ConfigItem> item, ConfigData& target);
  // "1.2.3" gives 1.0203: piece k (capped at 99) times 0.01^k.
  static double ParseVersion(const std::string& version);
  // Logs "CFG> Line " + (lineIndex + 1) + " : " + message + "\n" + line as an error.
  static void ParseError(const std::string& message, const std::string& line, int lineIndex);
};
