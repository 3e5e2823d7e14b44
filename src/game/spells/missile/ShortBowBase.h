#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "game/skills/SpellBase.h"
#include "game/spells/missile/MissilePool.h"

class ShortBow;

// Brasse's short bow, a hero spell with fixed numbers: no timer of its own, it fires a volley
// in random directions each time a Missile-typed object is enabled (the missile talent calls
// SpawnArrow). Its damage grows 5 % a player level. It cannot be upgraded.
class ShortBowBase final : public SpellBase {
 public:
  static constexpr float kDamage = 2.0f;
  static constexpr float kSpeed = 15.0f;
  static constexpr float kDamagePerLevel = 0.05f;
  static constexpr int kPoolCapacity = 100;
  static constexpr const char* kSkillData = "Skills/Data/Short Bow";

  using Pool = MissilePool<ShortBow>::Pool;

  std::unique_ptr<Pool> shortBowPool;  // made by Init
  engine::Ref<engine::Transform> container;
  int projectiles = 1;
  int piercing = 1;

  // Talent level 2 and up fire two arrows, level 3 also pierces one more enemy.
  void Init(const engine::Prefab& arrowTemplate, int level, const SkillData* data);
  void SetStats() override;
  // Throws std::logic_error: no level-up pick leads here.
  void OnUpgrade(int index) override;
  void OnFinal() override {}
  float GetDamage() override;

  // One volley; needs no target and plays no sound.
  void SpawnArrow();
  void Destroy(ShortBow& arrow);

  void OnDestroy() override;
};
