#pragma once

namespace Grid {

// Which hits destroy a piece or a surface.
enum class DestroyMode : int { All = 0, PowerUpsOnly = 1, Undestructible = 2 };

}  // namespace Grid
