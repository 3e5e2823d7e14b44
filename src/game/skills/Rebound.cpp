/*
 * Sizes thrown objects that come back and gives their casters timing, stats and creation helpers.
 * A hit object records its original scales once, and each later resize multiplies those records by
 * the spell's size and the per-flight factor. Casters ask CastDue whether to throw, and build the
 * object through MakeAsleep, with NoHitObject as the failure path.
 */
#include "game/skills/Rebound.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/rebound/ReboundTalent.h"

namespace {

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

void Scale(engine::Transform& t, engine::Vector2 base, float factor) {
  t.SetLocalScale({base.x * factor, base.y * factor, 0.0f});
}

}  // namespace

void Rebound::Create() {
  baseSize = Flat(transform().localScale());
  if (trail) trailSize = Flat(trail->localScale());
  if (finalTrail) finalTrailSize = Flat(finalTrail->localScale());
  created_ = true;
}

void Rebound::Start() {
  // UpdateSize may already have recorded the sizes before the first frame. Recording again would
  // take the enlarged scale as the base, so a factor of 1.5 would compound to 2.25.
  if (!created_) Create();
}

void Rebound::OnEnable() {
  Spell::OnEnable();
  sizeMod = 1.0f;
  damageMod = 1.0f;
}

void Rebound::OnHit(SpellHitData& data) {
  // The talent adjusts sizeMod first, so the resize that follows already shows this hit's growth.
  ReboundTalent::OnHit(sizeMod);
  UpdateSize();
  Spell::OnHit(data);
}

void Rebound::UpdateSize() {
  if (!created_) Create();
  // With a size of 2, a sizeMod of 1.5 and a recorded width of 0.5, the new width is 0.5 x 3 =
  // 1.5.
  const float factor = size * sizeMod;
  Scale(transform(), baseSize, factor);
  if (trail) Scale(*trail, trailSize, factor);
  if (finalTrail) Scale(*finalTrail, finalTrailSize, factor);
}

void Rebound::SetReturning() {
  returning = true;
  ReboundTalent::OnReturn(damageMod);
}

void ReboundBase::AddLevel() { SetBonusRebound::AddLevel(skillData ? skillData->name() : std::string()); }

float ReboundBase::GetRange(bool boomerang) {
  return GetRange() * (boomerang && ReboundTalent::DualWield() ? 1.5f : 1.0f);
}

float ReboundBase::GetAttackSpeed(bool boomerang) {
  // Attack speed is an interval here, so dividing makes casts more frequent: 3 s becomes 2 s.
  return GetAttackSpeed() / (boomerang && ReboundTalent::DualWield() ? 1.5f : 1.0f);
}

bool ReboundBase::CastDue(float& timer, bool dualWield) {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer > 0.0f) return false;
  // Only a cast that falls due reads the flag, so the interval belongs to the throw about to
  // happen.
  timer = GetAttackSpeed(dualWield);
  return true;
}

bool ReboundBase::CopyFlightStats() {
  if (!spellStatsData) return false;
  damage = spellStatsData->damage;
  speed = spellStatsData->travelSpeed;
  range = spellStatsData->range;
  attackSpeed = spellStatsData->attackSpeed;
  return true;
}

const SpellUpgradeData* ReboundBase::Step(int index) const {
  // The index is checked for being negative before the cast to size_t, which would turn -1 into a
  // huge number.
  if (!spellStatsData || index < 0 || index >= static_cast<int>(spellStatsData->upgradeData.size())) return nullptr;
  return &spellStatsData->upgradeData[static_cast<size_t>(index)];
}

engine::GameObject& ReboundBase::MakeAsleep(const engine::Prefab& prefab, engine::Vector3 at, float rotation) {
  return engine::Instantiate(prefab, at, rotation, PlayerStaticData::Pools());
}

void ReboundBase::NoHitObject(engine::GameObject& go) const {
  // The name is copied before the object is destroyed, because the error message still needs it.
  const std::string made = go.name();
  engine::Destroy(go);
  throw std::logic_error("the template '" + made + "' does not make the object its caster throws");
}
