// FlyToUIAnimations as scripts see it.
#include "ui/FlyToUIAnimations.h"

#include "frame/GameManager.h"
#include "script/interpreter/ICallable.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/ScriptCallbacks.h"
#include "ui/UIController.h"

namespace {

using engine::Vector3;
using Function = std::shared_ptr<ZibScript::ICallable>;
using UI::FlyToUIAnimations;

// Finds the flights component on the controller's own object at the moment of the call, so no
// pointer to it is kept between calls. FlyToUITemplates::Build is what adds that component; before
// it has run, a script call ends in this exception rather than in a null dereference, and the
// extensions below can use the reference unchecked.
FlyToUIAnimations& FlightsOf(UI::UIController& ui) {
  FlyToUIAnimations* flights = ui.gameObject()->GetComponent<FlyToUIAnimations>();
  if (!flights) throw std::runtime_error("The UI controller has no popping texts");
  return *flights;
}

// The same static flights on both script types: the controller's names and the class's own.
template <class T>
void AddFlights(ZibScript::TypeBuilder<T>& builder) {
  // One default for the last parameter, the completion callback, so a script may leave it out. The
  // flights below share it; Curve takes no callback and is registered without it.
  const auto none = ZibScript::Defaults(ZibScript::Value());
  builder
      .Method("FlyToUI",
              +[](engine::GameObject* prefab, Vector3 start, engine::Transform* target, Function onComplete) {
                // The lambda receives its own shared pointer to the callable and moves it into the
                // ScriptAction, which gives the C++ flight a completion action that runs script
                // code.
                FlyToUIAnimations::FlyToUI(prefab, start, target, UI::ScriptAction(std::move(onComplete)));
              },
              none)
      .Method("FlyToUIWithPath",
              +[](engine::GameObject* prefab, Vector3 start, engine::Transform* target, Function onComplete) {
                FlyToUIAnimations::FlyToUIWithPath(prefab, start, target, UI::ScriptAction(std::move(onComplete)));
              },
              none)
      .Method("FlyToWorldWithPath",
              +[](engine::GameObject* prefab, Vector3 start, Vector3 end, Function onComplete) {
                // The world flights take their end as a plain point, copied at the call, where the
                // interface flights take a Transform.
                FlyToUIAnimations::FlyToWorldWithPath(prefab, start, end, UI::ScriptAction(std::move(onComplete)));
              },
              none)
      .Method("FlyToUIWithCurve",
              +[](engine::GameObject* prefab, Vector3 start, engine::Transform* target, const engine::Curve& curve,
                  Function onComplete) {
                FlyToUIAnimations::FlyToUIWithCurve(prefab, start, target, curve,
                                                    UI::ScriptAction(std::move(onComplete)));
              },
              none)
      .Method("FlyWithCurve",
              +[](engine::GameObject* prefab, Vector3 start, Vector3 end, const engine::Curve& curve,
                  Function onComplete) {
                FlyToUIAnimations::FlyWithCurve(prefab, start, end, curve, UI::ScriptAction(std::move(onComplete)));
              },
              none)
      .Method("TweenTheEmission",
              +[](engine::GameObject* prefab, engine::GameObject* uiFX, Vector3 start, engine::Transform* target,
                  const engine::Curve& curve, float startScale, Function onComplete) {
                // Both objects come before the positions here, and startScale sits between the
                // curve and the callback. Script arguments are matched by position, so this order
                // is part of what scripts depend on.
                FlyToUIAnimations::TweenTheEmission(prefab, uiFX, start, target, curve, startScale,
                                                    UI::ScriptAction(std::move(onComplete)));
              },
              none)
      .Method("Curve", &FlyToUIAnimations::Curve);
}

}  // namespace

ZIBSCRIPT_REGISTER(FlyToUIAnimations) {
  // Kept as a named variable, not a chained temporary, because AddFlights takes the builder by
  // non-const reference and adds to it afterwards.
  ZibScript::TypeBuilder<FlyToUIAnimations> flights("UI.FlyToUIAnimations");
  // ShowPoppingText is overloaded, so its bare address would be ambiguous; each static_cast picks
  // one signature. A changed parameter list in the class has to be repeated in the cast.
  flights.Base<engine::Component>()
      .Property("FLY_SCALE_FACTOR", +[] { return FlyToUIAnimations::FLY_SCALE_FACTOR; })
      .Property("Instance", &FlyToUIAnimations::Instance)
      .Property("PoppingTextRoot", &FlyToUIAnimations::PoppingTextRoot)
      .Method("ShowPoppingText",
              static_cast<void (FlyToUIAnimations::*)(int, engine::Sprite*, Vector3)>(
                  &FlyToUIAnimations::ShowPoppingText))
      .Method("ShowPoppingText",
              static_cast<void (FlyToUIAnimations::*)(const std::string&, engine::Sprite*, Vector3, Vector3)>(
                  &FlyToUIAnimations::ShowPoppingText))
      .Method("ShowPoppingMessage", &FlyToUIAnimations::ShowPoppingMessage);
  AddFlights(flights);

  // Scripts reach these through the controller, as UIController.FlyToUI(...) and
  // UIController.Instance.ShowPoppingText(...).
  ZibScript::TypeBuilder<UI::UIController> controller("UI.UIController");
  // None of the lambdas use T, so the static flights act the same here and need no controller
  // instance.
  AddFlights(controller);
  // ShowPoppingText and ShowPoppingMessage are instance methods of the flights, not of the
  // controller. Each extension therefore takes the controller as its first parameter and forwards
  // to the component found by FlightsOf.
  controller
      .Extension("ShowPoppingText",
                 +[](UI::UIController& ui, int amount, engine::Sprite* sprite, Vector3 worldPos) {
                   FlightsOf(ui).ShowPoppingText(amount, sprite, worldPos);
                 })
      .Extension("ShowPoppingText",
                 +[](UI::UIController& ui, const std::string& text, engine::Sprite* sprite, Vector3 worldPos,
                     Vector3 screenOffset) { FlightsOf(ui).ShowPoppingText(text, sprite, worldPos, screenOffset); })
      .Extension("ShowPoppingMessage",
                 +[](UI::UIController& ui, const std::string& message) { FlightsOf(ui).ShowPoppingMessage(message); });
}
