#pragma once
#include <filesystem>
#include <string>

namespace platform {

struct PlayerIdResult {
  std::string id;     // empty on failure
  std::string error;  // why, when `id` is empty
};

// The local player's id, stable across starts: read from `file`, or created once (32 random
// hexadecimal digits) and written atomically when the file does not exist yet. A damaged
// file, or one whose id could not serve as a database key, is reported and left untouched:
// the id may own cloud data, so it is never silently replaced.
PlayerIdResult LoadOrCreatePlayerId(const std::filesystem::path& file);

// `bytes` bytes from the system's entropy source as lower-case hex. Never the game's seeded
// generator: service ids and codes must neither repeat across runs nor disturb replays.
std::string RandomHex(size_t bytes);

}  // namespace platform
