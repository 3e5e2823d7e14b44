#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identifies one subscription; 0 is never handed out.
using EventToken = uint64_t;

// An ordered list of callbacks. Subscribing, unsubscribing (a callback removing itself
// included) and clearing are safe during dispatch: a callback removed mid-dispatch is not
// called afterwards, one added mid-dispatch is first called on the next dispatch, and no
// other callback is skipped.
template <typename... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  EventToken Subscribe(Callback fn) {
    EventToken token = ++lastToken_;
    entries_.push_back(std::make_unique<Entry>(Entry{token, std::move(fn), true}));
    return token;
  }
  EventToken operator+=(Callback fn) { return Subscribe(std::move(fn)); }

  // Returns false when the token was not (or no longer) subscribed.
  bool Unsubscribe(EventToken token) {
    for (auto& e : entries_) {
      if (e->alive && e->token == token) {
        e->alive = false;
        dirty_ = true;
        Compact();
        return true;
      }
    }
    return false;
  }
  void operator-=(EventToken token) { Unsubscribe(token); }

  void Clear() {
    for (auto& e : entries_) e->alive = false;
    dirty_ = true;
    Compact();
  }

  void Invoke(Args... args) {
    ++depth_;
    struct DepthGuard {
      Event* self;
      ~DepthGuard() {
        --self->depth_;
        self->Compact();
      }
    } guard{this};
    // Entries are heap-allocated, so a subscription made during dispatch may grow the vector
    // without moving the callback that is running.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
      Entry* e = entries_[i].get();
      if (e->alive) e->fn(args...);
    }
  }
  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

  size_t Count() const {
    size_t c = 0;
    for (auto& e : entries_) c += e->alive ? 1 : 0;
    return c;
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    EventToken token;
    Callback fn;
    bool alive;
  };

  void Compact() {
    if (depth_ > 0 || !dirty_) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->alive; });
    dirty_ = false;
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  EventToken lastToken_ = 0;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
