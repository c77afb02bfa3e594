#pragma once

#include "engine/EnumNames.h"

namespace Grid {

// Which hits destroy a piece or a surface.
enum class DestroyMode : int { All = 0, PowerUpsOnly = 1, Undestructible = 2 };

inline constexpr engine::EnumName<DestroyMode> DESTROY_MODE_NAMES[] = {
    {"All", DestroyMode::All},
    {"PowerUpsOnly", DestroyMode::PowerUpsOnly},
    {"Undestructible", DestroyMode::Undestructible},
};

}  // namespace Grid
