#pragma once
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/bosses/BossStatsData.h"

class BossBorde;

// The health of a boss, beside the one attack component that gives it its pattern. A boss is
// created (never pooled), activated once with its place in the run, and destroyed when it
// dies: its health grows with its place, it refuses every kind of damage while immune, loses
// only a quarter of any share of its health (instant-death effects included), is never out
// of bounds, and has no death callback, so silent removals pass over it. Its arrival holds
// the run clock, raises the border and shows the boss display; the death of a small boss
// opens the reward roll and leaves a healing pickup, the death of the final one wins the run.
class BossStats : public EnemyStats {
 public:
  static constexpr float kPercentageShare = 0.25f;
  static constexpr float kInstantDeathShare = 0.1f;  // before the quarter: 2.5 % in all
  static constexpr int kFinalBoss = 3;

  BossNameData nameData;  // its generated name goes to the boss display
  engine::Ref<engine::SpriteRenderer> healthBar;  // the small bar above the boss; may be absent
  const engine::Prefab* borderTemplate = nullptr;  // registered prefabs outlive every boss
  const engine::Prefab* wallChicken = nullptr;
  int bossIndex = 0;  // 0 to 2 small bosses, 3 the final one (also the arena's)
  engine::Ref<BossBorde> bossBorder;
  bool immune = false;
  engine::Ref<engine::Transform> healthBarParent;
  float healthBarX = 0.0f;
  // Raised once when the boss dies (before its object goes), never when its scene ends.
  engine::Event<> OnKilled;

  // Prepares the freshly created boss for its place 0 to 3; `colosseum`: spawned by the
  // arena (no border).
  void OnSetActive(int index, bool colosseum);
  // The health factor SetMaxHealthMod stores, without storing it.
  float MaxHealthMods() const;

  bool TakeDamage(SpellHitData& hit) override;
  bool TakePercentageDamage(float percentage, const SkillData* skill) override;
  bool InstantDeath(const SkillData* skill, std::string_view text, engine::Color color) override;
  void SetOutisde(bool isOutside, bool& isBoss) override;
  void UpdateHealth() override;
  void Die() override;
  void SetMaxHealthMod() override;

  void Update() override;

 private:
  const BossStatsData* BossData() const { return static_cast<const BossStatsData*>(data); }
};
