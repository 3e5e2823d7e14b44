#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class SkillData;

// One row of the damage meter: a skill's total damage in the run, its recent hits (each
// counts for five seconds) and the texts that show them.
class DPSDataText final : public engine::Component {
 public:
  static constexpr float kHitLife = 5.0f;
  static constexpr float kAgeStep = 0.5f;
  static constexpr size_t kReservedHits = 512;

  engine::Ref<engine::Text> titel;
  engine::Ref<engine::Text> dps;
  engine::Ref<engine::Text> total;
  engine::Ref<engine::Text> timeActive;

  float totalAmount = 0.0f;
  int hitCount = 0;   // every hit of the run, for the figures of tests and benchmarks
  float time = 0.0f;  // scaled engine time when the skill first dealt damage
  std::vector<float> timers;
  std::vector<float> amounts;
  const SkillData* skillData = nullptr;

  void Init(const SkillData* skill);
  void AddAmount(float amount);
  // One ageing step: every hit loses half a second of life; spent hits go.
  void UpdateTimer();
  // The recent hits' sum over their five seconds.
  float GetDps() const;
  // Writes the row's texts; `dpsOut` is its damage per second.
  void UpdateData(float& dpsOut);
};
