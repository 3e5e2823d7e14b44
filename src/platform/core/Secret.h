#pragma once
#include <iosfwd>
#include <string>

namespace platform {

// Text that must never reach a log, a file or the screen (a server access code). It prints
// as "[secret]"; the value comes out only through Reveal(), at the one place that hands it
// on to the service that checks it. The buffer is wiped when the object dies.
class Secret {
 public:
  Secret() = default;
  explicit Secret(std::string value) : value_(std::move(value)) {}
  Secret(const Secret&) = default;
  Secret& operator=(const Secret&) = default;
  Secret(Secret&& other) noexcept;
  Secret& operator=(Secret&& other) noexcept;
  ~Secret();

  const std::string& Reveal() const { return value_; }
  bool empty() const { return value_.empty(); }
  bool operator==(const Secret& other) const;

  static constexpr const char* kShown = "[secret]";

 private:
  void Wipe();
  std::string value_;
};

std::ostream& operator<<(std::ostream& out, const Secret& secret);

}  // namespace platform
