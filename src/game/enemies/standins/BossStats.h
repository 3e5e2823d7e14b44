#pragma once
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"

// Stand-ins for the bosses until they are built: their data kind, and the parts of their
// health that enemies, the registry and the damage intake rely on: a boss is never out of
// bounds and tells the registry it is one, refuses all damage while immune, loses a
// quarter of any share of its health, survives instant-death effects with a share of 2.5 %,
// and its health grows with its place in the run. Banners, bars, borders, rewards and the
// boss's own death come with the bosses.
class BossStatsData : public EnemyStatsData {
 public:
  float borderMinSize = 20.0f;
  float borderSizeMod = 1.0f;
  float borderSpeed = 1.0f;
  bool alwaysHasBorder = false;

  void Read(engine::AssetReader& reader) override;
};

class BossStats : public EnemyStats {
 public:
  static constexpr float kPercentageShare = 0.25f;
  static constexpr float kInstantDeathShare = 0.1f;  // before the quarter: 2.5 % in all

  int bossIndex = 0;  // 0 to 2 small bosses, 3 the final one
  bool immune = false;

  bool TakeDamage(SpellHitData& hit) override;
  bool TakePercentageDamage(float percentage, const SkillData* skill) override;
  bool InstantDeath(const SkillData* skill, std::string_view text, engine::Color color) override;
  void SetOutisde(bool isOutside, bool& isBoss) override;
  void SetMaxHealthMod() override;
};
