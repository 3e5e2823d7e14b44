#pragma once
#include <memory>

namespace platform {

// Lets delayed work (timers, posted continuations) tell whether its owner still exists:
// capture watch(), test expired() before touching the owner. Copies get their own token.
class LifeToken {
 public:
  LifeToken() = default;
  LifeToken(const LifeToken&) : LifeToken() {}
  LifeToken& operator=(const LifeToken&) { return *this; }

  std::weak_ptr<void> watch() const { return token_; }

 private:
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace platform
