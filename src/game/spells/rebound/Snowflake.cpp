/*
 * Moves a snowflake out and back and deals its hits, either by its own touch or through the aura
 * of the final form. Init picks the images and switches on the parts for the form. Both forms hit
 * through Snowflake::DealDamage, so the chill in OnHitAfter and the skill credited are the same;
 * the aura relies on its result to know who is still alive.
 */
#include "game/spells/rebound/Snowflake.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/effects/KeepParticleAfterDestroy.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/rebound/ReboundMotion.h"

namespace {
// An index outside the list gives an empty name instead of reading past the end.
const std::string& Variant(const std::vector<std::string>& sprites, int k) {
  static const std::string none;
  return k >= 0 && k < static_cast<int>(sprites.size()) ? sprites[static_cast<size_t>(k)] : none;
}
}  // namespace

void Snowflake::Init(float dmg, float spd, float seconds, float sz, int chill, bool isFinal) {
  damage = dmg;
  speed = spd;
  range = seconds;
  size = sz;
  UpdateSize();
  chillAmount = chill;
  if (transform().childCount() > 0) child = transform().GetChild(0);
  player = PlayerStaticData::Player();
  final = isFinal;
  int k = engine::Random::Range(0, kVariants);
  if (final) {
    if (finalGO) finalGO->SetActive(true);
    if (ps) ps->gameObject().SetActive(false);
    if (finalPs) finalPs->gameObject().SetActive(true);
    if (depthSr) depthSr->transform().SetLocalPosition({0.0f, kFinalDepthDrop, 0.0f});
    // A draw of 2 shows image 2 in the normal form and 2 + 4 = 6 in the final one.
    k += kVariants;
  }
  if (baseSr) baseSr->SetSprite(Variant(baseSprite, k));
  if (shadowSr) shadowSr->SetSprite(Variant(baseSprite, k));
  if (depthSr) depthSr->SetSprite(Variant(depthSprite, k));
}

engine::ParticleSystem* Snowflake::ActiveTrail() const { return final ? finalPs.get() : ps.get(); }

void Snowflake::Update() {
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  ReboundMotion::Spin(child.get(), kSpin * dt, ActiveTrail());
  if (returning) {
    if (player) ReboundMotion::MoveTowards(transform(), player->position(), speed * speedMod * dt);
    // Grows without a cap: after five seconds on the way back the factor is 1 + 5 x 0.2 = 2.
    speedMod += kAcceleration * dt;
    return;
  }
  ReboundMotion::MoveUp(transform(), speed * speedMod * dt);
  rangeTimer += dt;
  if (rangeTimer < range) return;
  SetReturning();
  // Drops the threefold out-flight speed, so the return starts at the base speed.
  speedMod = 1.0f;
}

bool Snowflake::DealDamage(engine::GameObject* enemy, bool canKnockback, float mod) {
  if (!enemy) return false;
  SpellHitData hit(damage * mod, *enemy, skillData, canKnockback, true);
  // The base call reports a kill, and this method reports survival, hence the negation.
  return !Rebound::DealDamage(&hit);
}

void Snowflake::OnHitAfter(SpellHitData& hit) {
  ExtentionMethods::ApplyChill(hit.stats.get(), chillAmount);
  Rebound::OnHitAfter(hit);
}

void Snowflake::OnTriggerEnter2D(engine::Collider2D* other) {
  if (gone_ || final || !other || !other->gameObject().CompareTag(RunLayers::EnemyTag)) return;
  DealDamage(&other->gameObject(), true, 1.0f);
}

// Listens to stay and not enter: a player already inside the trigger at the turn causes no new
// enter, and the flake would not be caught.
void Snowflake::OnTriggerStay2D(engine::Collider2D* other) {
  if (returning && other && other->gameObject().CompareTag(RunLayers::PlayerTag)) Destroy();
}

void Snowflake::Destroy() {
  if (gone_) return;
  gone_ = true;
  if (engine::ParticleSystem* trail = ActiveTrail()) trail->gameObject().AddComponent<KeepParticleAfterDestroy>().Init(*trail);
  engine::Destroy(gameObject());
}

void SnowflakeFinal::Update() {
  transform().SetRotation(0.0f);
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  // The timer starts at 0, so the first update ticks at once; after that a tick comes every kTick
  // seconds.
  if (timer > 0.0f) return;
  timer = kTick;
  Snowflake* owner = snowflake.get();
  if (!owner) return;
  ExtentionMethods::LoopThrough(enemiesInRange, [owner](engine::Collider2D& c) {
    owner->DealDamage(&c.gameObject(), false, kMod);
  });
}

void SnowflakeFinal::OnTriggerEnter2D(engine::Collider2D* other) {
  Snowflake* owner = snowflake.get();
  if (!owner || !other || !other->gameObject().CompareTag(RunLayers::EnemyTag)) return;
  // The entry hit comes first, and only a survivor is listed for the ticks.
  if (owner->DealDamage(&other->gameObject(), false, kMod)) enemiesInRange.emplace_back(other);
}

void SnowflakeFinal::OnTriggerExit2D(engine::Collider2D* other) {
  // Clears out entries whose collider no longer exists along with the one that left.
  std::erase_if(enemiesInRange, [other](const engine::Ref<engine::Collider2D>& c) { return !c || c.get() == other; });
}
