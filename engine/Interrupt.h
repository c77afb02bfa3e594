#pragma once
// Ctrl-C and kill: the first asks the loop to end as closing the window does, so quitting
// still saves; the loop sees it between frames. A frame that hangs never looks, so a second
// one ends the process at once.

namespace engine {

class Interrupt {
 public:
  static void InstallHandlers();
  static bool Requested();
};

}  // namespace engine
