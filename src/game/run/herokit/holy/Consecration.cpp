/*
 * Runs one patch of ground from Init until its lifetime ends. Init fixes the size, damage factor
 * and options, then starts the countdown to destruction. The trigger callbacks maintain
 * enemiesInRange, which Update reads on each tick to deal damage. The slow is attached on entry
 * and has to be taken off again on exit or when the patch is disabled. Detonations run in a
 * coroutine beside the ticks and use the same damage formula.
 */
#include "game/run/herokit/holy/Consecration.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyModManager.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/effects/Particle.h"
#include "game/run/effects/ParticleSpawnManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/talents/HolyTalent.h"

EMBER_REGISTER_COMPONENT(Consecration, "Consecration")

namespace {

// Null when the body has no stats or its stats have no manager; both callers then leave the body
// alone.
EnemyModManager* EnemyMods(engine::Collider2D& enemy) {
  auto* stats = enemy.GetComponent<EnemyStats>();
  return stats ? stats->modManager.get() : nullptr;
}

}  // namespace

Consecration::Consecration() : slowMod(Mod::Make(kSlow, "Consecration", Mod::ModType::InGame)) {}

void Consecration::Init(bool withBless, bool withSlow, float sizeMod, float areaDamageMod, bool ramp, bool withExplode) {
  bless = withBless;
  slow = withSlow;
  explode = withExplode;
  const PlayerModManager* mods = PlayerStaticData::ModManager();
  // Both factors multiply the template's own scale: a player size of 1.2 and a sizeMod of 1.5 make
  // the patch 1.8 times as large.
  const float grow = (mods ? mods->GetMod(ModManager::ModType::Size) : 1.0f) * sizeMod;
  transform().SetLocalScale(transform().localScale() * grow);
  damageMod = areaDamageMod;
  // Has to follow the scaling, since it reads the final scale: 1.8 gives a search radius of about
  // 2.56.
  explosionSize = transform().localScale().x * kExplosionReach;
  // Later drops burn harder; in endless runs past the normal length the factor keeps rising.
  if (ramp) damageMod *= 1.0f + kRamp * TimeManager::GetGamePercentage();
  StartCoroutine(Life());
}

// Worked out anew for each tick and detonation, so a changed healing factor also reaches ground
// already laid. With healing 1.2 and damageMod 1.5 a hit is 1.2 * 3 * 1.5 = 5.4.
float Consecration::GetDamage() const { return HolyTalent::HealingMod() * kBaseDamage * damageMod; }

void Consecration::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer > 0.0f) return;
  // The timer starts at 0, so the first tick comes with the first update. Setting it, not adding
  // to it, drops any overshoot and allows one tick per frame at most.
  timer = kTick;
  const float damage = GetDamage();
  ExtentionMethods::LoopThrough(enemiesInRange, [&](engine::Collider2D& c) { DealDamage(c.gameObject(), true, damage); });
  if (explode) StartCoroutine(Explode());
}

void Consecration::DealDamage(engine::GameObject& enemy, bool canBless, float damage) {
  // Bodies without health (a boss's parts, details) are not the ground's to hurt.
  if (!enemy.GetComponent<EnemyStats>()) return;
  SpellHitData hit(damage, enemy, skillData, false, true);
  const bool killed = Spell::DealDamage(&hit);
  // Blessing needs the patch's option, the caller's consent and a living target; detonations pass
  // false for canBless.
  if (canBless && bless && !killed) ExtentionMethods::ApplyBlessing(hit.stats.get());
}

engine::Routine Consecration::Explode() {
  // The routine sleeps between detonations and the patch may be gone on waking, so self is tested
  // before any member is used again.
  engine::Ref<Consecration> self(this);
  const engine::Vector3 centre = transform().position();
  const auto bodies = engine::Physics2D::OverlapCircleAll({centre.x, centre.y}, explosionSize, redeemedSoul);
  // Kept as Refs because a body found now can be destroyed during a later wait; such a body is
  // skipped.
  std::vector<engine::Ref<engine::Collider2D>> found(bodies.begin(), bodies.end());
  for (const auto& body : found) {
    if (!self) co_return;
    if (!body) continue;
    ParticleSpawnManager::ShowParticle(Particle::ParticleTypes::HolyExplosion, body->transform().position(), kBlastSize);
    const float damage = self->GetDamage();
    const auto near = engine::Physics2D::OverlapCircleAll({centre.x, centre.y}, kBlastSize, PlayerStaticData::SpellLayerMask());
    ExtentionMethods::LoopThrough(near, [&](engine::Collider2D& c) { self->DealDamage(c.gameObject(), false, damage); });
    co_await TimeManager::WaitForInGameSeconds(kBlastGap);
  }
}

engine::Routine Consecration::Life() {
  co_await TimeManager::WaitForInGameSeconds(kLifetime);
  Destroy();
}

void Consecration::Destroy() { engine::Destroy(gameObject()); }

void Consecration::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->CompareTag(RunLayers::EnemyTag)) return;
  enemiesInRange.emplace_back(other);
  if (!slow) return;
  // One slowMod, made in the constructor, serves every enemy in this patch; another patch has its
  // own.
  if (EnemyModManager* mods = EnemyMods(*other)) mods->SetMod(slowMod, ModManager::ModType::MoveSpeed);
}

void Consecration::OnTriggerExit2D(engine::Collider2D* other) {
  if (!other || !other->CompareTag(RunLayers::EnemyTag)) return;
  auto it = std::find(enemiesInRange.begin(), enemiesInRange.end(), engine::Ref<engine::Collider2D>(other));
  // The body may be missing from the list, for instance after OnDisable has cleared it.
  if (it != enemiesInRange.end()) enemiesInRange.erase(it);
  // Called without testing slow, so RemoveMod has to accept a modifier that was never set.
  Unslow(*other);
}

void Consecration::OnDisable() {
  // An area that goes away lets go of those still inside: nothing else would end their slow.
  for (const auto& enemy : enemiesInRange) {
    if (enemy) Unslow(*enemy);
  }
  enemiesInRange.clear();
  Spell::OnDisable();
}

void Consecration::Unslow(engine::Collider2D& enemy) {
  if (EnemyModManager* mods = EnemyMods(enemy)) mods->RemoveMod(slowMod, ModManager::ModType::MoveSpeed);
}
