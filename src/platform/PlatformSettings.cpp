#include "platform/PlatformSettings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetReader.h"
#include "engine/log/Debug.h"
#include "platform/storage/DataFiles.h"

namespace platform {

PlatformSettings PlatformSettings::Load(const std::filesystem::path& file) {
  PlatformSettings s;
  std::string error;
  std::optional<std::string> text = ReadTextFile(file, error);
  if (!text) {
    if (!error.empty()) engine::Debug::LogWarning("platform settings: " + error + "; using the defaults");
    return s;
  }
  const std::string name = file.filename().string();
  try {
    nlohmann::json j;
    try {
      j = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
      throw engine::AssetError(name + ": malformed JSON: " + e.what());
    }
    if (!j.is_object()) throw engine::AssetError(name + ": the top level must be a JSON object");
    PlatformSettings read;
    engine::AssetReader r(j, name);
    std::string answer = "accept";
    r.Read("reachable", read.reachable).Read("consentRequired", read.consentRequired);
    r.Read("consentAnswer", answer).Read("adWatchSeconds", read.adWatchSeconds);
    r.Check(answer == "accept" || answer == "decline", "consentAnswer", "must be \"accept\" or \"decline\"");
    r.Range("adWatchSeconds", read.adWatchSeconds, 0.0, 60.0);
    read.consentAnswer = answer == "accept" ? ConsentChoice::Accept : ConsentChoice::Decline;
    for (const auto& m : r.TakeUnknown()) engine::Debug::LogWarning(name + ": " + m + ": unknown member (ignored)");
    return read;
  } catch (const engine::AssetError& e) {
    engine::Debug::LogWarning(std::string("platform settings: ") + e.what() + "; using the defaults");
    return s;
  }
}

}  // namespace platform
