#pragma once
// Plays named clips on its object, one at a time. A clip that does not loop stops at its end
// and leaves its last frame applied (ClampForever keeps playing at the end).

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/NotCopied.h"
#include "engine/anim/AnimationClip.h"

namespace engine {

class Animation : public Component {
  ENGINE_COMPONENT(Animation)

 public:
  Animation() = default;
  // A copy takes the clips and settings, not what is playing.
  Animation(const Animation& other) = default;

  std::vector<AnimationClipPtr> clips;
  // Played by Play() and, with playAutomatically, when the object wakes.
  AnimationClipPtr clip;
  bool playAutomatically = true;
  bool unscaledTime = false;

  // False (with a warning) when no clip has that name. The clip already playing goes on
  // without rewinding.
  bool Play(const std::string& name);
  bool Play();
  void Stop();
  bool isPlaying() const { return _playing != nullptr; }
  bool IsPlaying(const std::string& name) const { return _playing && _playing->name == name; }
  AnimationClipPtr GetClip(const std::string& name) const;
  void AddClip(const AnimationClipPtr& added);
  // Seconds into the playing clip.
  float time() const { return _time; }

  // Advances by dt seconds (Update does this with the frame's time).
  void Advance(float dt);
  void Awake() override;
  void Update() override;

 private:
  NotCopied<AnimationClipPtr> _playing;
  NotCopied<float> _time{0.f};
  NotCopied<bool> _fresh{false};
};

}  // namespace engine
