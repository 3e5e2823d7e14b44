/*
 * Validates and escapes text so it can go into logs and files on one line, and formats the current
 * UTC time. Printable relies on the UTF-8 check to decide whether bytes from 0x80 up may pass
 * unchanged.
 */
#include "platform/core/Text.h"

#include <cstdint>
#include <cstdio>
#include <ctime>

namespace platform {

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    const auto c = static_cast<uint8_t>(text[i]);
    size_t len = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    // Refuses a sequence cut off by the end of the text, and keeps the loop below inside it.
    if (i + len > n) return false;
    for (size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<uint8_t>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point.
    static constexpr uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // kMin is indexed by sequence length: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach, so it is refused.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

bool HasControlCharacter(std::string_view text) {
  for (char ch : text) {
    const auto c = static_cast<uint8_t>(ch);
    if (c < 0x20 || c == 0x7F) return true;
  }
  return false;
}

std::string Printable(std::string_view text, size_t maxBytes) {
  const bool utf8 = IsValidUtf8(text);
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // The limit counts escaped output and is tested before each input byte, so a four-character
    // escape can pass it by up to three, and "..." comes on top.
    if (out.size() >= maxBytes) {
      out += "...";
      break;
    }
    const auto c = static_cast<uint8_t>(text[i]);
    // One bad sequence makes the whole text count as non-UTF-8: every byte from 0x80 up is then
    // escaped, and the result is plain ASCII.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && !utf8)) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string UtcTimestamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return buf;
}

}  // namespace platform
