#pragma once
#include <string>

namespace engine {
class Archive;
}  // namespace engine

// The research speed boost bought with hero tokens. Its time runs down only when the
// research record is loaded, by the real seconds since the last save.
class ResearchBoost {
 public:
  ResearchBoost() = default;
  ResearchBoost(float totalTime, float boostAmount) : timeRemaining(totalTime), boostModDoNotGet(boostAmount) {}

  float timeRemaining = 0;  // real seconds; may fall below 0
  float boostModDoNotGet = 0;

  bool IsActive() const { return timeRemaining > 0; }
  // The factor while active, else 1. Written to files for readers of the text; skipped on reading.
  float BoostMod() const { return IsActive() ? boostModDoNotGet : 1.0f; }

  // Whole hours left, floored: "23".
  std::string HoursRemaining() const;

  void Visit(engine::Archive& a);
  bool operator==(const ResearchBoost&) const = default;
};
