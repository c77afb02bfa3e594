#pragma once
// Multicast callbacks with zero or one argument. Handlers added during a call are not
// called in it; handlers removed during a call are not called after their removal. An
// exception in a handler is logged and the other handlers still run. Copying an object
// that holds an Event does not copy its subscribers.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"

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

  EventToken Subscribe(Handler handler, const void* owner = nullptr) {
    if (!handler) return {};
    EventToken token{NextId()};
    _entries.push_back(Entry{token.id, owner, std::make_shared<const Handler>(std::move(handler)), false});
    ++_live;
    return token;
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

  int Count() const { return _live; }
  bool empty() const { return _live == 0; }

 private:
  struct Entry {
    std::uint64_t id;
    const void* owner;
    std::shared_ptr<const Handler> handler;
    bool removed;
  };

  static std::uint64_t NextId() {
    static std::uint64_t next = 0;
    return ++next;
  }

  void Remove(Entry& e) {
    e.removed = true;
    --_live;
  }

  void Compact() {
    if (_depth > 0) return;
    std::erase_if(_entries, [](const Entry& e) { return e.removed; });
    _live = static_cast<int>(_entries.size());
  }

  // Entries can be added while Invoke walks them, so the walk indexes rather than iterates.
  mutable std::vector<Entry> _entries;
  mutable int _depth = 0;
  int _live = 0;
};

}  // namespace engine
