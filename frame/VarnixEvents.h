#pragma once
// The game's own analytics event names.

#include <string>

class VarnixEvents {
 public:
  static const std::string& MoreMoves() { static const std::string v = "more_moves"; return v; }
  static const std::string& Shuffle() { static const std::string v = "shuffle"; return v; }
  static const std::string& ShowPopUp() { static const std::string v = "show_popup"; return v; }
  // The panel events share the popup's name and differ from it by having no parameters.
  static const std::string& JoinPanel() { static const std::string v = "show_popup"; return v; }
  static const std::string& RefreshPanel() { static const std::string v = "show_popup"; return v; }
};
