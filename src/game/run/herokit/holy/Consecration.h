#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/skills/Spell.h"

namespace engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine
class Mod;

// One patch of holy ground that Bosse's consecration leaves where he stood: for 7 in-game
// seconds it hurts every enemy inside once a second, with the options blessing survivors,
// slowing those inside and detonating blessed souls lying in it.
class Consecration final : public Spell {
 public:
  static constexpr float kLifetime = 7.0f;  // in-game seconds
  static constexpr float kTick = 1.0f;
  static constexpr float kBaseDamage = 3.0f;  // times the healing factor and damageMod
  static constexpr float kSlow = 0.6f;
  static constexpr float kRamp = 3.0f;  // extra damage factor per full run length
  static constexpr float kExplosionReach = 1.42f;  // times the area's x scale
  static constexpr float kBlastSize = 1.5f;
  static constexpr float kBlastGap = 0.1f;  // in-game seconds between detonations

  std::vector<engine::Ref<engine::Collider2D>> enemiesInRange;  // in entry order
  std::shared_ptr<Mod> slowMod;
  float timer = 0.0f;
  bool bless = false;
  bool slow = false;
  bool explode = false;
  float damageMod = 1.0f;
  float explosionSize = 0.0f;
  int redeemedSoul = 0;  // layer mask of the bodies the explode option detonates
  engine::Ref<engine::SpriteRenderer> sr;

  Consecration();

  using Spell::DealDamage;

  void Init(bool bless, bool slow, float sizeMod, float damageMod, bool ramp, bool explode);
  // A hit of `damage` on `enemy` (no knockback); a survivor is blessed when both allow it.
  void DealDamage(engine::GameObject& enemy, bool canBless, float damage);
  float GetDamage() const;
  void Destroy();

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
  void OnDisable() override;

 private:
  engine::Routine Life();
  engine::Routine Explode();
  void Unslow(engine::Collider2D& enemy);
};
