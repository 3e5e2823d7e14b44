#include "platform/device/Device.h"

#include "engine/log/Debug.h"
#include "platform/core/Text.h"
#include "platform/device/LocalDevice.h"

namespace platform {

namespace {
const char* StrengthName(HapticStrength s) {
  switch (s) {
    case HapticStrength::Light: return "light";
    case HapticStrength::Medium: return "medium";
    case HapticStrength::Heavy: return "heavy";
  }
  return "?";
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}
}  // namespace

std::string LinkOpener::UrlProblem(const std::string& url) {
  if (url.empty()) return "the link is empty";
  if (!IsValidUtf8(url) || HasControlCharacter(url) || url.find(' ') != std::string::npos) {
    return "the link holds spaces, control characters or bytes that are not UTF-8";
  }
  for (std::string_view scheme : {"https://", "http://"}) {
    if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return {};
  }
  return "only http and https links are opened";
}

bool LinkOpener::Open(const std::string& url) {
  if (std::string p = UrlProblem(url); !p.empty()) {
    // The refused link may hold line breaks or broken bytes, so it is escaped before logging.
    engine::Debug::LogWarning("link not opened (" + p + "): " + Printable(url));
    return false;
  }
  return DoOpen(url);
}

// Counts before the early return, so pulses() includes the pulses that are not logged.
void NoDeviceHaptics::Pulse(HapticStrength strength) {
  // Every hit pulses: said once, it tells enough.
  if (++pulses_ > 1) return;
  engine::Debug::Log(std::string("haptic pulse (") + StrengthName(strength) + "): no vibration device; later pulses are not logged");
}

bool HeadlessLinkOpener::DoOpen(const std::string& url) {
  last_ = url;
  engine::Debug::Log("open link (headless, not opened): " + url);
  return true;
}

}  // namespace platform
