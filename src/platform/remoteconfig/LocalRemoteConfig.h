#pragma once
#include <filesystem>
#include <optional>

#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/remoteconfig/RemoteConfigDefaults.h"

namespace platform {

struct LocalRemoteConfigOptions {
  // Stands in for the server: a flat JSON object of keys and values, read at every fetch.
  // Missing means the server has nothing beyond the defaults.
  std::filesystem::path overrideFile;
  // Asset with the in-app defaults (Resources path).
  std::string defaultsAsset = RemoteConfigDefaults::kPath;
  double fetchDelaySeconds = 0.5;  // simulated, real seconds
};

// Remote configuration on this device: defaults from a data asset, the "server" a file in
// the data folder. A damaged defaults asset is a content error (logged; no defaults); a
// damaged override file fails the fetch with a message naming the file and member, and the
// active values stay as they were.
class LocalRemoteConfig final : public RemoteConfig {
 public:
  explicit LocalRemoteConfig(LocalRemoteConfigOptions options);
  std::optional<ConfigValue> GetValue(std::string_view key) const override;

 protected:
  void DoFetch(double maxCacheAgeSeconds, Reply<> reply) override;
  void DoActivate(Reply<bool> reply) override;

 private:
  Result<> ReadSource();

  LocalRemoteConfigOptions options_;
  nlohmann::json defaults_ = nlohmann::json::object();
  nlohmann::json fetched_ = nlohmann::json::object();
  nlohmann::json active_ = nlohmann::json::object();
  bool fetchedPending_ = false;
  std::optional<double> fetchedAt_;  // real time
};

}  // namespace platform
