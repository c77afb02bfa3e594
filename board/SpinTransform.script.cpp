// SpinTransform as scripts see it.
#include "board/SpinTransform.h"

#include "script/interpreter/TypeBuilder.h"

// No constructor is registered here, only the Component base and the turning rate.
ZIBSCRIPT_REGISTER(SpinTransform) {
  ZibScript::TypeBuilder<SpinTransform>("SpinTransform")
      .Base<engine::Component>()
      .Field("RotationEuler", &SpinTransform::RotationEuler);
}
