/*
 * Supplies parameter keys as references to function-local static strings. Each string is built on
 * the first call of its accessor, which makes the accessors usable during static initialisation,
 * and callers share that one string instead of building their own.
 */
#pragma once
// The game's own analytics parameter names.

#include <string>

class VarnixParameter {
 public:
  static const std::string& LevelHash() { static const std::string v = "level_hash"; return v; }
  static const std::string& LevelPlaytime() { static const std::string v = "level_playtime"; return v; }
  static const std::string& SessionIndex() { static const std::string v = "session_index"; return v; }
  static const std::string& TotalPlaytime() { static const std::string v = "total_playtime"; return v; }
  static const std::string& Completion() { static const std::string v = "completion"; return v; }
  static const std::string& MovesMade() { static const std::string v = "moves_made"; return v; }
  // The key is shorter than the accessor's name.
  static const std::string& MovesMadeSquared() { static const std::string v = "moves_made_sq"; return v; }
  static const std::string& Attempts() { static const std::string v = "attempts"; return v; }
  // LogAppEvent fills this one from the save's ABTestPanel.
  static const std::string& Panel() { static const std::string v = "panel"; return v; }
  // Counted by LogAppEvent in local calendar days, so it is 0 on the day of installation.
  static const std::string& DaysSinceInstall() { static const std::string v = "days_since_install"; return v; }
  static const std::string& SessionPlaytime() { static const std::string v = "session_playTime"; return v; }
  static const std::string& BoostUse() { static const std::string v = "boost_use"; return v; }
  static const std::string& StartingPUUse() { static const std::string v = "starting_pu_use"; return v; }
};
