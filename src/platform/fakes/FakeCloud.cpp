/*
 * Implements the cloud services in memory with scripted outcomes. State changes sit inside the
 * success callbacks, so a failed, canceled or unanswered call leaves users, tree and configuration
 * as they were. Remote configuration moves in two steps: a fetch fills fetched_, and activation
 * moves that into `active`.
 */
#include "platform/fakes/FakeCloud.h"

namespace platform {

void FakeCloudAuth::DoSignIn(Credential credential, Reply<CloudUser> reply) {
  credentials.push_back(std::move(credential));
  signIn.Answer(reply, lifetime(), [this] {
    user_ = CloudUser{userId};
    return *user_;
  });
}

void FakeDatabase::DoSet(const DatabasePath& path, nlohmann::json value, Reply<> reply) {
  set.Answer(reply, lifetime(), [this, path, value = std::move(value)] {
    tree.Set(path, value);
    // Recorded when the write succeeds, so `writes` follows completion order, not call order.
    writes.emplace_back(path, value);
    return std::monostate{};
  });
}

void FakeDatabase::DoGet(const DatabasePath& path, Reply<DataSnapshot> reply) {
  get.Answer(reply, lifetime(), [this, path] {
    DataSnapshot snap;
    if (auto v = tree.Get(path)) snap.rawJson = v->dump();
    return snap;
  });
}

void FakeAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  if (!enabled_) {
    ++dropped;
    return;
  }
  events.push_back({std::string(name), parameters});
}

std::optional<ConfigValue> FakeRemoteConfig::GetValue(std::string_view key) const {
  const std::string k(key);
  // An activated value wins over a default of the same key.
  if (auto it = active.find(k); it != active.end()) return ConfigValue(*it);
  if (auto it = defaults.find(k); it != defaults.end()) return ConfigValue(*it);
  return std::nullopt;
}

void FakeRemoteConfig::DoFetch(double, Reply<> reply) {
  fetch.Answer(reply, lifetime(), [this] {
    fetched_ = serverValues;
    return std::monostate{};
  });
}

void FakeRemoteConfig::DoActivate(Reply<bool> reply) {
  activate.Answer(reply, lifetime(), [this] {
    // Each fetch can be activated once: fetched_ is cleared below, so a second activation answers
    // false. So does activating values equal to the active ones.
    if (!fetched_) return false;
    const bool changed = *fetched_ != active;
    active = std::move(*fetched_);
    fetched_.reset();
    return changed;
  });
}

}  // namespace platform
