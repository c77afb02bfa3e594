/*
 * Moves the object each frame by velocity times frame time, so its speed does not depend on the
 * frame rate.
 */
#include "frame/Movement.h"

#include "engine/Time.h"
#include "engine/Transform.h"

void Movement::Update() { transform()->SetPosition(transform()->position() + movementVector * engine::Time::deltaTime()); }
