#pragma once
// Small option sets of the tweening library.

namespace engine {

enum class LoopType {
  Restart,      // each loop starts over from the start value
  Yoyo,         // every other loop plays backwards
  Incremental,  // each loop continues from where the last one ended
};

// What a tween does when the object it is linked to is disabled. Destroying the object
// always kills the tween.
enum class LinkBehaviour {
  KillOnDestroy,               // nothing on disable
  KillOnDisable,
  CompleteOnDisable,           // jumps to its end, callbacks included
  PauseOnDisable,
  PauseOnDisablePlayOnEnable,
};

enum class PathType {
  Linear,      // straight segments between waypoints
  CatmullRom,  // a smooth curve through every waypoint
};

enum class RotateMode {
  Fast,           // the shortest way to the target rotation
  FastBeyond360,  // the Euler angles themselves, so (0, 0, 720) turns twice
};

}  // namespace engine
