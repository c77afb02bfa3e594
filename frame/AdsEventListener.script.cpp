// AdsEventListener as scripts see it.
#include "frame/AdsEventListener.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(AdsEventListener) {
  ZibScript::TypeBuilder<AdsEventListener>("AdsEventListener")
      .Base<engine::Component>()
      .Method("InitCallbacks", &AdsEventListener::InitCallbacks)
      .Method("RewardedVideoFailedToShow", &AdsEventListener::RewardedVideoFailedToShow);
}
