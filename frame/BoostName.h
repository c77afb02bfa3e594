#pragma once
// The four in-level boosts, in the order of their saved counts and of the bar's buttons. The
// names are the boosts' texts in analytics.

#include <string>

#include "engine/EnumNames.h"

enum class BoostName : int { Hammer = 0, LaserPistol = 1, Rocket = 2, Shuffle = 3 };

inline constexpr engine::EnumName<BoostName> BOOST_NAMES[] = {{"Hammer", BoostName::Hammer},
                                                              {"LaserPistol", BoostName::LaserPistol},
                                                              {"Rocket", BoostName::Rocket},
                                                              {"Shuffle", BoostName::Shuffle}};
inline constexpr int BOOST_COUNT = 4;

inline std::string ToString(BoostName boost) { return engine::NameOf(BOOST_NAMES, boost); }
