#pragma once
#include <string>
#include <string_view>

namespace platform {

bool IsValidUtf8(std::string_view text);
bool HasControlCharacter(std::string_view text);

// `text` made safe to put in a log line: control characters, and every non-ASCII byte of
// text that is not valid UTF-8, become \xNN; long texts are cut.
std::string Printable(std::string_view text, size_t maxBytes = 120);

// The wall-clock time as "2024-05-01T12:00:00Z", for the service files.
std::string UtcTimestamp();

}  // namespace platform
