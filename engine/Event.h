#pragma once
// Multicast callbacks with zero or one argument. Handlers added during a call are not
// called in it; handlers removed during a call are not called after their removal. An
// exception in a handler is logged and the other handlers still run. Copying an object
// that holds an Event does not copy its subscribers. A handler whose owner is an engine
// Object lives as long as the owner: once the owner is destroyed it is never called again
// and is dropped, whatever order things are torn down in.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"

namespace engine {

struct EventToken {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(EventToken a, EventToken b) { return a.id == b.id; }
};

template <class... A>
class Event {
  static_assert(sizeof...(A) <= 1, "Event takes zero or one argument");

 public:
  using Handler = std::function<void(A...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }
  ~Event() = default;

  EventToken Subscribe(Handler handler, const void* owner = nullptr) { return Add(std::move(handler), owner, nullptr); }
  // Preferred over the one above for any engine object: its life is tracked.
  EventToken Subscribe(Handler handler, const Object* owner) {
    return Add(std::move(handler), owner, owner ? owner->Life() : nullptr);
  }

  void Unsubscribe(EventToken token) {
    for (Entry& e : _entries) {
      if (e.id == token.id && !e.removed) Remove(e);
    }
    Compact();
  }

  void UnsubscribeOwner(const void* owner) {
    if (!owner) return;
    for (Entry& e : _entries) {
      if (e.owner == owner && !e.removed) Remove(e);
    }
    Compact();
  }

  void Clear() {
    for (Entry& e : _entries) {
      if (!e.removed) Remove(e);
    }
    Compact();
  }

  void Invoke(A... args) const {
    ++_depth;
    // Only the handlers present when the call began; later ones sit past `count`.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (_entries[i].removed) continue;
      if (_entries[i].OwnerGone()) {
        Remove(_entries[i]);
        continue;
      }
      // Copy: the handler may unsubscribe itself and the list may grow under it.
      std::shared_ptr<const Handler> handler = _entries[i].handler;
      try {
        (*handler)(args...);
      } catch (const std::exception& ex) {
        Log::Error(std::string("Exception in event handler: ") + ex.what());
      } catch (...) {
        Log::Error("Exception in event handler: unknown error");
      }
    }
    --_depth;
    const_cast<Event*>(this)->Compact();
  }

  void operator()(A... args) const { Invoke(args...); }

  // Handlers of destroyed owners do not count.
  int Count() const {
    int live = 0;
    for (const Entry& e : _entries) live += !e.removed && !e.OwnerGone();
    return live;
  }
  bool empty() const { return Count() == 0; }

 private:
  struct Entry {
    std::uint64_t id;
    const void* owner;
    std::shared_ptr<const Handler> handler;
    bool removed;
    std::shared_ptr<const ObjectLife> ownerLife;  // null when the owner is no engine object
    bool OwnerGone() const { return ownerLife && !ownerLife->alive; }
  };

  EventToken Add(Handler handler, const void* owner, std::shared_ptr<const ObjectLife> life) {
    if (!handler) return {};
    EventToken token{NextId()};
    _entries.push_back(Entry{token.id, owner, std::make_shared<const Handler>(std::move(handler)), false, std::move(life)});
    return token;
  }

  static std::uint64_t NextId() {
    static std::uint64_t next = 0;
    return ++next;
  }

  static void Remove(Entry& e) { e.removed = true; }

  void Compact() {
    if (_depth > 0) return;
    std::erase_if(_entries, [](const Entry& e) { return e.removed || e.OwnerGone(); });
  }

  // Entries can be added while Invoke walks them, so the walk indexes rather than iterates.
  mutable std::vector<Entry> _entries;
  mutable int _depth = 0;
};

}  // namespace engine
