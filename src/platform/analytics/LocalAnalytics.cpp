/*
 * Turns each event into one JSON line appended to a file, and remembers whether the engine
 * services' collection was started. While collection is off, an event is neither counted nor
 * written.
 */
#include "platform/analytics/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "platform/core/Text.h"
#include "platform/storage/DataFiles.h"

namespace platform {

namespace {
// Outside text may not be UTF-8; the JSON writer would throw on it.
std::string Safe(std::string_view text) { return IsValidUtf8(text) ? std::string(text) : Printable(text, 1000); }
}  // namespace

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  if (!enabled_) return;
  // Counted before the write, so an event whose append fails still counts as collected.
  ++collected_;
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& p : parameters) {
    std::visit(
        [&](const auto& v) {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
            // A repeated parameter name overwrites the earlier value but keeps its first position.
            // Numbers need no cleaning and stay JSON numbers.
            params[Safe(p.name)] = Safe(v);
          } else {
            params[Safe(p.name)] = v;
          }
        },
        p.value);
  }
  nlohmann::ordered_json line = {{"time", UtcTimestamp()}, {"event", Safe(name)}, {"params", std::move(params)}};
  std::string error = AppendLine(file_, line.dump());
  if (!error.empty() && !failed_) {
    failed_ = true;
    engine::Debug::LogWarning("analytics: " + error + " (further failures are not reported)");
  }
}

void LocalEngineServices::StartDataCollection() {
  if (started_) return;
  started_ = true;
  engine::Debug::Log("engine services: data collection started (nothing is collected on this device)");
}

}  // namespace platform
