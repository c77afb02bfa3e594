#pragma once
// SDL key codes to the engine's key codes.

#include "engine/Input.h"

namespace engine::sdl {

// KeyCode::None for keys the engine does not name.
KeyCode KeyFromSdl(int sdlKeycode);

}  // namespace engine::sdl
