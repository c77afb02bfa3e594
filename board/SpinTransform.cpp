#include "board/SpinTransform.h"

#include "engine/Time.h"
#include "engine/Transform.h"

void SpinTransform::Update() {
  transform()->SetLocalEulerAngles(transform()->localEulerAngles() + RotationEuler * engine::Time::deltaTime());
}

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(SpinTransform) {
  ZibScript::TypeBuilder<SpinTransform>("SpinTransform")
      .Base<engine::Component>()
      .Field("RotationEuler", &SpinTransform::RotationEuler);
}
