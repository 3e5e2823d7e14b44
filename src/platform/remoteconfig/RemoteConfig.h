#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/AsyncService.h"

namespace platform {

// One configured value: a text, a number or a bool as the source wrote it, read as the
// kind the caller wants.
class ConfigValue {
 public:
  ConfigValue() = default;
  explicit ConfigValue(nlohmann::json value) : value_(std::move(value)) {}

  // Texts as they are, numbers and bools in their JSON form.
  std::string AsString() const;
  // Numbers, and texts that hold exactly one number; nullopt otherwise.
  std::optional<double> AsDouble() const;
  // Bools, and the texts "true"/"false" and "1"/"0"; nullopt otherwise.
  std::optional<bool> AsBool() const;
  const nlohmann::json& raw() const { return value_; }

 private:
  nlohmann::json value_;
};

enum class FetchStatus { NoFetchYet, Pending, Success, Failure };

struct FetchInfo {
  FetchStatus lastFetchStatus = FetchStatus::NoFetchYet;
  std::string failureReason;  // on Failure
};

// Remote configuration: in-app defaults, values fetched from the source, and the active set
// the game reads (fetched values take effect only when activated).
class RemoteConfig : public AsyncService {
 public:
  // Fetches unless values fetched less than `maxCacheAgeSeconds` ago are at hand (0: always
  // fetch). The answer also becomes lastFetch(), time-outs included.
  void Fetch(double maxCacheAgeSeconds, Callback<> done);
  // Makes the fetched values active; answers whether that changed anything.
  void Activate(Callback<bool> done) { DoActivate(Begin("remote config activation", std::move(done))); }

  const FetchInfo& lastFetch() const { return *lastFetch_; }
  // The active value, else the default; nullopt when the key has neither.
  virtual std::optional<ConfigValue> GetValue(std::string_view key) const = 0;

 protected:
  virtual void DoFetch(double maxCacheAgeSeconds, Reply<> reply) = 0;
  virtual void DoActivate(Reply<bool> reply) = 0;

 private:
  // Shared with the answer of a fetch, which may arrive after the service is gone.
  std::shared_ptr<FetchInfo> lastFetch_ = std::make_shared<FetchInfo>();
};

}  // namespace platform
