#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/run/effects/TemplatePool.h"
#include "game/skills/TalentBase.h"
#include "game/spells/physical/SuppresiveFire.h"

class Mod;
class SkillData;
class SpellHitData;

// The physical element's talent: the five physical talents of the level-up choice (by
// lower-cased name), which turn critical hits and missing health into power, and Bob's two
// run-start switches, brute force and berserker.
class PhysicalTalent final : public TalentBase {
 public:
  static constexpr float MITHRIL_PLATING_REDUCTION = 0.008f;
  static constexpr float kLivingOnTheEdgeStep = 0.02f;
  static constexpr float kSharpenPhysical = 0.25f;
  static constexpr float kSharpenOther = 0.1f;
  static constexpr float kImprovedArmament = 1.5f;
  static constexpr float kBruteForce = 1.2f;
  static constexpr float kBerserker = 1.25f;
  static constexpr float kSuppresiveFireChance = 0.2f;
  static constexpr float kSuppresiveFireDamage = 3.0f;  // x the calling hit's damage
  static constexpr int kSuppresiveFireCapacity = 10;
  static constexpr int kSuppresiveFireMax = 10000;

  static inline engine::Ref<PhysicalTalent> inst;

  std::shared_ptr<Mod> mithrilPlating;
  int hpMissing = 0;
  std::shared_ptr<Mod> bobBerserkerDamage;
  std::shared_ptr<Mod> bobBerserkerAttackSpeed;
  bool berserker = false;
  std::shared_ptr<Mod> bruteForceMod;
  engine::Coroutine bruteForceCounter{};
  const engine::Prefab* suppresiveFirePrefab = nullptr;  // not owned
  const SkillData* suppersiveFireData = nullptr;
  std::unique_ptr<TemplatePool<SuppresiveFire>> suppresiveFirePool;  // made at the pick
  std::shared_ptr<Mod> IAArrow, IAHammer, IABoomerang, IATrebuchet, IAKnight, IACavalry;

  void SetData() override;
  void OnPick(const std::string& name) override;
  void OnDestroy() override;

  static void UpdateHealthMissing(float percent, bool heal);
  static float SharpenCrit(const SpellHitData* hit);
  void ImprovedArmaments(SpellHitData& hit);
  void ActivateSupressiveFire();
  // A critical hit: one time in five an arrow falls on a random enemy in range.
  void SpawnSuppresiveFire(SpellHitData& hit);
  void RemoveSuppresiveFire(SuppresiveFire& arrow);
  static void SetBruteForce();
  static void SetBerserker();
  void BruteForceOnCrit(SpellHitData& hit);

 private:
  engine::Routine BruteForce();
};
