#pragma once
// One pass of configuration application, from the outermost apply call until it returns.
// Sets, panels and script runs nest inside it, and scripts can start more of them (a named
// script that runs itself, a panel applied from its own script), so both the depth and the
// total number of set applications and script runs are bounded: a set that includes the
// previous set twice, forty deep, would otherwise apply 2^39 times.

#include <string>

class ConfigApplyPass {
 public:
  // One level: what names it appears in the error ("set a", "script b").
  explicit ConfigApplyPass(const std::string& what, bool counted = true);
  ~ConfigApplyPass();
  ConfigApplyPass(const ConfigApplyPass&) = delete;
  ConfigApplyPass& operator=(const ConfigApplyPass&) = delete;

  // False when this level is refused: it applies nothing.
  bool Allowed() const { return _allowed; }

  static constexpr int MAX_DEPTH = 64;
  static constexpr int MAX_APPLICATIONS = 10000;

 private:
  bool _allowed = true;
};
