// BoostName as scripts see it.
#include "frame/BoostName.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(BoostName) {
  ZibScript::TypeBuilder<BoostName>("BoostName")
      .EnumMember("Hammer", BoostName::Hammer)
      .EnumMember("LaserPistol", BoostName::LaserPistol)
      .EnumMember("Rocket", BoostName::Rocket)
      .EnumMember("Shuffle", BoostName::Shuffle);
}
