/*
 * Scales the turn by the frame time, so its speed ignores frame rate.
 */
#include "board/SpinTransform.h"

#include "engine/Time.h"
#include "engine/Transform.h"

void SpinTransform::Update() {
  transform()->SetLocalEulerAngles(transform()->localEulerAngles() + RotationEuler * engine::Time::deltaTime());
}
