#pragma once
// The four in-level boosts, in the order of their saved counts.

enum class BoostName : int { Hammer = 0, LaserPistol = 1, Rocket = 2, Shuffle = 3 };
