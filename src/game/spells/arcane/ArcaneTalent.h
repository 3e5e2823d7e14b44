#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/skills/TalentBase.h"

class ArcaneStackStatus;
class Mod;

// The arcane element's talent: every arcane hit that leaves its enemy alive puts a stack on
// it; the five arcane talents of the level-up choice (by lower-cased name) feed on those
// stacks, and Brasse's run-start hooks (dangerous game, feign death, aim lower, arcane
// weakness, red card, hybris) act through the same hooks.
class ArcaneTalent final : public TalentBase {
 public:
  static constexpr int kOverchargeStacks = 250;
  static constexpr float kOverchargeTime = 10.0f;
  static constexpr float HYBRIS_TIME = 10.0f;
  static constexpr float kHybrisMod = 1.5f;
  static constexpr float kAmplify = 1.5f;

  static inline engine::Ref<ArcaneTalent> inst;
  // Read by arcane spells on their durations, knockback and amplification.
  static inline float effectMod = 1.0f;
  // Brasse's: the damage factor near the player, and one revival, spent on use.
  static inline bool dangerousGame = false;
  static inline bool feignDeath = false;
  static void ResetStatics();

  float attackSpeedMod = 1.0f;
  std::shared_ptr<Mod> temporalWarp;
  std::shared_ptr<Mod> siphonPower;
  std::shared_ptr<Mod> glassCanonDamage;
  std::shared_ptr<Mod> overchargeMod;
  std::shared_ptr<Mod> hybrisMod;
  int overchargeStacks = 0;
  bool inOvercharge = false;
  bool hybris = true;
  std::vector<const ArcaneStackStatus*> arcanedEnemies;  // identity only, never dereferenced
  engine::Ref<engine::GameObject> overchargeEffect;

  void SetData() override;
  float GetDamage() override;
  float GetAttackSpeed() override { return attackSpeedMod; }
  void OnPick(const std::string& name) override;
  void OnDestroy() override;

  static float GetEffect() { return effectMod; }
  static bool FeignDeath();
  static bool GetDangerousGame(engine::Vector3 position, float& mod);
  static void SetBrasseTalents(bool aimLower, bool dangerous, bool arcaneWeakness, bool redCard, bool feign,
                               bool withHybris);

  void AddToArcaneList(const ArcaneStackStatus& enemy);
  void RemoveFromArcaneList(const ArcaneStackStatus& enemy);
  void UpdateOvercharge(ArcaneStackStatus& enemy);
  void UpdateArcaneMod();
  void OnChangeHealthHyris(float percent, bool heal);

 private:
  engine::Routine Overcharge();
  engine::Routine Hybris();
};
