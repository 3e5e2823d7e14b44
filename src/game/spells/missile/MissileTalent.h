#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/skills/TalentBase.h"

class Mod;
class ShortBowBase;
class SkillData;
class SpellHitData;

// The missile family's talent on the player's talent object: the damage, attack-speed and
// travel-speed factors of every Missile-typed spell, the five missile talents of the level-up
// choice (by lower-cased name), and Brasse's run-start hooks (hot streak, acceleration, the
// short bow). Its counters only grow during a run and stop at their caps.
class MissileTalent final : public TalentBase {
 public:
  static constexpr int MAX_STACKS_ADAPTATION = 1000;
  static constexpr int MAX_STACKS_HOTSTREAK = 8000;
  static constexpr float kPrecisionSpeed = 1.5f;
  static constexpr float kPrecisionDamage = 1.2f;
  static constexpr float kDexterousStep = 0.15f;
  static constexpr float kDexterousPlayerMod = 1.1f;
  static constexpr const char* kDexterousModName = "Dexterous Training";
  static constexpr float kRicochetRadius = 2.5f;
  static constexpr const char* kRicochetData = "Skills/Data/Ricochet Hit";

  static inline engine::Ref<MissileTalent> inst;
  // Read by every missile at launch: its damage factor then grows while it flies.
  static inline bool Acceleration = false;

  float attackSpeedMod = 1.0f;
  float speedMod = 1.0f;
  float damageMod = 1.0f;
  int adaptationStacks = 0;
  int hotStreakAmount = 0;
  engine::Ref<ShortBowBase> bow;
  const SkillData* ricochetData = nullptr;  // the skill ricochet hits carry; not owned
  std::vector<std::shared_ptr<Mod>> dexterousMods;  // one per pick, registered on the player

  void SetData() override;
  // The factors jump, they do not ramp: x2 damage from 1000 missile kills (adaptation), x2
  // attack speed from 8000 (hot streak).
  float GetDamage() override;
  float GetAttackSpeed() override;
  float GetSpeed() override;
  void OnPick(const std::string& name) override;

  static void BrasseSetup(bool hotStreak, bool acceleration);
  // Every enabled Missile-typed object from now on fires one volley of the bow.
  static void SetShortBow(ShortBowBase& bow);

  void Ricochet(SpellHitData& hit);
  void Weakspot(SpellHitData& hit);
  static void HotStreak(SpellHitData& hit);

  void OnDestroy() override;
};
