#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

using AnalyticsValue = std::variant<std::string, int64_t, double>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
};

// The cloud suite's analytics. Events are dropped while collection is off, and it is off
// until the game switches it on (after the player's consent). Fire and forget: nothing is
// answered.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void SetCollectionEnabled(bool on) = 0;
  virtual bool collectionEnabled() const = 0;
  // Parameters keep their order.
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
  // Events collected (logged while collection was on) since the service was made.
  virtual int64_t collectedEvents() const = 0;
};

}  // namespace platform
