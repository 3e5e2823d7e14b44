/*
 * Serves configuration from two layers, the active values over the defaults. ReadSource puts the
 * override file's values in fetched_ and marks them pending; DoActivate then copies them to
 * active_, where GetValue sees them. Until that second step a fetch changes nothing the game
 * reads.
 */
#include "platform/remoteconfig/LocalRemoteConfig.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "platform/remoteconfig/RemoteConfigDefaults.h"
#include "platform/storage/DataFiles.h"

namespace platform {

using nlohmann::json;

LocalRemoteConfig::LocalRemoteConfig(LocalRemoteConfigOptions options) : options_(std::move(options)) {
  try {
    if (const auto* asset = engine::Resources::Load<RemoteConfigDefaults>(options_.defaultsAsset)) {
      defaults_ = asset->values();
    } else {
      engine::Debug::LogWarning("remote config: no defaults asset " + options_.defaultsAsset);
    }
  } catch (const engine::AssetError& e) {
    engine::Debug::LogError(std::string("remote config defaults: ") + e.what());
  }
}

std::optional<ConfigValue> LocalRemoteConfig::GetValue(std::string_view key) const {
  const std::string k(key);
  // A key that is present wins whatever its value, so an active false hides a default true.
  if (auto it = active_.find(k); it != active_.end()) return ConfigValue(*it);
  if (auto it = defaults_.find(k); it != defaults_.end()) return ConfigValue(*it);
  return std::nullopt;
}

Result<> LocalRemoteConfig::ReadSource() {
  const std::string name = options_.overrideFile.filename().string();
  std::string error;
  std::optional<std::string> text = ReadTextFile(options_.overrideFile, error);
  // Stays empty when the file is missing. That is still a successful fetch, and activating it
  // drops earlier overrides so the defaults show again.
  json values = json::object();
  if (!text && !error.empty()) return Result<>::Failure(error);
  if (text) {
    values = json::parse(*text, nullptr, false);
    if (values.is_discarded()) return Result<>::Failure(name + ": malformed JSON");
    if (std::string p = ConfigValuesProblem(values); !p.empty()) return Result<>::Failure(name + ": " + p);
  }
  // Reached after all checks have passed, so a failed read keeps the earlier fetched values, their
  // pending mark and their time.
  fetched_ = std::move(values);
  fetchedPending_ = true;
  fetchedAt_ = engine::Time::realtimeAsDouble();
  return Result<>::Success();
}

void LocalRemoteConfig::DoFetch(double maxCacheAgeSeconds, Reply<> reply) {
  const double now = engine::Time::realtimeAsDouble();
  // With a maximum age of 60, values read 45 seconds ago are good enough and the file is not read;
  // at 60 seconds it is. Failed reads do not set fetchedAt_, so they never hold back a retry.
  if (fetchedAt_ && maxCacheAgeSeconds > 0 && now - *fetchedAt_ < maxCacheAgeSeconds) {
    reply.Succeed();
    return;
  }
  reply.Later(options_.fetchDelaySeconds, lifetime(), [this] { return ReadSource(); });
}

void LocalRemoteConfig::DoActivate(Reply<bool> reply) {
  reply.Later(0, lifetime(), [this] {
    if (!fetchedPending_) return Result<bool>::Success(false);
    fetchedPending_ = false;
    // Compared before the copy. The answer is false both here, when the new values equal the
    // active ones, and above, when nothing is pending.
    const bool changed = fetched_ != active_;
    active_ = fetched_;
    return Result<bool>::Success(changed);
  });
}

}  // namespace platform
