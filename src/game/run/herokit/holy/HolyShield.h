#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine
class Mod;
class SkillData;

// Bosse's holy shield, a child of the player: it takes one hit in the player's place, then
// recharges for 10 in-game seconds. While it is up the player trades move speed for damage,
// more the longer it holds (the time up counts in units of 120 in-game seconds); a break turns
// that time into an attack-speed burst and, with the heal option, heals and blasts around it.
class HolyShield final : public engine::Component {
 public:
  static constexpr float kRampSeconds = 120.0f;  // in-game seconds per unit of modAmount
  static constexpr float kMaxDamage = 3.0f;
  static constexpr float kDamageHold = 1.0f;  // in-game seconds the damage outlasts a break
  static constexpr float kBurstTime = 5.0f;   // in-game seconds of the attack-speed burst
  static constexpr float kBlastRadius = 3.0f;
  static constexpr float kHealShare = 0.1f;  // of maximum health, times the healing factor

  static inline engine::Ref<HolyShield> inst;

  bool active = false;
  float cooldown = 10.0f;  // in-game seconds from a break to the shield's return
  bool heal = false;
  float modAmount = 0.0f;
  std::shared_ptr<Mod> damage;
  std::shared_ptr<Mod> moveSpeed;
  std::shared_ptr<Mod> attackSpeed;
  const SkillData* skillData = nullptr;  // the break blast's; not owned
  const char* onBreak = nullptr;         // clip names
  const char* onSpawn = nullptr;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::SpriteRenderer> sr;

  HolyShield();

  void Init(bool heal, bool damage, bool attackSpeed);
  // Asked for every hit the player takes: true when the shield took it (and broke).
  static bool CanBlock();
  void Disable();
  void Enable();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine Recharge();
  void Blast(float amount);
  void Play(const char* clip);
};
