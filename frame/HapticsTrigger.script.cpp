// HapticsTrigger as scripts see it.
#include "frame/HapticsTrigger.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(HapticsTrigger) {
  // The kinds are listed by hand, so a new HapticKind needs its line here too.
  ZibScript::TypeBuilder<HapticKind>("HapticKind")
      .EnumMember("SelectionChange", HapticKind::SelectionChange)
      .EnumMember("ImpactLight", HapticKind::ImpactLight)
      .EnumMember("ImpactMedium", HapticKind::ImpactMedium)
      .EnumMember("ImpactHeavy", HapticKind::ImpactHeavy)
      .EnumMember("Success", HapticKind::Success)
      .EnumMember("Warning", HapticKind::Warning)
      .EnumMember("Failure", HapticKind::Failure)
      .EnumMember("None", HapticKind::None);
  // Scripts get only the unfiltered PlayKind, so their vibrations ignore the setting and the
  // cooldown and do not restart the cooldown either.
  ZibScript::TypeBuilder<HapticsTrigger>("HapticsTrigger")
      .Method("PlayKind", &HapticsTrigger::PlayKind)
      .Unreachable({"Trigger"}, "scripts have no out or reference parameters");
}
