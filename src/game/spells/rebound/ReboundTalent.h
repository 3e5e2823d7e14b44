#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/skills/TalentBase.h"

class Mod;
namespace engine {
struct Prefab;
}

// The rebound family's talent on the player's talent object: the speed, cast-rate and damage
// factors of every Rebound-typed spell (flexible, and the Electrician's damage cut), and the
// hooks the rebound objects and casters call: snowball growth on each hit, whiplash on each
// return, dual wield's alternating long casts and boomebang's extra throw after each cast.
// Without a talent in the run every hook changes nothing.
class ReboundTalent final : public TalentBase {
 public:
  static constexpr float kSnowballStep = 0.05f;
  static constexpr float kSnowballMax = 2.0f;
  static constexpr float kFlexibleMod = 1.2f;
  static constexpr float kFlexibleMoveSpeed = 1.25f;
  static constexpr const char* kFlexibleModName = "Rebound Talent: Flexible";

  static inline engine::Ref<ReboundTalent> inst;

  bool snowball = false;
  float flexibleMod = 1.0f;
  std::shared_ptr<Mod> flexibleMovespeedMod;  // made with the component, set on "flexible"
  bool whiplash = false;
  bool dualWield = false;
  bool boomebang = false;
  const engine::Prefab* boomebangPrefab = nullptr;  // the BoomeBang to throw

  void SetData() override;
  float GetSpeed() override;
  // A divisor of the cast interval: 1.2 casts 1.2 times as often.
  float GetAttackSpeed() override { return flexibleMod; }
  float GetDamage() override;
  void OnPick(const std::string& name) override;

  static bool DualWield();
  // Snowball: +0.05 a hit, up to twice the size.
  static void OnHit(float& sizeMod);
  // Whiplash: one more time the damage for every return.
  static void OnReturn(float& damageMod);
  // After every rebound cast: a BoomeBang with the boomebang talent.
  static void OnShoot();
  // Throws one BoomeBang from the talent's object in a random whole-degree direction.
  void Boomebang();

  static void ResetStatics() { inst.reset(); }
  void OnDestroy() override;
};
