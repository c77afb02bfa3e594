// TrackingManager as scripts see it.
#include "frame/TrackingManager.h"

#include "frame/VarnixEvents.h"
#include "frame/VarnixParameter.h"
#include "script/interpreter/TypeBuilder.h"

// Registers three classes: the manager itself and the two name tables that scripts need to refer
// to its events and parameters.
ZIBSCRIPT_REGISTER(TrackingManager) {
  // LogAppEvent goes through a lambda that takes only the name, so events from scripts have no
  // parameters of their own; LogAppEvent still adds the common ones when there is a save, and
  // still postpones the event until the service is ready. The unary plus turns the lambda into a
  // plain function pointer.
  ZibScript::TypeBuilder<TrackingManager>("TrackingManager")
      .Base<engine::Component>()
      .Property("Instance", &TrackingManager::Instance)
      .Method("LogAppEvent", +[](TrackingManager& self, const std::string& name) { self.LogAppEvent(name); })
      .Method("TrackResourceGain", &TrackingManager::TrackResourceGain)
      .Method("TrackResourceSpend", &TrackingManager::TrackResourceSpend)
      .Method("FormatPU", &TrackingManager::FormatPU)
      .Property("IsInitialized", &TrackingManager::IsInitialized)
      .Unreachable({"OnAnalyticsInitialized"}, "wiring of a platform service or its test fake, set from C++")
      .Unreachable({"LogAppEventWhenInitialized"}, "a C++ routine that the game starts itself")
      .Unreachable({"ResetForTests"}, "test support that resets the process's statics");
  // ShowPopUp, JoinPanel and RefreshPanel all read as "show_popup", so a script cannot tell them
  // apart by value.
  ZibScript::TypeBuilder<VarnixEvents>("VarnixEvents")
      .Property("MoreMoves", &VarnixEvents::MoreMoves)
      .Property("Shuffle", &VarnixEvents::Shuffle)
      .Property("ShowPopUp", &VarnixEvents::ShowPopUp)
      .Property("JoinPanel", &VarnixEvents::JoinPanel)
      .Property("RefreshPanel", &VarnixEvents::RefreshPanel);
  // Scripts use the C++ accessor names, while the values are the keys that are sent: LevelHash
  // reads as "level_hash".
  ZibScript::TypeBuilder<VarnixParameter>("VarnixParameter")
      .Property("LevelHash", &VarnixParameter::LevelHash)
      .Property("LevelPlaytime", &VarnixParameter::LevelPlaytime)
      .Property("SessionIndex", &VarnixParameter::SessionIndex)
      .Property("TotalPlaytime", &VarnixParameter::TotalPlaytime)
      .Property("Completion", &VarnixParameter::Completion)
      .Property("MovesMade", &VarnixParameter::MovesMade)
      .Property("MovesMadeSquared", &VarnixParameter::MovesMadeSquared)
      .Property("Attempts", &VarnixParameter::Attempts)
      .Property("Panel", &VarnixParameter::Panel)
      .Property("DaysSinceInstall", &VarnixParameter::DaysSinceInstall)
      .Property("SessionPlaytime", &VarnixParameter::SessionPlaytime)
      .Property("BoostUse", &VarnixParameter::BoostUse)
      .Property("StartingPUUse", &VarnixParameter::StartingPUUse);
}
