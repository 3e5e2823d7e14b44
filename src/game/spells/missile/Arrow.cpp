#include "game/spells/missile/Arrow.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"

void Arrow::Init(int pierce, float dmg, float spd, float size, OnRemove remove, bool final) {
  if (final && sr) sr->SetSprite(finalSprite);
  piercing = pierce;
  damage = dmg;
  speed = spd;
  transform().SetLocalScale({kScale * size, kScale * size, 0.0f});
  Setup();
  onRemove = std::move(remove);
  isDestroyed = false;
  timer = kLifetime;
}

void Arrow::Destroy() {
  if (isDestroyed) return;
  isDestroyed = true;
  if (onRemove) onRemove(*this);
}

void Arrow::OnHit(SpellHitData& hit) {
  SpellEventHandler::OnHit(hit);
  --piercing;
}

void Arrow::Update() {
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  timer -= dt;
  // The last frame of its life still moves it.
  if (timer <= 0.0f) Destroy();
  if (!Astronomer(speed)) {
    const engine::Vector2 up = transform().up();
    transform().Translate({up.x * speed * dt, up.y * speed * dt, 0.0f});
  }
  Acceleration(speed);
}

void Arrow::OnTriggerEnter2D(engine::Collider2D* other) {
  if (isDestroyed || !other || !other->gameObject().CompareTag(RunLayers::EnemyTag)) return;
  SpellHitData hit(damage, other->gameObject(), skillData, true, true);
  DealDamage(&hit);
  if (piercing <= 0) Destroy();
}
