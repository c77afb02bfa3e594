// ConfigParser as scripts see it.
#include "config/ConfigParser.h"

#include "script/interpreter/TypeBuilder.h"

// Every method bound here is static, so scripts call them without a parser object. PLATFORM_NAME
// is copied into a std::string, so scripts get text instead of a char pointer.
ZIBSCRIPT_REGISTER(ConfigParser) {
  ZibScript::TypeBuilder<ConfigParser>("ConfigParser")
      .Method("ParseConfig", &ConfigParser::ParseConfig)
      .Method("RemoveComments", &ConfigParser::RemoveComments)
      .Method("ParseVersion", &ConfigParser::ParseVersion)
      .Method("ParseError", &ConfigParser::ParseError)
      .Method("AddConfig", &ConfigParser::AddConfig)
      .Constant("PLATFORM_NAME", std::string(ConfigParser::PLATFORM_NAME));
}
