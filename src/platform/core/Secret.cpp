#include "platform/core/Secret.h"

#include <ostream>

namespace platform {

Secret::Secret(Secret&& other) noexcept : value_(std::move(other.value_)) { other.Wipe(); }

Secret& Secret::operator=(Secret&& other) noexcept {
  if (this != &other) {
    Wipe();
    value_ = std::move(other.value_);
    other.Wipe();
  }
  return *this;
}

Secret::~Secret() { Wipe(); }

bool Secret::operator==(const Secret& other) const {
  // Constant time, so a comparison does not tell how much of a guess was right.
  if (value_.size() != other.value_.size()) return false;
  unsigned char diff = 0;
  for (size_t i = 0; i < value_.size(); ++i) diff |= static_cast<unsigned char>(value_[i] ^ other.value_[i]);
  return diff == 0;
}

void Secret::Wipe() {
  // Through a volatile pointer, so the stores are not dropped as dead.
  volatile char* p = value_.data();
  for (size_t i = 0; i < value_.size(); ++i) p[i] = 0;
  value_.clear();
}

std::ostream& operator<<(std::ostream& out, const Secret&) { return out << Secret::kShown; }

}  // namespace platform
