/*
 * Moves a holy field and strikes what is inside it at intervals. The trigger callbacks keep
 * inRange current, Update counts the timer down on the in-game clock, and Tick goes through that
 * list to hit each body or burst it. Both ordinary and explosion hits go through Single, while
 * Life ends the field when its time is up.
 */
#include "game/spells/radial/Smite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/effects/ParticleSpawnManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellHitData.h"

namespace {

// An enemy without stats or a status manager counts as having no blessings, so the tick hits it
// normally.
int Blessings(engine::GameObject& enemy) {
  EnemyStats* stats = Radial::StatsOf(enemy);
  return stats && stats->components && stats->components->status ? stats->components->status->BlessedStacks() : 0;
}

}  // namespace

void Smite::Init(engine::Vector3 d, float dmg, float spd, float life, float s, float rate, bool final) {
  if (auto* own = GetComponent<engine::Animator>()) own->SetSpeed(engine::Random::Range(0.9f, 1.1f));
  dir = d;
  damage = dmg;
  speed = spd;
  timeActive = life;
  // The scale multiplies what the template already has instead of replacing it.
  transform().SetLocalScale(transform().localScale() * s);
  tickRate = rate;
  size = s;
  if (!final && ar) ar->Play("Smite");
  StartCoroutine(Life());
}

engine::Routine Smite::Life() {
  engine::Ref<Smite> self(this);
  co_await TimeManager::WaitForInGameSeconds(timeActive);
  if (self) engine::Destroy(gameObject());
}

void Smite::Update() {
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  transform().Translate(dir * speed * dt);
  timer -= dt;
  if (timer > 0.0f) return;
  // The timer restarts from the full rate and drops the overshoot: at a rate of 0.5 with frames of
  // 0.2, ticks come 0.6 apart. A long frame gives one tick, not several.
  timer = tickRate;
  Tick();
}

void Smite::Tick() {
  ExtentionMethods::LoopThrough(inRange, [this](engine::Collider2D& c) {
    engine::GameObject& body = c.gameObject();
    if (Bless(body, size)) return;
    // Stacks are read before the hit, so an enemy at 3 is still struck, and one at 4 bursts
    // instead.
    if (Blessings(body) < kExplodeStacks) {
      Single(body, 1.0f);
      return;
    }
    ParticleSpawnManager::ShowParticle(Particle::ParticleTypes::HolyExplosion, body.transform().position(),
                                       kExplosionEffectSize);
    // The effect shows at the enemy, but the blast is measured from the field's centre. Two
    // enemies at 4 stacks in one tick set off two blasts.
    Explode();
  });
}

void Smite::Explode() {
  const engine::Vector3 at = transform().position();
  for (engine::Collider2D* c :
       engine::Physics2D::OverlapCircleAll({at.x, at.y}, kExplosionRadius, PlayerStaticData::SpellLayerMask())) {
    // The blast queries physics afresh rather than using inRange, so it can reach enemies outside
    // the field. A damage of 40 strikes for 10 here.
    if (c && c->gameObject().activeInHierarchy()) Single(c->gameObject(), kExplosionShare);
  }
}

void Smite::Single(engine::GameObject& enemy, float mod) { Hit(enemy, damage * mod, true); }

void Smite::Destroy() { engine::Destroy(gameObject()); }

void Smite::OnHit(SpellHitData& hit) {
  ExtentionMethods::ApplyBlessing(hit.stats.get());
  Radial::OnHit(hit);
}

void Smite::OnTriggerEnter2D(engine::Collider2D* other) { Enter(inRange, other, true); }
void Smite::OnTriggerExit2D(engine::Collider2D* other) { Exit(inRange, other); }
