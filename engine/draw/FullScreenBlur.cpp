/*
 * Turns the blur amount, clamped to 0..1, into whole pixels: 0.5 gives 6.
 */
#include "engine/draw/FullScreenBlur.h"

#include "engine/Math.h"

namespace engine {

int FullScreenBlur::radius() const { return Mathf::RoundToInt(Mathf::Clamp01(BlurAmount()) * MAX_RADIUS); }

}  // namespace engine
