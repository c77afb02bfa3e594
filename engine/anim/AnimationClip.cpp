/*
 * Turns times into property values and event calls, keeping no playback state of its own. Sample
 * expects a clip time that has been through WrapTime, while FireEvents takes unwrapped times and
 * finds the cycles itself.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationEventTable.h"

namespace engine {

float AnimationClip::length() const {
  if (duration > 0.f) return duration;
  float end = 0.f;
  // Reads only the last key of each curve, relying on keys being in time order.
  for (const AnimationTrack& t : tracks)
    if (!t.curve.keys().empty()) end = std::max(end, t.curve.keys().back().time);
  for (const AnimationEvent& e : events) end = std::max(end, e.time);
  return end;
}

float AnimationClip::WrapTime(float time) const {
  float len = length();
  if (len <= 0.f) return 0.f;
  switch (wrapMode) {
    // With a length of 2, time 2.5 gives 0.5 for Loop and 1.5 for PingPong, which is on its way
    // back.
    case WrapMode::Loop: return Mathf::Repeat(time, len);
    case WrapMode::PingPong: return Mathf::PingPong(time, len);
    case WrapMode::Once:
    case WrapMode::ClampForever: return Mathf::Clamp(time, 0.f, len);
  }
  return time;
}

void AnimationClip::Sample(GameObject* root, float time) const {
  if (!Alive(root)) return;
  for (const AnimationTrack& track : tracks) {
    GameObject* target = root;
    if (!track.path.empty()) {
      Transform* t = root->transform()->Find(track.path);
      if (!t) continue;
      target = t->gameObject();
    }
    AnimationBindings::Apply(*target, track.property, track.curve.Evaluate(time));
  }
}

void AnimationClip::FireEvents(GameObject* target, float from, float to) const {
  if (events.empty() || to <= from) return;
  float len = length();
  auto fireRange = [&](float a, float b, bool includeStart) {
    for (const AnimationEvent& e : events) {
      if ((e.time > a || (includeStart && e.time == a)) && e.time <= b) {
        // An earlier handler in this loop may have destroyed the target.
        if (!Alive(target)) return;
        AnimationEventTable::Dispatch(target, e);
      }
    }
  };
  bool includeStart = from < 0.f;
  from = std::max(from, 0.f);
  if (!isLooping() || len <= 0.f) {
    fireRange(from, std::min(to, len), includeStart);
    return;
  }
  // Walk the loops one by one. Time 0 of a cycle comes after time `len` of the one before, so
  // an event at 0 fires on entering each cycle.
  float cycleStart = std::floor(from / len) * len;
  float a = from - cycleStart;
  // The previous call ended exactly on the cycle's end, so the event at 0 of this cycle has not
  // fired yet.
  if (a == 0.f && from > 0.f) includeStart = true;
  float remaining = to - from;
  // With length 2, going from 1.5 to 4.5 fires (1.5, 2], [0, 2] and [0, 0.5]. The guard limits one
  // call to 1000 cycles when the step is huge beside the length.
  for (int guard = 0; remaining > 0.f && guard < 1000; ++guard) {
    float b = std::min(len, a + remaining);
    fireRange(a, b, includeStart);
    remaining -= b - a;
    a = 0.f;
    includeStart = true;
  }
}

}  // namespace engine
