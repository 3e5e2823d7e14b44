#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"
#include "game/run/registry/ISpellDestroy.h"
#include "game/skills/Radial.h"

class EnemyStats;

// One lightning strike: at once it hits everything within 2.5 x its size, then its image
// fades over 0.75 in-game seconds (holding while the game is paused) and it goes. A final
// strike also releases five sparks in random directions.
class LightningBolt final : public Radial {
 public:
  static constexpr float kRadius = 2.5f;
  static constexpr float kFade = 0.75f;
  static constexpr int kSparks = 5;

  engine::Prefab finalPrefab;  // the spark
  std::vector<std::string> sprites, finalSprites;
  engine::Ref<engine::Transform> ps, finalPs;
  engine::Ref<engine::SpriteRenderer> sr;
  float damage = 0.0f;
  float size = 1.0f;
  bool final = false;

  void Init(float damage, float size, bool final);
  // With the fire-storm set bonus more on a burning enemy; plain damage without an enemy.
  float GetDamage(EnemyStats* enemy = nullptr) const;
  void SpawnFinal();
  void Destroy();

 private:
  engine::Routine Explosion();
};

// A spark of a final strike: it flies straight on at 12 units a second and turns towards the
// closest enemy it has not yet hit after each hit that does not kill; a kill leaves its course
// and its bounces as they were. It goes after its fifth such hit, on the spell destroyer or
// after 10 in-game seconds.
class LightningboltFinal final : public Radial, public ISpellDestroy {
 public:
  static constexpr float kSpeed = 12.0f;
  static constexpr float kLife = 10.0f;

  float damage = 0.0f;
  int bounces = 5;
  std::vector<engine::Ref<engine::GameObject>> enemiesHit;

  void Init(float damage, const SkillData* skillData);
  void Destroy() override;

  void OnHitAfter(SpellHitData& hit) override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  engine::Routine Life();
};
