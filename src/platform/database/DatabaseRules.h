#pragma once
#include <optional>
#include <string>

#include "platform/database/DatabasePath.h"

namespace platform {

inline constexpr const char* kUsersKey = "users";

// Who may read and write where: a signed-in player reaches "users/<their id>" and what lies
// below it, and nothing else (not the root, not the list of players). "" when allowed,
// else why not.
std::string AccessProblem(const DatabasePath& path, const std::optional<std::string>& signedInUserId);

}  // namespace platform
