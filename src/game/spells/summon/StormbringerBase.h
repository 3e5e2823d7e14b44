#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"
#include "game/skills/Summon.h"

class SkillData;

// Matilda's stormbringers, from her talents (levels 1 to 3), never from a level-up: every
// cooldown a wave of them appears round the hero, 0.25 s apart, each beaming at the hero for
// its lifetime. No upgrades, no final form, no stats asset. Times are in-game seconds.
class StormbringerBase final : public SummonBase {
 public:
  static constexpr float kDamage = 4.0f;       // per beam hit, whatever the modifiers
  static constexpr float kInterval = 1.0f;     // seconds between beam hits
  static constexpr float kCooldown = 13.0f;
  static constexpr float kDuration = 10.0f;
  static constexpr float kReach = 10.0f;       // placement square round the hero, each way
  static constexpr float kWaveStep = 0.25f;
  static constexpr int kThirdLevelExtra = 2;
  static constexpr const char* kHolder = "Stormbringers";

  float cooldown = kCooldown;
  float duration = kDuration;
  float timer = 0.0f;
  bool conductivity = false;
  engine::Ref<engine::Transform> holder;

  // The kit's call: the template, the talent level (2: conductivity; 3: also three a wave)
  // and the skill the beams hit with.
  void Init(const engine::Prefab& stormbringer, const SkillData* data, int level);

  void SetStats() override;
  // Throws std::logic_error: the spell has no upgrades.
  void OnUpgrade(int index) override;
  void OnFinal() override {}

  float GetCooldown();
  float GetDuration();

  void Update() override;

 private:
  engine::Routine Wave();
  void Place();
};
