#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "game/skills/Summon.h"

class SkillData;

// Bob's hero archers, from his talents, never from a level-up: every cooldown, from the run's
// first frame, archers appear by the hero for a while and shoot at the closest enemy.
// Enemies may go for them, and every blow costs an archer a second of life. Talent levels
// switch on the learning curve (more arrows the more an archer has shot), best friend (arrows
// pierce one enemy per living archer), bullseye (weakened enemies die outright) and glory
// (kills lengthen an archer's life). No upgrades, no final form, no stats asset. Times are
// in-game seconds.
class BobArcherBase final : public SummonBase {
 public:
  static constexpr float kDamage = 10.0f;
  static constexpr float kInterval = 3.0f;  // seconds between an archer's shots
  static constexpr float kCooldown = 5.0f;
  static constexpr float kDuration = 12.0f;
  static constexpr float kReach = 2.0f;     // placement square round the hero, each way
  static constexpr float kPerLevel = 0.05f;  // faster shots per player level
  static constexpr const char* kHolder = "Hero Archers";

  // The hero archers alive, which Bob's "sound the horn" turns into crit chance: set to 0 at
  // every run start and whenever a caster's stats are set.
  static inline int NumberOfArchers = 0;
  static void ResetStatics() { NumberOfArchers = 0; }

  float cooldown = kCooldown;
  float duration = kDuration;
  bool learningCurve = false;
  bool bestFriend = false;
  bool bullseye = false;
  bool glory = false;
  float timer = 0.0f;
  engine::Ref<engine::Transform> holder;

  // The kit's call: the archer template, the four features and the skill the arrows hit with.
  void Init(const engine::Prefab& archer, bool learningCurve, bool bestFriend, const SkillData* data, bool bullseye,
            bool glory);

  void SetStats() override;
  // Throws std::logic_error: the spell has no upgrades.
  void OnUpgrade(int index) override;
  void OnFinal() override {}
  // Archers shoot faster as the hero levels up.
  float GetAttackSpeed() override;

  float GetCooldown();
  float GetDuration();

  void Update() override;

 private:
  void Place();
};
