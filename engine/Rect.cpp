/*
 * Defines the shared zero rectangle and formats a rectangle's fields with two decimals.
 */
#include "engine/Rect.h"

#include "engine/MathText.h"

namespace engine {

using detail::Fmt;

const Rect Rect::zero{0.f, 0.f, 0.f, 0.f};

std::string Rect::ToString() const { return Fmt("(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", x, y, width, height); }

}  // namespace engine
