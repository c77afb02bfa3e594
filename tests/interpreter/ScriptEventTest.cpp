/*
 * Checks how ScriptEvent dispatches to its callables: their order, duplicates, failures, and
 * changes made while a dispatch is running. Recorder objects append to a trace string owned by the
 * test, so the text shows who ran, in what order and with how many arguments. The last test drives
 * the same class from script code.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/ScriptEvent.h"

using namespace ZibScript;

namespace {

// Records its calls into a shared trace and runs an optional action.
class Recorder final : public ICallable {
 public:
  // The trace is held by reference and must outlive the recorder.
  Recorder(std::string name, std::string& trace, std::function<void()> action = nullptr)
      : _name(std::move(name)), _trace(trace), _action(std::move(action)) {}
  // Appends the name and the argument count, so "a1" means a was called with one argument. The
  // trace is written before the action runs, so a throwing action still leaves its mark.
  Value Call(ScriptContext& context, const Args& arguments) override {
    EXPECT_EQ(&context, &ScriptContext::GlobalContext());
    _trace += _name + std::to_string(arguments.size());
    if (_action) _action();
    return Value();
  }

 private:
  std::string _name;
  std::string& _trace;
  std::function<void()> _action;
};

}  // namespace

TEST(ScriptEvent, CallsInOrderWithDuplicatesAndRemovesFirstOccurrence) {
  std::string trace;
  auto a = std::make_shared<Recorder>("a", trace);
  auto b = std::make_shared<Recorder>("b", trace);
  ScriptEvent event;
  event.Call({});  // no list yet
  event.RemoveCallback(a);
  EXPECT_EQ(trace, "");

  event.AddCallback(a);
  event.AddCallback(b);
  event.AddCallback(a);
  event.Call({Value::Int32(1)});
  EXPECT_EQ(trace, "a1b1a1");

  trace.clear();
  // Only the first a goes: a, b, a becomes b, a.
  event.RemoveCallback(a);
  event.Call({});
  EXPECT_EQ(trace, "b0a0");

  trace.clear();
  // Replaces the whole list, so b is gone as well.
  event.SetCallback(a);
  event.Call({});
  EXPECT_EQ(trace, "a0");
}

TEST(ScriptEvent, AFailingCallableIsLoggedAndTheOthersRun) {
  engine::LogCapture log;
  std::string trace;
  ScriptEvent event;
  event.AddCallback(std::make_shared<Recorder>("bad", trace, [] { throw ScriptError("boom"); }));
  event.AddCallback(std::make_shared<Recorder>("good", trace));
  event.Call({});
  EXPECT_EQ(trace, "bad0good0");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
}

TEST(ScriptEvent, ChangingTheListDuringADispatchStopsIt) {
  std::string trace;
  ScriptEvent event;
  auto later = std::make_shared<Recorder>("later", trace);
  // The callable takes itself out while running: it must stay alive until it returns.
  std::shared_ptr<ICallable> self;
  // The lambda captures self by reference. Once the event and the test both let go, only the
  // running dispatch can keep the recorder alive.
  self = std::make_shared<Recorder>("self", trace, [&] {
    event.RemoveCallback(self);
    self.reset();
  });
  event.AddCallback(self);
  event.AddCallback(later);
  // The dispatch ends with an error instead of going on to later, as the trace shows.
  EXPECT_THROW(event.Call({}), ScriptError);
  EXPECT_EQ(trace, "self0");
  // The change itself is kept: the next dispatch sees the new list.
  trace.clear();
  event.Call({});
  EXPECT_EQ(trace, "later0");
}

TEST(ScriptEvent, ScriptsMakeAndFireEvents) {
  ScriptContext& global = ScriptContext::GlobalContext();
  Script(
      "$evSum = 0;\n"
      "ScriptEvent ev = new ScriptEvent();\n"
      "function add = (int a, int b) => { $evSum = $evSum + a * 10 + b; };\n"
      "ev.AddCallback(add);\n"
      "ev.AddCallback(add);\n"
      "ev.Call(1, 2);\n"
      "ev.RemoveCallback(add);\n"
      "ev.Call(3, 4);\n"
      "$evCount = ev.Count;\n")
      .Run(&global);
  // The first call runs add twice: 2 * (1 * 10 + 2) = 24. After one removal the second adds 3 * 10
  // + 4 = 34, giving 58.
  EXPECT_EQ(global.GetVariable("$evSum").ToString(), "58");
  EXPECT_EQ(global.GetVariable("$evCount").ToString(), "1");
}
