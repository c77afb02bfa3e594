// BoostName as scripts see it.
#include "frame/BoostName.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(BoostName) { ZibScript::TypeBuilder<BoostName>("BoostName").EnumMembers(BOOST_NAMES); }
