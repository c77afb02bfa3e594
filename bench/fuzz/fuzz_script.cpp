// The script front end: lexer, parser and tree builder on downloaded text, never run.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "FuzzSupport.h"
#include "script/grammar/Frontend.h"
#include "script/interpreter/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietFuzzing();
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (auto rule : {ZibScript::EntryRule::Expression, ZibScript::EntryRule::Assignment,
                    ZibScript::EntryRule::StatementList}) {
    (void)ZibScript::Parse(text, rule);
  }
  for (int options : {ZibScript::Script::Default, ZibScript::Script::Assignment}) {
    try {
      ZibScript::Script script(text, options);
      script.Compile();
    } catch (const std::exception&) {
      // Refused text is an answer; only crashes and hangs are findings.
    }
  }
  return 0;
}
