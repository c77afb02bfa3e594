/*
 * Plays a clip by moving a clock forward, firing the events it passes and then sampling the
 * tracks. Play finds the clip by name and applies its first frame at once; Update feeds Advance,
 * which does the rest. _time counts from the start and is not wrapped for looping clips.
 */
#include "engine/anim/Animation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

AnimationClipPtr Animation::GetClip(const std::string& name) const {
  for (const auto& c : clips)
    if (c && c->name == name) return c;
  if (clip && clip->name == name) return clip;
  return nullptr;
}

void Animation::AddClip(const AnimationClipPtr& added) {
  if (!added) return;
  std::erase_if(clips, [&](const AnimationClipPtr& c) { return c && c->name == added->name; });
  clips.push_back(added);
}

bool Animation::Play(const std::string& name) {
  AnimationClipPtr found = GetClip(name);
  if (!found) {
    Log::Warning("Animation: the clip '" + name + "' could not be played because it could not be found" +
                 (gameObject() ? " on " + gameObject()->name : std::string()));
    return false;
  }
  if (_playing == found) return true;  // already playing: no rewind
  _playing = found;
  _time = 0.f;
  _fresh = true;
  _playing->Sample(gameObject(), 0.f);
  return true;
}

bool Animation::Play() {
  if (!clip) return false;
  return Play(clip->name);
}

void Animation::Stop() {
  _playing = nullptr;
  _time = 0.f;
}

void Animation::Advance(float dt) {
  // This copy keeps the clip alive when an event handler calls Stop or Play.
  AnimationClipPtr playing = _playing;
  if (!playing) return;
  // A start of -1 makes FireEvents include events at time 0, once per Play.
  float from = _fresh ? -1.f : float(_time);
  _fresh = false;
  _time += dt;
  playing->FireEvents(gameObject(), from, _time);
  if (_playing != playing || !Alive(gameObject())) return;  // an event changed what plays
  playing->Sample(gameObject(), playing->WrapTime(_time));
  // Stops after sampling, so the last frame has been applied.
  if (playing->wrapMode == WrapMode::Once && _time >= playing->length()) Stop();
}

void Animation::Awake() {
  if (playAutomatically && clip) Play();
}

void Animation::Update() { Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace engine
