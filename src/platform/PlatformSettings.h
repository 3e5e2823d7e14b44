#pragma once
#include <filesystem>

#include "platform/ads/Consent.h"

namespace engine {
class Archive;
}  // namespace engine

namespace platform {

// How the local services behave where a real device or person would decide. Read from
// "settings.json" in the services folder; every member is optional:
// {"reachable": true, "consentRequired": true, "consentAnswer": "accept", "adWatchSeconds": 3}
struct PlatformSettings {
  bool reachable = true;                          // network reachability
  bool consentRequired = true;                    // the consent form is asked for
  ConsentChoice consentAnswer = ConsentChoice::Accept;  // the headless form's answer
  double adWatchSeconds = 3.0;                    // how long a headless ad plays, real seconds

  // Defaults when the file is missing; a damaged file is reported (naming the member), left
  // as it is, and the defaults are used.
  static PlatformSettings Load(const std::filesystem::path& file);

  void Visit(engine::Archive& a);
};

}  // namespace platform
