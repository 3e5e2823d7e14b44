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
    std::unique_ptr<Entry> e;
    if (spare_.empty()) {
      e = std::make_unique<Entry>(Entry{token, std::move(fn), true});
    } else {
      e = std::move(spare_.back());
      spare_.pop_back();
      *e = Entry{token, std::move(fn), true};
    }
    entries_.push_back(std::move(e));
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

  // A few removed entries are kept, their callbacks let go, for later subscriptions: a status
  // that subscribes and leaves again and again then allocates nothing once warm.
  static constexpr size_t kSpareKept = 16;

  void Compact() {
    if (depth_ > 0 || !dirty_) return;
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i]->alive) std::swap(entries_[kept++], entries_[i]);  // keeps the live ones' order
    }
    for (size_t i = kept; i < entries_.size(); ++i) {
      if (spare_.size() >= kSpareKept) break;
      entries_[i]->fn = nullptr;
      spare_.push_back(std::move(entries_[i]));
    }
    entries_.resize(kept);
    dirty_ = false;
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::unique_ptr<Entry>> spare_;
  EventToken lastToken_ = 0;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
