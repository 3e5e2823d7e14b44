/*
 * Reads the service settings from a JSON file and falls back to the defaults, so a bad file does
 * not stop the caller. Load fetches the text, parses it and has ReadRecord fill a record, with
 * Visit supplying the member names and rules.
 */
#include "platform/PlatformSettings.h"

#include "engine/assets/AssetError.h"
#include "engine/log/Debug.h"
#include "engine/serial/Record.h"
#include "platform/storage/DataFiles.h"

namespace platform {

PlatformSettings PlatformSettings::Load(const std::filesystem::path& file) {
  PlatformSettings s;
  std::string error;
  std::optional<std::string> text = ReadTextFile(file, error);
  if (!text) {
    // Without an error text the defaults are used silently; only a real read error is worth a
    // warning.
    if (!error.empty()) engine::Debug::LogWarning("platform settings: " + error + "; using the defaults");
    return s;
  }
  const std::string name = file.filename().string();
  try {
    engine::Json j;
    try {
      j = engine::ParseJson(*text, {});
    } catch (const engine::JsonTextError& e) {
      // Rethrown as an AssetError so that the outer handler deals with syntax and member errors
      // alike.
      throw engine::AssetError(name + ": malformed JSON: " + e.what());
    }
    // Filled apart from `s`, so a read that fails halfway leaves the returned defaults untouched.
    PlatformSettings read;
    const engine::ReadResult result = engine::ReadRecord(j, read, engine::Archive::Policy::Strict, name);
    for (const auto& m : result.unknown) engine::Debug::LogWarning(name + ": " + m + ": unknown member (ignored)");
    return read;
  } catch (const engine::AssetError& e) {
    engine::Debug::LogWarning(std::string("platform settings: ") + e.what() + "; using the defaults");
    return s;
  }
}

void PlatformSettings::Visit(engine::Archive& a) {
  // The choice travels as text. It starts from the current value, so a file without this member
  // keeps that choice.
  std::string answer = consentAnswer == ConsentChoice::Accept ? "accept" : "decline";
  a.Member("reachable", reachable)
      .Member("consentRequired", consentRequired)
      .Member("consentAnswer", answer)
      .Member("adWatchSeconds", adWatchSeconds, engine::rule::Range(0, 60));
  a.Check(answer == "accept" || answer == "decline", "consentAnswer", "must be \"accept\" or \"decline\"");
  if (a.reading()) consentAnswer = answer == "accept" ? ConsentChoice::Accept : ConsentChoice::Decline;
}

}  // namespace platform
