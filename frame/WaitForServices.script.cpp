// WaitForServices as scripts see it.
#include "frame/WaitForServices.h"

#include "script/interpreter/TypeBuilder.h"

// Registers WaitForServices with the script interpreter, so that scripts reach its instance,
// methods, Unattended field and constants under the names given here. The key constants are turned
// into std::string before they are handed over, and the two start-up routines are listed with a
// reason instead of being bound.
ZIBSCRIPT_REGISTER(WaitForServices) {
  ZibScript::TypeBuilder<WaitForServices>("WaitForServices")
      .Base<engine::Component>()
      .Property("Instance", &WaitForServices::Instance)
      .Method("HideSplashScreen", &WaitForServices::HideSplashScreen)
      .Method("ScaleCanvas", &WaitForServices::ScaleCanvas)
      .Method("NewGuid", &WaitForServices::NewGuid)
      .Field("Unattended", &WaitForServices::Unattended)
      .Constant("GDPR_KEY", std::string(WaitForServices::GDPR_KEY))
      .Constant("USER_ID_KEY", std::string(WaitForServices::USER_ID_KEY))
      .Constant("GAME_SCENE", std::string(WaitForServices::GAME_SCENE))
      .Constant("REFERENCE_RATIO", WaitForServices::REFERENCE_RATIO)
      .Unreachable({"WaitForServicesAndInit", "InitAnalytics"}, "a C++ routine that the game starts itself");
}
