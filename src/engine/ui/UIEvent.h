#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/events/Event.h"

namespace engine {

// The listener list of a widget (a button's clicks, a toggle's changes). Listeners run in
// the order added; one-shot listeners are removed before they run, so each runs once.
template <typename... Args>
class UIEvent {
 public:
  EventToken AddListener(std::function<void(Args...)> fn) { return event_.Subscribe(std::move(fn)); }
  EventToken AddOneShotListener(std::function<void(Args...)> fn) {
    auto token = std::make_shared<EventToken>(0);
    *token = event_.Subscribe([this, token, fn = std::move(fn)](Args... args) {
      event_.Unsubscribe(*token);
      fn(args...);
    });
    return *token;
  }
  bool RemoveListener(EventToken token) { return event_.Unsubscribe(token); }
  void RemoveAllListeners() { event_.Clear(); }
  void Invoke(Args... args) { event_.Invoke(args...); }
  size_t listenerCount() const { return event_.Count(); }

 private:
  Event<Args...> event_;
};

}  // namespace engine
