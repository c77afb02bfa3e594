// UITool as scripts see it.
#include "ui/UITool.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "script/interpreter/CallLogged.h"
#include "script/interpreter/ICallable.h"
#include "script/interpreter/ScriptContext.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/ScriptCallbacks.h"

namespace {

// A script function that takes the spawned object; a failing call is logged.
UI::UITool::ObjectCallback ScriptObjectAction(std::shared_ptr<ZibScript::ICallable> function) {
  // A missing script function becomes an empty std::function rather than a wrapper around null, so
  // an emptiness test on the callback, like the one in the header's component overload, still
  // works.
  if (!function) return nullptr;
  // The lambda holds the shared_ptr by value, so the script function stays alive for as long as
  // the callback does, even after the script that started the flight has returned.
  return [function](engine::GameObject* go) {
    ZibScript::CallLogged([&] { function->Call(ZibScript::ScriptContext::GlobalContext(), {ZibScript::ToValue(go)}); });
  };
}

}  // namespace

// Callables can't be passed straight to UITool, whose parameters are std::function, so the methods
// with callbacks are bound through captureless lambdas that convert each callable first. The unary
// plus turns such a lambda into a plain function pointer. Methods without callbacks are bound
// directly.
ZIBSCRIPT_REGISTER(UITool) {
  using UI::UITool;
  using engine::Vector3;
  using Function = std::shared_ptr<ZibScript::ICallable>;
  // FlyItemsSecondsPerUnits is bound by the address of the static itself, so scripts and C++ share
  // one value.
  ZibScript::TypeBuilder<UITool>("UI.UITool")
      .Field("FlyItemsSecondsPerUnits", &UITool::FlyItemsSecondsPerUnits)
      .Method("GetMoveDurationWithConstantSpeed", &UITool::GetMoveDurationWithConstantSpeed)
      .Method("FlyUIWithPath",
              +[](engine::Transform* transform, Vector3 start, Vector3 end, float duration, Function onComplete) {
                // The two FlyUIWithPath bindings share a name and differ by the curve before the
                // callback. The null default lets a script leave out onComplete.
                UITool::FlyUIWithPath(transform, start, end, duration, UI::ScriptAction(std::move(onComplete)));
              },
              ZibScript::Defaults(ZibScript::Value()))
      .Method("FlyUIWithPath",
              +[](engine::Transform* transform, Vector3 start, Vector3 end, float duration, const engine::Curve& curve,
                  Function onComplete) {
                UITool::FlyUIWithPath(transform, start, end, duration, curve, UI::ScriptAction(std::move(onComplete)));
              },
              ZibScript::Defaults(ZibScript::Value()))
      .Method("FlyWithCurve",
              +[](engine::Transform* transform, Vector3 start, Vector3 end, float duration, const engine::Curve& curve,
                  Function onComplete) {
                UITool::FlyWithCurve(transform, start, end, duration, curve, UI::ScriptAction(std::move(onComplete)));
              },
              ZibScript::Defaults(ZibScript::Value()))
      .Method("SpawnAndMoveObjectsToTarget",
              +[](engine::GameObject* prefab, Vector3 start, Vector3 end, engine::Transform* parent, int count,
                  Function onReachEnd, Function onSpawn, Function onEnd, float moveDelay, float moveDuration,
                  float spawnRadius, float spawnDelay, float spawnDelayInterval) {
                // Calls the GameObject overload, so script callbacks receive the copied object and
                // not one of its components. No defaults are given here: a script passes all
                // thirteen arguments, with null for a callback it doesn't need.
                return UITool::SpawnAndMoveObjectsToTarget(prefab, start, end, parent, count,
                                                           ScriptObjectAction(std::move(onReachEnd)),
                                                           ScriptObjectAction(std::move(onSpawn)),
                                                           UI::ScriptAction(std::move(onEnd)), moveDelay, moveDuration,
                                                           spawnRadius, spawnDelay, spawnDelayInterval);
              })
      .Method("ShowAddValueEffect", &UITool::ShowAddValueEffect)
      .Method("EnterUIOnScreenFromTop", &UITool::EnterUIOnScreenFromTop)
      .Method("EnterUIOnScreenFromBottom", &UITool::EnterUIOnScreenFromBottom)
      .Method("ExitUIOnScreenFromTop", &UITool::ExitUIOnScreenFromTop)
      .Method("ExitUIOnScreenFromBottom", &UITool::ExitUIOnScreenFromBottom)
      .Method("GetCurrencyFormatString", &UITool::GetCurrencyFormatString);
}
