#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween. Tweens put in
// a sequence belong to it: the sequence drives them, and they are killed with it; set a
// tween up (delay, loops) before adding it. A sequence's own ease is Linear unless set;
// its incremental loops play as restarts.
//   Sequence s = TweenManager::CreateSequence();
//   s.Append(a).Join(b).AppendInterval(0.2f).AppendCallback([] { ... });

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public TweenSettings<Sequence> {
 public:
  Sequence() = default;

  // After everything already in the sequence.
  Sequence Append(const TweenBase& tween);
  // At the start time of the item added last.
  Sequence Join(const TweenBase& tween);
  // At a given time from the sequence's start.
  Sequence Insert(float atPosition, const TweenBase& tween);
  Sequence AppendInterval(float seconds);
  // Moves everything already in the sequence later.
  Sequence PrependInterval(float seconds);
  Sequence AppendCallback(std::function<void()> callback);
  Sequence InsertCallback(float atPosition, std::function<void()> callback);

  operator Tween() const { return Tween(*this); }

 private:
  friend class TweenManager;
  explicit Sequence(const TweenBase& base) { static_cast<TweenBase&>(*this) = base; }
};

}  // namespace engine
