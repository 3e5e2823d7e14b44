/*
 * Runs a puddle on two timers, one for the fade that ends it and one for the gap between bites,
 * while trigger events keep `inRange` up to date. Init clears what an earlier use left behind.
 */
#include "game/enemies/attacks/Goo.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/attacks/EnemyProjectilePool.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerStaticData.h"

void Goo::Init(float d) {
  damage = d;
  timer = 0.0f;
  fadeTimer = kFadeTime;
  inRange = false;
  gone_ = false;
  if (engine::SpriteRenderer* s = sr.get()) {
    engine::Color c = s->color();
    c.a = 1.0f;
    s->SetColor(c);
  }
}

void Goo::ComeBackTo(EnemyProjectilePool& owner, TemplatePool<Goo>& pool) {
  owner_ = &owner;
  pool_ = &pool;
}

void Goo::Update() {
  if (gone_) return;
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  fadeTimer -= dt;
  if (engine::SpriteRenderer* s = sr.get()) {
    engine::Color c = s->color();
    // With 2 of the 5 seconds left, alpha is 0.4.
    c.a = fadeTimer / kFadeTime;
    s->SetColor(c);
  }
  if (fadeTimer <= 0.0f) {
    gone_ = true;
    if (owner_ && pool_) {
      pool_->Return(*this);
    } else {
      engine::Destroy(gameObject());
    }
    // Leaves before the bite, so a puddle does no damage in the update that ends it.
    return;
  }
  // Runs down with nobody inside too: a player back 0.3 s after a bite waits the other 0.7 s.
  timer -= dt;
  if (timer <= 0.0f && inRange) {
    timer = kBiteInterval;
    if (PlayerHealth* health = PlayerStaticData::PlayerHealth()) health->TakeDamage(damage);
  }
}

void Goo::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other && other->CompareTag(RunLayers::PlayerTag)) inRange = true;
}

void Goo::OnTriggerExit2D(engine::Collider2D* other) {
  if (other && other->CompareTag(RunLayers::PlayerTag)) inRange = false;
}
