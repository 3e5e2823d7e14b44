#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A place in the realtime database: a list of keys below the root. Each Child adds exactly
// one key; a "/" inside a key is not a separator but a refused character, so an id taken
// from outside can never reach another part of the tree.
class DatabasePath {
 public:
  DatabasePath() = default;  // the root
  DatabasePath Child(std::string key) const;

  const std::vector<std::string>& keys() const { return keys_; }
  bool isRoot() const { return keys_.empty(); }
  size_t depth() const { return keys_.size(); }
  // "users/abc" (printable; "/" for the root), for messages.
  std::string ToString() const;
  // "" when every key may be used, else a message naming the first one that may not.
  std::string Problem() const;

 private:
  std::vector<std::string> keys_;
};

// The deepest a stored value may reach, path and nested value together.
inline constexpr size_t kMaxDatabaseDepth = 32;
inline constexpr size_t kMaxDatabaseKeyBytes = 768;

// "" when `key` may name a child, else why not: empty keys, keys longer than 768 bytes,
// keys that are not UTF-8 and keys holding "/", ".", "#", "$", "[", "]" or a control
// character are refused.
std::string KeyProblem(std::string_view key);

}  // namespace platform
