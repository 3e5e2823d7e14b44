/*
 * Limits a signed-in user to their own branch by comparing the path's first two keys.
 */
#include "platform/database/DatabaseRules.h"

namespace platform {

std::string AccessProblem(const DatabasePath& path, const std::optional<std::string>& signedInUserId) {
  if (!signedInUserId || signedInUserId->empty()) return "nobody is signed in";
  const auto& keys = path.keys();
  // The size test comes first, so "users" alone is refused without touching keys[1].
  if (keys.size() >= 2 && keys[0] == kUsersKey && keys[1] == *signedInUserId) return {};
  return "the signed-in player may only reach users/" + *signedInUserId + ", not " + path.ToString();
}

}  // namespace platform
