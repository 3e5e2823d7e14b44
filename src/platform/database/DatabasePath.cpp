/*
 * Builds and vets paths as lists of keys, deferring the verdict on each key to KeyProblem. Child
 * accepts unusable keys, so a path must pass Problem before use.
 */
#include "platform/database/DatabasePath.h"

#include "platform/core/Text.h"

namespace platform {

DatabasePath DatabasePath::Child(std::string key) const {
  DatabasePath p = *this;
  p.keys_.push_back(std::move(key));
  return p;
}

std::string DatabasePath::ToString() const {
  if (keys_.empty()) return "/";
  std::string out;
  for (const auto& k : keys_) {
    if (!out.empty()) out += '/';
    out += Printable(k, 64);
  }
  return out;
}

std::string DatabasePath::Problem() const {
  for (const auto& k : keys_) {
    // The first bad key decides the message; the root has no keys and passes.
    if (std::string p = KeyProblem(k); !p.empty()) return p;
  }
  return {};
}

std::string KeyProblem(std::string_view key) {
  if (key.empty()) return "a database key may not be empty";
  const std::string shown = "database key '" + Printable(key, 64) + "'";
  // Counted in bytes: 256 three-byte characters make 768 and fit, 257 make 771 and do not.
  if (key.size() > kMaxDatabaseKeyBytes) return shown + " is longer than 768 bytes";
  if (!IsValidUtf8(key)) return shown + " is not valid UTF-8";
  if (HasControlCharacter(key)) return shown + " may not hold control characters";
  for (char c : std::string_view("/.#$[]")) {
    if (key.find(c) != std::string_view::npos) return shown + " may not hold '" + std::string(1, c) + "'";
  }
  return {};
}

}  // namespace platform
