/*
 * Fires volleys of pooled arrows from the bow's position. Init must run first, since it makes the
 * pool and SpawnArrow does nothing without one. An arrow carries a callback to Destroy, which puts
 * it back in the pool.
 */
#include "game/spells/missile/ShortBowBase.h"

#include <stdexcept>

#include "engine/core/ClassRegistry.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/missile/ShortBow.h"

EMBER_REGISTER_COMPONENT(ShortBowBase, "ShortBowBase")

void ShortBowBase::Init(const engine::Prefab& arrowTemplate, int level, const SkillData* data) {
  spellTemplate = arrowTemplate;
  // Level 1 keeps one arrow and one hit, level 2 fires two arrows, and level 3 fires two that hit
  // two enemies each.
  if (level > 1) projectiles = 2;
  if (level == 3) piercing = 2;
  SetStats();
  shortBowPool = MissilePool<ShortBow>::Make(*this, {.container = "ShortBowArrows", .capacity = kPoolCapacity}, container);
  skillData = data;
}

void ShortBowBase::SetStats() {
  damage = kDamage;
  speed = kSpeed;
}

void ShortBowBase::OnUpgrade(int) { throw std::logic_error("the short bow has no upgrades"); }

float ShortBowBase::GetDamage() {
  // At player level 10 the factor is 10 * 0.05 + 1 = 1.5.
  return SpellBase::GetDamage() * (static_cast<float>(PlayerStaticData::Level()) * kDamagePerLevel + 1.0f);
}

void ShortBowBase::SpawnArrow() {
  if (!shortBowPool) return;
  const engine::Vector3 at = transform().position();
  engine::Ref<ShortBowBase> self(this);
  for (int i = 0; i < projectiles + NeutralManager::ExtraAmount(); ++i) {
    const float angle = MissileAim::RandomDegrees();
    engine::Ref<ShortBow> arrow = shortBowPool->Get();
    // When the pool hands out nothing, this arrow is skipped and the volley goes on.
    if (!arrow) continue;
    arrow->transform().SetPosition(at);
    arrow->transform().SetRotation(angle);
    // The set bonus doubles the hits per arrow, so a level 3 arrow hits up to four enemies.
    const int m = SetBonusMissile::AstronomerSetBonus() ? 2 : 1;
    // An arrow can outlive the bow, so the callback checks the Ref before returning it.
    arrow->Init(piercing * m, GetDamage(), GetSpeed(), GetSize(), [self](ShortBow& a) {
      if (ShortBowBase* bow = self.get()) bow->Destroy(a);
    });
  }
}

void ShortBowBase::Destroy(ShortBow& arrow) {
  if (shortBowPool) shortBowPool->Release(engine::Ref<ShortBow>(&arrow));
}

void ShortBowBase::OnDestroy() { shortBowPool.reset(); }
