#include "script/interpreter/Test/ZibScriptTester.h"

#include <exception>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/Test/TestObject.h"
#include "script/interpreter/Test/TestStruct.h"
#include "script/interpreter/TypeBuilder.h"

namespace ZibScript::Test {

void ZibScriptTester::RunScriptTests() {
  // The registry makes generic instantiations on demand; touching the ones the tests use
  // costs nothing and keeps them registered before the first script names them.
  TestObject().GenericMethod({TypeOf<int>()});
  (void)TypeOf<std::vector<TestStruct>>();

  std::optional<std::string> text = engine::Resources::LoadText(RESOURCE_NAME);
  if (!text) {
    engine::Log::Error(std::string("Script tests: no text resource \"") + RESOURCE_NAME + "\"");
    return;
  }
  try {
    ScriptContext::GlobalContext().RunTests(*text);
  } catch (const std::exception& error) {
    // A malformed EXPECT line ends the run; the tests before it were logged.
    engine::Log::Error(std::string("Script tests stopped: ") + error.what());
  }
}

ZIBSCRIPT_REGISTER(ZibScriptTester) {
  TypeBuilder<ZibScriptTester>("ZibScript.Test.ZibScriptTester").Method("RunScriptTests", &ZibScriptTester::RunScriptTests);
}

}  // namespace ZibScript::Test
