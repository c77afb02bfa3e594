// WaitForServices as scripts see it.
#include "frame/WaitForServices.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(WaitForServices) {
  ZibScript::TypeBuilder<WaitForServices>("WaitForServices")
      .Base<engine::Component>()
      .Property("Instance", &WaitForServices::Instance)
      .Method("HideSplashScreen", &WaitForServices::HideSplashScreen)
      .Method("ScaleCanvas", &WaitForServices::ScaleCanvas)
      .Method("NewGuid", &WaitForServices::NewGuid)
      .Field("Unattended", &WaitForServices::Unattended);
}
