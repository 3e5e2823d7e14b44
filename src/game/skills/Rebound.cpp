#include "game/skills/Rebound.h"

#include "game/skills/SkillData.h"
#include "game/skills/standins/FamilyFlags.h"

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
  if (!created_) Create();
}

void Rebound::OnEnable() {
  Spell::OnEnable();
  sizeMod = 1.0f;
  damageMod = 1.0f;
}

void Rebound::OnHit(SpellHitData& data) {
  ReboundTalent::OnHit(sizeMod);
  UpdateSize();
  Spell::OnHit(data);
}

void Rebound::UpdateSize() {
  if (!created_) Create();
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
  return GetRange() * (boomerang && ReboundTalent::DualWield ? 1.5f : 1.0f);
}

float ReboundBase::GetAttackSpeed(bool boomerang) {
  return GetAttackSpeed() / (boomerang && ReboundTalent::DualWield ? 1.5f : 1.0f);
}
