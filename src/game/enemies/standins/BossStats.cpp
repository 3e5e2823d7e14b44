/*
 * Loads the border tuning of boss data and adapts the shared enemy health rules to bosses. The
 * damage overrides test immunity first and then hand on to EnemyStats, which still does the actual
 * work.
 */
#include "game/enemies/standins/BossStats.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"
#include "game/enemies/EnemyGlobalStatManager.h"

EMBER_REGISTER_ASSET(BossStatsData, "BossStatsData")

void BossStatsData::Read(engine::AssetReader& r) {
  ReadEnemyMembers(r);
  r.Read("borderMinSize", borderMinSize)
      .Read("borderSizeMod", borderSizeMod)
      .Read("borderSpeed", borderSpeed)
      .Read("alwaysHasBorder", alwaysHasBorder);
  r.Positive("borderSizeMod", borderSizeMod);
  r.Min("borderMinSize", borderMinSize, 0.0f);
  r.Min("borderSpeed", borderSpeed, 0.0f);
}

bool BossStats::TakeDamage(SpellHitData& hit) { return !immune && EnemyStats::TakeDamage(hit); }

bool BossStats::TakePercentageDamage(float percentage, const SkillData* skill) {
  return !immune && EnemyStats::TakePercentageDamage(percentage * kPercentageShare, skill);
}

bool BossStats::InstantDeath(const SkillData* skill, std::string_view, engine::Color) {
  // Goes through the override above, so immunity and the quarter both apply: 0.1 * 0.25 = 0.025 of
  // the health.
  return TakePercentageDamage(kInstantDeathShare, skill);
}

void BossStats::SetOutisde(bool, bool& isBoss) {
  isBoss = true;
  outside = false;
}

void BossStats::SetMaxHealthMod() {
  // Index 0 gives a factor of 1, index 3 a factor of 4.
  maxHealthMod = EnemyGlobalStatManager::GetMod(EnemyGlobalStatManager::StatType::Health) * hardModeMaxHealthMod *
                 static_cast<float>(bossIndex + 1);
}
