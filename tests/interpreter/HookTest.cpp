/*
 * Runs scripts that attach callbacks to a game object's events through ScriptHook, then steps the
 * engine and compares the order in which they fired. Callbacks append letters to the global
 * variable $trace, which Trace reads back as text. SetUp must create the target and empty the
 * trace before a script runs, since scripts find the object by name. Functions declared by one Run
 * stay available to later ones, because they share the global context.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/ScriptError.h"
#include "script/interpreter/ScriptHook.h"
#include "script/interpreter/ScriptHookUpdate.h"
#include "tests/support/ProcessState.h"

using namespace ZibScript;

namespace {

// Hooks run in the global context, so the scripts share it with the callbacks they install.
class Hooks : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    // A fixed frame time makes the number of physics steps per Step predictable, which the
    // expected traces rely on.
    engine::Application::UseFixedStep(0.02f);
    target = engine::GameObject::Create("HookTarget");
    Run("$trace = \"\";");
  }
  void TearDown() override { ResetProcessStateForTests(); }

  static void Run(const std::string& source) { Script(source).Run(&ScriptContext::GlobalContext()); }
  static std::string Trace() { return ScriptContext::GlobalContext().GetVariable("$trace").ToString(); }
  // Returns the full message of a script failure, or "no error" when the script completes, so a
  // search for the expected text fails in that case.
  static std::string Error(const std::string& source) {
    try {
      Run(source);
    } catch (const ScriptError& error) {
      return error.FullMessage();
    }
    return "no error";
  }

  engine::GameObject* target = nullptr;
};

}  // namespace

TEST_F(Hooks, SetReplacesAddAppendsAndRemoveTakesOneOccurrence) {
  Run("GameObject go = GameObject.Find(\"HookTarget\");\n"
      "function a = (GameObject g) => { $trace = $trace + \"a\" + g.name; };\n"
      "function b = () => { $trace = $trace + \"b\"; };\n"
      "ScriptHook.SetHook(go, \"Update\", a);\n"
      "ScriptHook.SetHook(go, \"Update\", b);\n");
  // The second SetHook discarded a, so only b runs.
  engine::Application::Step();
  EXPECT_EQ(Trace(), "b");

  // The b set earlier is still attached and runs first. Adding a twice keeps both entries, and
  // each receives the game object as its argument.
  Run("$trace = \"\"; GameObject go = GameObject.Find(\"HookTarget\");\n"
      "ScriptHook.AddHook(go, \"Update\", a);\n"
      "ScriptHook.AddHook(go, \"Update\", a);\n");
  engine::Application::Step();
  EXPECT_EQ(Trace(), "baHookTargetaHookTarget");

  // One of the two entries for a is removed, which leaves b and a single a.
  Run("$trace = \"\"; ScriptHook.RemoveHook(GameObject.Find(\"HookTarget\"), \"Update\", a);");
  engine::Application::Step();
  EXPECT_EQ(Trace(), "baHookTarget");
  // However many callbacks are attached, they share one ScriptHook component.
  EXPECT_EQ(target->GetComponents<ScriptHook>().size(), 1u);
}

TEST_F(Hooks, RemoveOnAnObjectWithoutHookAddsNothing) {
  // Removing, clearing and looking up with a false last argument must not create a component as a
  // side effect. The lookup then yields null.
  Run("function a = () => { };\n"
      "ScriptHook.RemoveHook(GameObject.Find(\"HookTarget\"), \"OnEnable\", a);\n"
      "ScriptHook.ClearHook(GameObject.Find(\"HookTarget\"), \"Update\");\n"
      "$found = ScriptHook.GetHook(GameObject.Find(\"HookTarget\"), \"FixedUpdate\", false);\n");
  EXPECT_TRUE(target->GetComponents<ScriptHook>().empty());
  EXPECT_TRUE(ScriptContext::GlobalContext().GetVariable("$found").IsNull());
}

TEST_F(Hooks, UnknownEventNamesFailEvenWithNothingToClear) {
  // Event names are case-sensitive, so "update" is refused, and "LateUpdate" is not among the
  // supported events. The name is checked before the component is looked up or created, so even
  // the failed AddHook leaves none behind.
  for (const char* call : {"ScriptHook.ClearHook(GameObject.Find(\"HookTarget\"), \"update\");",
                           "ScriptHook.AddHook(GameObject.Find(\"HookTarget\"), \"LateUpdate\", () => 1);"}) {
    std::string message = Error(call);
    EXPECT_NE(message.find("Invalid Hook eventName "), std::string::npos) << call << ": " << message;
  }
  EXPECT_TRUE(target->GetComponents<ScriptHook>().empty());
}

TEST_F(Hooks, AFailingCallbackLogsOncePerFrameAndTheOthersRun) {
  // The first callback calls a method on null and fails every frame. The second is attached after
  // it, so its output shows that dispatch continues past the failure.
  Run("GameObject go = GameObject.Find(\"HookTarget\");\n"
      "ScriptHook.AddHook(go, \"Update\", () => { object o = null; o.ToString(); });\n"
      "ScriptHook.AddHook(go, \"Update\", () => { $trace = $trace + \"ok\"; });\n");
  engine::LogCapture log;
  engine::Application::RunFrames(3);
  EXPECT_EQ(Trace(), "okokok");
  // Three frames give three log entries, one for each failed call.
  EXPECT_EQ(log.Count("Exception: "), 3);
}

TEST_F(Hooks, LifecycleNotifications) {
  engine::GameObject* child = engine::GameObject::Create("Child");
  child->transform()->SetParent(target->transform());
  Run("GameObject go = GameObject.Find(\"HookTarget\");\n"
      "ScriptHook.SetHook(go, \"OnEnable\", g => { $trace = $trace + \"E\"; });\n"
      "ScriptHook.SetHook(go, \"OnDisable\", g => { $trace = $trace + \"D\"; });\n"
      "ScriptHook.SetHook(go, \"FixedUpdate\", g => { $trace = $trace + \"F\"; });\n"
      "ScriptHook.SetHook(go, \"OnDestroy\", g => { $trace = $trace + \"X\" + g.name; });\n");
  EXPECT_EQ(Trace(), "");  // the enable notification came before its callback was set
  engine::Application::Step();  // one 0.02 s physics step
  // Deactivating notifies OnDisable immediately, without waiting for a step.
  target->SetActive(false);
  engine::Application::Step();  // no physics step while disabled
  target->SetActive(true);
  // Destroy is deferred to the end of the next step, so that step still runs its physics update.
  // The trace reads F, D, E, then F, D and X. OnDestroy can still read the object's name.
  engine::Destroy(target);
  engine::Application::Step();
  EXPECT_EQ(Trace(), "FDEFDXHookTarget");
}

TEST_F(Hooks, ClearHooksDestroysAtOnceOptionallyBelow) {
  engine::GameObject* child = engine::GameObject::Create("Child");
  child->transform()->SetParent(target->transform());
  // The target gets two events and its child one, so clearing the target alone can be told apart
  // from clearing the whole branch.
  Run("function f = () => { $trace = $trace + \"u\"; };\n"
      "ScriptHook.SetHook(@HookTarget, \"Update\", f);\n"
      "ScriptHook.SetHook(@HookTarget, \"OnEnable\", f);\n"
      "ScriptHook.SetHook(@HookTarget/Child, \"Update\", f);\n"
      "ScriptHook.ClearHooks(@HookTarget, false);\n");
  // Checked before any Step, which shows that the components are gone as soon as the script
  // returns.
  EXPECT_TRUE(target->GetComponents<ScriptHook>().empty());
  EXPECT_EQ(child->GetComponents<ScriptHook>().size(), 1u);
  // The target has no hook left by now, yet the search still goes down to the child.
  Run("ScriptHook.ClearHooks(@HookTarget, true);");
  EXPECT_TRUE(child->GetComponents<ScriptHook>().empty());
  engine::Application::Step();
  EXPECT_EQ(Trace(), "");
}

TEST_F(Hooks, ACallbackMayClearOrChangeItsOwnHook) {
  // Removing during the dispatch stops it with a logged error; clearing the hook destroys it.
  Run("function f = g => { $trace = $trace + \"f\"; ScriptHook.RemoveHook(g, \"Update\", f); };\n"
      "function c = g => { $trace = $trace + \"c\"; ScriptHook.ClearHook(g, \"Update\"); };\n"
      "ScriptHook.AddHook(@HookTarget, \"Update\", f);\n"
      "ScriptHook.AddHook(@HookTarget, \"Update\", c);\n");
  engine::LogCapture log;
  engine::Application::Step();
  // f removed itself during the loop over the callbacks, so the dispatch ended before reaching c.
  EXPECT_EQ(Trace(), "f");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Collection was modified"));
  engine::Application::Step();
  // The removal itself took effect, so this frame runs c alone. Clearing the event then destroys
  // the component, and a further step adds nothing.
  EXPECT_EQ(Trace(), "fc");
  EXPECT_TRUE(target->GetComponents<ScriptHook>().empty());
  engine::Application::Step();
  EXPECT_EQ(Trace(), "fc");
}
