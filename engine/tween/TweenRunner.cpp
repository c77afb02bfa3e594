/*
 * Keeps tweens in reusable slots and moves them through time. A frame goes from Update through
 * Step, which uses up the delay and starts the tween, to Advance, which splits the time into
 * loops, and on to Render, which applies an eased value or passes a sequence to RenderSequence and
 * GotoNested for its children. Callbacks can kill, restart or create tweens, so a saved generation
 * is compared before a tween is used again after one. Killing only marks and queues a tween;
 * Compact reclaims its slot once the shared busy depth is back to 0.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Must not be zero: xorshift maps a zero state to zero for good.
constexpr uint32_t RANDOM_SEED = 0x2545F491u;
constexpr std::size_t COMPACT_THRESHOLD = 64;

struct TweenState {
  std::vector<std::unique_ptr<TweenCore>> slots;
  std::vector<uint32_t> freeSlots;
  std::vector<TweenCore*> active;       // top-level tweens and sequences, creation order
  std::vector<TweenCore*> pendingFree;  // killed, freed once nothing walks them
  int busy = 0;                         // depth of calls that walk tweens or run callbacks
  int muted = 0;                        // callbacks suppressed while above 0
  bool updating = false;
  int liveTweens = 0;
  int liveSequences = 0;
  int tweenCapacity = TweenManager::DEFAULT_TWEEN_CAPACITY;
  int sequenceCapacity = TweenManager::DEFAULT_SEQUENCE_CAPACITY;
  uint32_t random = RANDOM_SEED;
  // Slots holding a target, counted by a hash of the target: a zero means no tween is on it.
  std::array<int, 256> targetCounts{};
};

TweenState& State() {
  static TweenState state;
  return state;
}

// Drops the low 4 bits and keeps the next 8: address 0x1230 gives 0x123, and 0x123 & 255 is 35.
// Different targets can share a counter, so a positive count only says a tween may be on the
// target.
int& TargetCount(const void* target) {
  return State().targetCounts[(reinterpret_cast<std::uintptr_t>(target) >> 4) & 255];
}

// A slot made fresh gives up its target.
void ResetCore(TweenCore* core) {
  if (core->target) --TargetCount(core->target);
  core->Reset();
}

// Counts a walk or a callback run; slots are only freed when none is in progress.
struct Busy {
  Busy() { ++State().busy; }
  ~Busy() { --State().busy; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
};

// Silences Fire while in scope. The depth is a count, so the muted Restart inside a muted Goto
// does not unmute the rest of it.
struct Muted {
  explicit Muted(bool on) : _on(on) {
    if (_on) ++State().muted;
  }
  ~Muted() {
    if (_on) --State().muted;
  }
  Muted(const Muted&) = delete;
  Muted& operator=(const Muted&) = delete;

 private:
  bool _on;
};

void Reserve(int count) {
  TweenState& s = State();
  while (static_cast<int>(s.slots.size()) < count) {
    auto core = std::make_unique<TweenCore>();
    core->index = static_cast<uint32_t>(s.slots.size());
    s.freeSlots.push_back(core->index);
    s.slots.push_back(std::move(core));
  }
}

}  // namespace

// Gives the live tween for an index and generation, or null when the index is out of range, the
// tween is dead or its generation has moved on.
TweenCore* TweenRunner::Resolve(uint32_t index, uint32_t generation) {
  TweenState& s = State();
  if (generation == 0 || index >= s.slots.size()) return nullptr;
  TweenCore* core = s.slots[index].get();
  return Alive(core, generation) ? core : nullptr;
}

TweenCore* TweenRunner::Allocate(bool isSequence) {
  TweenState& s = State();
  EnsureFrameHook();
  // Covers many kills between two updates. It waits for busy to be 0 because Compact shifts the
  // list that walks index.
  if (s.busy == 0 && s.pendingFree.size() >= COMPACT_THRESHOLD) Compact();

  int& live = isSequence ? s.liveSequences : s.liveTweens;
  int& capacity = isSequence ? s.sequenceCapacity : s.tweenCapacity;
  ++live;
  if (live > capacity) {
    // With capacity 200, the 201st live tween raises it to max(400, 201) = 400. Capacity sets when
    // to warn and grow in bulk; it is not a limit.
    int grown = std::max(capacity * 2, live);
    Log::Warning(std::string("Tweens: more than ") + std::to_string(capacity) + (isSequence ? " sequences" : " tweens") +
                 " alive; capacity raised to " + std::to_string(grown));
    capacity = grown;
    Reserve(s.tweenCapacity + s.sequenceCapacity);
  }

  // Killed tweens leave the live count at once but hold their slots until Compact, so the free
  // list can run out below capacity.
  if (s.freeSlots.empty()) Reserve(static_cast<int>(s.slots.size()) + 1);
  uint32_t index = s.freeSlots.back();
  s.freeSlots.pop_back();
  TweenCore* core = s.slots[index].get();
  ResetCore(core);
  core->alive = true;
  core->isSequence = isSequence;
  if (isSequence) core->ease = Ease::Linear;
  s.active.push_back(core);
  return core;
}

// Exceptions stop here, so a failing callback does not break off the walk that fired it. Busy
// keeps the slot of a tween killed by its own callback from being reused before the caller has
// checked it.
void TweenRunner::Fire(const std::function<void()>& callback) {
  if (!callback || State().muted > 0) return;
  Busy busy;
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error(std::string("Tween callback failed: ") + e.what());
  } catch (...) {
    Log::Error("Tween callback failed");
  }
}

void TweenRunner::Update(float deltaTime, float unscaledDeltaTime) {
  TweenState& s = State();
  if (s.updating) return;  // an update from inside a tween callback would replay this frame
  s.updating = true;
  {
    Busy busy;
    // Tweens added by callbacks land past count and wait for the next update. Entries are reached
    // by index because such an add can reallocate the vector.
    const std::size_t count = s.active.size();
    for (std::size_t i = 0; i < count; ++i) {
      TweenCore* core = s.active[i];
      // A nested tween is moved by its parent sequence; stepping it here too would advance it
      // twice.
      if (!core->alive || core->parent) continue;
      if (core->linkLife && !CheckLink(core)) continue;
      if (core->plugin && core->plugin->TargetGone()) {
        KillNow(core);
        continue;
      }
      if (!core->playing || core->complete) continue;
      float delta = (core->ignoreTimeScale ? unscaledDeltaTime : deltaTime) * core->timeScale;
      try {
        Step(core, std::max(delta, 0.f));
      } catch (const std::exception& e) {
        // A setter that throws would throw again every frame: the tween goes.
        Log::Error(std::string("Tween failed and was killed: ") + e.what());
        KillNow(core);
      }
    }
  }
  s.updating = false;
  if (s.busy == 0) Compact();
}

// Returns whether the tween may still be stepped. Behaviours act only when the active state
// changes, so a tween paused on disable and then played by hand is not paused again every frame.
bool TweenRunner::CheckLink(TweenCore* core) {
  if (!core->linkLife->alive) {
    KillNow(core);
    return false;
  }
  bool active = LinkActive(core->linkObject);
  if (active == core->linkWasActive) return true;
  core->linkWasActive = active;
  uint32_t generation = core->generation;
  switch (core->linkBehaviour) {
    case LinkBehaviour::KillOnDestroy:
      break;
    case LinkBehaviour::KillOnDisable:
      if (!active) {
        KillNow(core);
        return false;
      }
      break;
    case LinkBehaviour::CompleteOnDisable:
      if (!active) Complete(core, true);
      break;
    case LinkBehaviour::PauseOnDisable:
      if (!active) core->playing = false;
      break;
    case LinkBehaviour::PauseOnDisablePlayOnEnable:
      core->playing = active;
      break;
  }
  return Alive(core, generation);
}

// The flag is set first, so a Complete or Goto called from onStart does not start the tween a
// second time.
void TweenRunner::StartUp(TweenCore* core) {
  core->started = true;
  if (core->plugin) core->plugin->Startup();
  Fire(core->onStart);
}

void TweenRunner::Step(TweenCore* core, float delta) {
  uint32_t generation = core->generation;
  if (!core->delayDone) {
    core->elapsedDelay += delta;
    if (core->elapsedDelay < core->delay) return;
    // Time past the delay is played: a delay of 0.5 with 0.375 elapsed and a delta of 0.25 reaches
    // 0.625, so 0.125 goes on to Advance.
    delta = core->elapsedDelay - core->delay;
    core->elapsedDelay = core->delay;
    core->delayDone = true;
  }
  if (!core->started) {
    StartUp(core);
    if (!Alive(core, generation)) return;
  }
  Advance(core, delta);
}

// Plays delta seconds across as many loop ends as they cover. With duration 1, position 0.75 and
// delta 0.5, it renders the end at 1 and carries 0.25 into the next loop. Rendering each end on
// its own keeps a long frame from skipping the last items of a sequence's loop.
void TweenRunner::Advance(TweenCore* core, float delta) {
  const uint32_t generation = core->generation;
  for (;;) {
    const bool endless = core->loops < 0;
    float room = core->duration - core->position;
    if (delta < room) {
      core->position += delta;
      Render(core, core->completedLoops);
      if (!Alive(core, generation)) return;
      Fire(core->onUpdate);
      return;
    }
    delta -= room;
    core->position = core->duration;
    Render(core, core->completedLoops);
    if (!Alive(core, generation) || core->complete) return;

    if (!endless && core->completedLoops + 1 >= core->loops) {
      core->completedLoops = std::max(core->loops, 1);
      // Set before the callbacks, so a Complete called from one returns at once, and a Restart
      // shows up as the flag being cleared again.
      core->complete = true;
      Fire(core->onUpdate);
      if (!Alive(core, generation)) return;
      Fire(core->onStepComplete);
      if (!Alive(core, generation)) return;
      Fire(core->onComplete);
      // A tween restarted from its own OnComplete lives on.
      if (!Alive(core, generation) || !core->complete) return;
      if (core->autoKill) KillNow(core);
      return;
    }
    ++core->completedLoops;
    Fire(core->onStepComplete);
    if (!Alive(core, generation) || core->complete) return;
    core->position = 0.f;
    // A yoyo sequence stays at its end, since its next loop plays back from there. Other sequences
    // are rewound first, or RenderSequence would take the new loop for a move backwards.
    if (core->isSequence && core->loopType != LoopType::Yoyo) Rewind(core);
    if (core->duration <= 0.f && endless) {
      // An endless loop of no length: one loop per update rather than forever.
      Fire(core->onUpdate);
      return;
    }
  }
}

// Shows the current position as seen in the given loop. Odd yoyo loops are mirrored: loop 1 at a
// quarter of the duration gives 0.75. A tween of no length takes fraction 1, which avoids a
// division by zero.
void TweenRunner::Render(TweenCore* core, int loop) {
  float fraction = core->duration > 0.f ? core->position / core->duration : 1.f;
  if (core->loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1.f - fraction;
  float eased = core->EasedProgress(fraction);
  if (core->isSequence) {
    // An ease can overshoot 0 to 1, which a plugin receives as it is, but a timeline has nothing
    // outside its own length.
    RenderSequence(core, std::clamp(eased, 0.f, 1.f) * core->duration);
  } else if (core->plugin) {
    core->plugin->Apply(eased, core->loopType == LoopType::Incremental ? loop : 0);
  }
}

// Moves the timeline and runs what lies in between. Forward, a callback at 1 fires on the move
// from 0.5 to 1 but not from 1 to 1.5, so stopping right on it does not fire it twice. Backward,
// items go last to first, so the earliest child's value is applied last.
void TweenRunner::RenderSequence(TweenCore* sequence, float to) {
  const uint32_t generation = sequence->generation;
  const float from = sequence->sequencePosition;
  sequence->sequencePosition = to;
  // Items are read by index and copied: a callback may add to the sequence while it plays.
  if (to >= from) {
    for (std::size_t i = 0; i < sequence->items.size(); ++i) {
      const float start = sequence->items[i].start;
      const float end = start + sequence->items[i].duration;
      TweenCore* tween = sequence->items[i].tween;
      if (!tween) {
        if (from < start && start <= to) {
          std::function<void()> callback = sequence->items[i].callback;
          Fire(callback);
        }
      } else if (to >= start && from < end) {
        // For an item from 1 to 2, a move from 1.5 to 3 gives clamp(2, 0, 1) = 1, the item's end.
        // The next move, from 3, skips it because 3 < 2 is false.
        GotoNested(tween, std::clamp(to - start, 0.f, end - start), true);
      }
      if (!Alive(sequence, generation)) return;
    }
  } else {
    for (std::size_t i = sequence->items.size(); i-- > 0;) {
      if (i >= sequence->items.size()) continue;
      const float start = sequence->items[i].start;
      const float end = start + sequence->items[i].duration;
      TweenCore* tween = sequence->items[i].tween;
      if (!tween) {
        if (to <= start && start < from) {
          std::function<void()> callback = sequence->items[i].callback;
          Fire(callback);
        }
      } else if (to < end && from > start) {
        GotoNested(tween, std::clamp(to - start, 0.f, end - start), false);
      }
      if (!Alive(sequence, generation)) return;
    }
  }
}

// Places a child at a time measured across all its loops. With duration 2 and 3 loops, position 5
// gives loop 2 and inLoop 1; position 6 or more gives the end of loop 2, not the start of a
// further loop.
void TweenRunner::GotoNested(TweenCore* tween, float position, bool forward) {
  const uint32_t generation = tween->generation;
  if (!tween->started) {
    StartUp(tween);
    if (!Alive(tween, generation)) return;
  }
  const int loops = std::max(tween->loops, 1);
  const float total = tween->duration * static_cast<float>(loops);
  const bool atEnd = position >= total;
  int loop = 0;
  float inLoop = 0.f;
  if (atEnd) {
    loop = loops - 1;
    inLoop = tween->duration;
  } else if (tween->duration > 0.f) {
    loop = std::min(static_cast<int>(std::floor(position / tween->duration)), loops - 1);
    inLoop = position - static_cast<float>(loop) * tween->duration;
  }
  const int previousLoop = tween->completedLoops;
  const bool wasComplete = tween->complete;
  if (tween->isSequence && forward) {
    // A nested sequence plays out each loop it leaves, so that loop's callbacks run.
    for (int k = previousLoop; k < loop; ++k) {
      tween->position = tween->duration;
      Render(tween, k);
      if (!Alive(tween, generation)) return;
      if (tween->loopType != LoopType::Yoyo) Rewind(tween);
    }
  }
  tween->position = inLoop;
  tween->completedLoops = loop;
  Render(tween, loop);
  if (!Alive(tween, generation)) return;
  Fire(tween->onUpdate);
  if (!Alive(tween, generation)) return;
  if (forward) {
    // From loop 0 to the end of 3 loops, onStepComplete fires twice here and once below, 3 times
    // in all.
    for (int k = previousLoop; k < loop; ++k) {
      Fire(tween->onStepComplete);
      if (!Alive(tween, generation)) return;
    }
    if (atEnd && !wasComplete) {
      tween->complete = true;
      tween->completedLoops = loops;
      Fire(tween->onStepComplete);
      if (!Alive(tween, generation)) return;
      Fire(tween->onComplete);
    } else if (atEnd) {
      tween->completedLoops = loops;
    }
  } else if (!atEnd) {
    // Moving back off the end lets the child complete, and report it, again on a later forward
    // pass.
    tween->complete = false;
  }
}

// Back to the start of a sequence's timeline without callbacks; children last to first,
// so the earliest child's start value is the one left in place.
void TweenRunner::Rewind(TweenCore* core) {
  Muted muted(true);
  if (core->isSequence) {
    for (std::size_t i = core->items.size(); i-- > 0;) {
      TweenCore* tween = core->items[i].tween;
      if (!tween) continue;
      if (tween->started) {
        tween->position = 0.f;
        tween->completedLoops = 0;
        Render(tween, 0);
      }
      Rewind(tween);
      tween->position = 0.f;
      tween->completedLoops = 0;
      tween->complete = false;
    }
    // A position of -1 lies before a start of 0, so a callback placed at 0 passes the from < start
    // test and fires on the next play.
    core->sequencePosition = -1.f;
  }
}

// Ends a tween and, for a sequence, its children. The alive flag and the generation change before
// onKill runs, so old handles no longer resolve and a second kill from that callback returns at
// the top. The slot is only queued, since callers up the stack may still hold the pointer.
void TweenRunner::KillNow(TweenCore* core) {
  if (!core->alive) return;
  TweenState& s = State();
  core->alive = false;
  // On wrap-around 0 is passed over, because Resolve takes generation 0 as no tween.
  if (++core->generation == 0) core->generation = 1;
  (core->isSequence ? s.liveSequences : s.liveTweens)--;
  s.pendingFree.push_back(core);
  Fire(core->onKill);
  for (std::size_t i = 0; i < core->items.size(); ++i) {
    if (core->items[i].tween) KillNow(core->items[i].tween);
  }
}

void TweenRunner::Kill(TweenCore* core, bool complete) {
  if (!core || !core->alive || core->parent) return;
  Busy busy;
  uint32_t generation = core->generation;
  if (complete && !core->complete) Complete(core, true);
  // Complete may already have killed the tween through autoKill.
  if (Alive(core, generation)) KillNow(core);
}

void TweenRunner::Complete(TweenCore* core, bool withCallbacks) {
  if (!core || !core->alive || core->parent || core->complete) return;
  Busy busy;
  // An object destroyed this frame takes its tweens with it, before their callbacks could run on it.
  if (core->linkLife && !core->linkLife->alive) {
    KillNow(core);
    return;
  }
  Muted muted(!withCallbacks);
  uint32_t generation = core->generation;
  core->delayDone = true;
  core->elapsedDelay = core->delay;
  if (!core->started) {
    StartUp(core);
    if (!Alive(core, generation)) return;
  }
  // Endless loops end with the loop they are in.
  if (core->loops < 0) core->loops = core->completedLoops + 1;
  // Infinite time is not used up by finite loops, so Advance goes on until the tween completes or
  // dies. That is why an endless loop count had to be made finite first.
  Advance(core, std::numeric_limits<float>::infinity());
}

// Puts the tween back at 0 and sets it playing. The started flag stays as it was, so onStart and
// the plugin's Startup do not run again for a tween that had begun, and the start value is
// rendered only in that case.
void TweenRunner::Restart(TweenCore* core, bool includeDelay) {
  if (!core || !core->alive || core->parent) return;
  Busy busy;
  if (core->started) {
    if (core->isSequence) {
      Rewind(core);
    } else {
      core->position = 0.f;
      core->completedLoops = 0;
      Muted muted(true);
      Render(core, 0);
    }
  }
  core->position = 0.f;
  core->completedLoops = 0;
  core->complete = false;
  core->playing = true;
  core->elapsedDelay = includeDelay ? 0.f : core->delay;
  core->delayDone = !includeDelay;
}

// Jumps by restarting without the delay and advancing from 0 with callbacks muted. Reaching the
// end can auto-kill the tween, so playing is written only if it is still alive.
void TweenRunner::Goto(TweenCore* core, float position, bool andPlay) {
  if (!core || !core->alive || core->parent) return;
  Busy busy;
  Muted muted(true);
  uint32_t generation = core->generation;
  Restart(core, false);
  if (!core->started) StartUp(core);
  Advance(core, std::clamp(position, 0.f, core->TotalDuration()));
  if (Alive(core, generation)) core->playing = andPlay;
}

// Hands a tween to a sequence, which moves it from then on. The checks throw before anything is
// changed; the walk up the parents stops a cycle that would make rendering recurse without end.
void TweenRunner::Insert(TweenCore* sequence, float atPosition, TweenCore* tween) {
  if (!sequence) return;
  if (!tween) throw std::invalid_argument("Cannot add an inactive tween to a sequence");
  if (tween->parent) throw std::logic_error("Tween is already in a sequence");
  for (TweenCore* up = sequence; up; up = up->parent) {
    if (up == tween) throw std::logic_error("A sequence cannot contain itself");
  }
  if (tween->loops < 0) {
    Log::Warning("Tweens: an endless tween inside a sequence plays once");
    tween->loops = 1;
  }
  tween->parent = sequence;
  tween->delayDone = true;
  tween->position = 0.f;
  tween->completedLoops = 0;
  tween->complete = false;

  SequenceItem item;
  // The delay becomes part of the timeline: position 1 with a delay of 0.5 starts the item at 1.5,
  // hence delayDone above. The lastItemStart below stays 1, without the delay.
  item.start = atPosition + tween->delay;
  item.duration = tween->TotalDuration();
  item.tween = tween;
  // Items stay sorted by start, and upper_bound puts a new one after those with an equal start, so
  // ties play forward in the order they were added.
  auto at = std::upper_bound(sequence->items.begin(), sequence->items.end(), item.start,
                             [](float t, const SequenceItem& other) { return t < other.start; });
  sequence->duration = std::max(sequence->duration, item.start + item.duration);
  sequence->lastItemStart = atPosition;
  sequence->items.insert(at, std::move(item));
}

void TweenRunner::InsertCallback(TweenCore* sequence, float atPosition, std::function<void()> callback) {
  if (!sequence) return;
  SequenceItem item;
  item.start = std::max(atPosition, 0.f);
  item.callback = std::move(callback);
  auto at = std::upper_bound(sequence->items.begin(), sequence->items.end(), item.start,
                             [](float t, const SequenceItem& other) { return t < other.start; });
  sequence->duration = std::max(sequence->duration, item.start);
  sequence->lastItemStart = item.start;
  sequence->items.insert(at, std::move(item));
}

void TweenRunner::PrependInterval(TweenCore* sequence, float seconds) {
  if (!sequence || seconds <= 0.f) return;
  // Equal shifts keep the items sorted, as the binary searches in Insert and InsertCallback need.
  for (auto& item : sequence->items) item.start += seconds;
  sequence->duration += seconds;
  sequence->lastItemStart += seconds;
}

int TweenRunner::ForEach(const std::function<bool(const TweenCore&)>& match,
                         const std::function<void(TweenCore*)>& action) {
  TweenState& s = State();
  Busy busy;
  int count = 0;
  const std::size_t size = s.active.size();
  for (std::size_t i = 0; i < size; ++i) {
    TweenCore* core = s.active[i];
    if (!core->alive || core->parent || !match(*core)) continue;
    ++count;
    action(core);
  }
  return count;
}

void TweenRunner::SetTarget(TweenCore* core, const void* target) {
  if (core->target) --TargetCount(core->target);
  core->target = target;
  if (target) ++TargetCount(target);
}

int TweenRunner::KillByTarget(const void* target, bool complete) {
  TweenState& s = State();
  // A killed tween is still counted until its slot is reset, so the count can be too high, which
  // only costs a walk. Zero proves that no slot holds the target.
  if (TargetCount(target) == 0) return 0;
  Busy busy;
  int count = 0;
  const std::size_t size = s.active.size();
  for (std::size_t i = 0; i < size; ++i) {
    TweenCore* core = s.active[i];
    if (!core->alive || core->parent || core->target != target) continue;
    ++count;
    Kill(core, complete);
  }
  return count;
}

// Must run only while busy is 0, because it moves entries that a walk would be indexing. Nested
// tweens lose just their place in the active list; their slots come back once they are killed.
void TweenRunner::Compact() {
  TweenState& s = State();
  s.active.erase(std::remove_if(s.active.begin(), s.active.end(),
                                [](const TweenCore* core) { return !core->alive || core->parent; }),
                 s.active.end());
  std::vector<TweenCore*> freed;
  freed.swap(s.pendingFree);
  for (TweenCore* core : freed) {
    ResetCore(core);
    s.freeSlots.push_back(core->index);
  }
}

// Lower values only move the point of the warning: Reserve adds slots but does not remove them.
void TweenRunner::SetCapacity(int tweens, int sequences) {
  TweenState& s = State();
  s.tweenCapacity = std::max(tweens, 1);
  s.sequenceCapacity = std::max(sequences, 1);
  Reserve(s.tweenCapacity + s.sequenceCapacity);
}

int TweenRunner::tweenCapacity() { return State().tweenCapacity; }
int TweenRunner::sequenceCapacity() { return State().sequenceCapacity; }
int TweenRunner::liveTweens() { return State().liveTweens; }
int TweenRunner::liveSequences() { return State().liveSequences; }

uint32_t TweenRunner::NextRandom() {
  // xorshift32: small, fast and the same on every platform.
  uint32_t& x = State().random;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  return x;
}

// Kills every tween with onKill muted and restores the defaults, while the slots stay allocated
// for reuse. Called from inside a walk or callback, it leaves the slots to a later Compact. With
// the seed restored, NextRandom repeats the same numbers.
void TweenRunner::Reset() {
  TweenState& s = State();
  {
    Busy busy;
    Muted muted(true);
    for (std::size_t i = 0; i < s.active.size(); ++i) {
      TweenCore* core = s.active[i];
      if (core->alive && !core->parent) KillNow(core);
    }
  }
  if (s.busy == 0) Compact();
  s.random = RANDOM_SEED;
  s.tweenCapacity = TweenManager::DEFAULT_TWEEN_CAPACITY;
  s.sequenceCapacity = TweenManager::DEFAULT_SEQUENCE_CAPACITY;
  DropFrameHook();
}

}  // namespace engine
