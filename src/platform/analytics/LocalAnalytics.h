#pragma once
#include <filesystem>

#include "platform/analytics/Analytics.h"
#include "platform/analytics/EngineServices.h"

namespace platform {

// Events appended to a JSON-lines file, one object per line:
// {"time":"2024-05-01T12:00:00Z","event":"StartOfGame","params":{"level":3,...}}
// with the parameters in the order given. Nothing is written while collection is off.
class LocalAnalytics final : public Analytics {
 public:
  explicit LocalAnalytics(std::filesystem::path file) : file_(std::move(file)) {}
  void SetCollectionEnabled(bool on) override { enabled_ = on; }
  bool collectionEnabled() const override { return enabled_; }
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
  int64_t collectedEvents() const override { return collected_; }

 private:
  std::filesystem::path file_;
  bool enabled_ = false;
  int64_t collected_ = 0;
  bool failed_ = false;
};

// No engine services exist on this device: the start succeeds at once and the collection
// switch is only remembered.
class LocalEngineServices final : public EngineServices {
 public:
  void StartDataCollection() override;
  bool dataCollectionStarted() const override { return started_; }

 protected:
  void DoInitialize(Reply<> reply) override { reply.Succeed(); }

 private:
  bool started_ = false;
};

}  // namespace platform
