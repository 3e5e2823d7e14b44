/*
 * Converts configured values to the kind a caller asks for, and wraps each fetch so that its
 * outcome is recorded for lastFetch().
 */
#include "platform/remoteconfig/RemoteConfig.h"

#include <charconv>

namespace platform {

std::string ConfigValue::AsString() const {
  if (value_.is_string()) return value_.get<std::string>();
  if (value_.is_null()) return {};
  // The number 3 gives "3" and true gives "true". Texts return earlier, because dump would put
  // quotes around them.
  return value_.dump();
}

std::optional<double> ConfigValue::AsDouble() const {
  if (value_.is_number()) return value_.get<double>();
  if (!value_.is_string()) return std::nullopt;
  const std::string& s = value_.get_ref<const std::string&>();
  double d = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
  // The number must use up the whole text: "12" gives 12, while "12px" and "12 " give nullopt.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return d;
}

std::optional<bool> ConfigValue::AsBool() const {
  if (value_.is_boolean()) return value_.get<bool>();
  // A JSON number is refused even when it is 1 or 0; the texts "1" and "0" are accepted.
  if (!value_.is_string()) return std::nullopt;
  const std::string& s = value_.get_ref<const std::string&>();
  if (s == "true" || s == "1") return true;
  if (s == "false" || s == "0") return false;
  return std::nullopt;
}

void RemoteConfig::Fetch(double maxCacheAgeSeconds, Callback<> done) {
  // Set before DoFetch, so that Pending cannot overwrite an answer.
  lastFetch_->lastFetchStatus = FetchStatus::Pending;
  // Records the outcome before calling `done`, which can therefore already read it from
  // lastFetch().
  Callback<> record = [info = lastFetch_, done = std::move(done)](const Result<>& r) {
    *info = r.ok() ? FetchInfo{FetchStatus::Success, {}} : FetchInfo{FetchStatus::Failure, r.error.message};
    if (done) done(r);
  };
  DoFetch(maxCacheAgeSeconds, Begin("remote config fetch", std::move(record)));
}

}  // namespace platform
