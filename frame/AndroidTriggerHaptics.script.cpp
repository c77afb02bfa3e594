// AndroidTriggerHaptics as scripts see it.
#include "frame/AndroidTriggerHaptics.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(AndroidTriggerHaptics) {
  // CreateOneShot and CreateWaveform have two overloads each, so the casts name the signature
  // wanted; a bare address would be ambiguous and not compile. Both overloads go in under one
  // script name. defaultAmplitude is static, so its address is a plain pointer, and the value
  // scripts see is shared by the whole process. The members under Unreachable are kept from
  // scripts, with the reason beside them.
  ZibScript::TypeBuilder<AndroidTriggerHaptics>("AndroidTriggerHaptics")
      .Base<engine::Component>()
      .Field("defaultAmplitude", &AndroidTriggerHaptics::defaultAmplitude)
      .Method("CreateOneShot", static_cast<void (*)(int64_t, int)>(&AndroidTriggerHaptics::CreateOneShot))
      .Method("CreateOneShot", static_cast<void (*)(int64_t)>(&AndroidTriggerHaptics::CreateOneShot))
      .Method("HasVibrator", &AndroidTriggerHaptics::HasVibrator)
      .Method("HasAmplituideControl", &AndroidTriggerHaptics::HasAmplituideControl)
      .Method("Cancel", &AndroidTriggerHaptics::Cancel)
      .Method("isAndroid", &AndroidTriggerHaptics::isAndroid)
      .Method("getSDKInt", &AndroidTriggerHaptics::getSDKInt)
      .Method("CreateWaveform", static_cast<void (*)(const std::vector<int64_t>&, const std::vector<int>&, int)>(&AndroidTriggerHaptics::CreateWaveform))
      .Method("CreateWaveform", static_cast<void (*)(const std::vector<int64_t>&, int)>(&AndroidTriggerHaptics::CreateWaveform))
      .Unreachable({"vibrator"}, "wiring of a platform service or its test fake, set from C++")
      .Unreachable({"ResetStaticsForTests"}, "test support that resets the process's statics");
}
