#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Test seam of WriteFileAtomically: runs after the temporary file is complete and synced,
// just before it replaces the target. Throwing from it simulates a crash at that moment.
struct AtomicWriteHooks {
  std::function<void(const std::filesystem::path& temporary)> beforeRename;
};

// Replaces `file` by `contents` so that a reader, or the next start after a crash, sees the
// whole old file or the whole new one, never a mix: the text goes to "<file>.tmp", is synced
// to disk, then renamed over the target. Creates missing folders. Returns "" on success,
// else the reason (the old file is then untouched). Exceptions from the hook propagate.
std::string WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                                const AtomicWriteHooks& hooks = {});

// The temporary file a WriteFileAtomically of `file` uses; a left-over one is the trace of
// an interrupted write and may be removed.
std::filesystem::path TemporaryFileFor(const std::filesystem::path& file);

// The whole file; nullopt when it does not exist. A file that exists but cannot be read
// gives nullopt and sets `error`.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& error);

// Appends one line (a newline is added). Returns "" on success, else the reason.
std::string AppendLine(const std::filesystem::path& file, std::string_view line);

// Moves a damaged file out of the way under a new name ("player.damaged-1.json"), so that
// nothing in it is lost; returns the new path, or "" when it could not be moved.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace platform
