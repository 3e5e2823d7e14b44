/*
 * Grows a trigger circle frame by frame in the coroutine that Start launches, then destroys its
 * own object. Contacts arrive independently meanwhile and are sorted by tag: scenery is destroyed
 * outright, an enemy goes through its own health component.
 */
#include "game/enemies/bosses/FinalBossExplosion.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"

void FinalBossExplosion::Start() { StartCoroutine(Grow()); }

engine::Routine FinalBossExplosion::Grow() {
  float t = 0.0f;
  while (t < kDuration) {
    if (engine::CircleCollider2D* c = col.get()) {
      // Linear in t: halfway, at 2.5 s, the radius is 0.01 + 51.99 * 0.5, about 26 units.
      c->SetRadius(kStartRadius + (kEndRadius - kStartRadius) * std::clamp(t / kDuration, 0.0f, 1.0f));
    }
    t += TimeManager::IN_GAME_DELTA_TIME();
    if (engine::Time::timeScale() < kPausedScale) {
      co_await engine::WaitUntil([] { return engine::Time::timeScale() > kPausedScale; });
    }
    co_await engine::NextFrame();
  }
  engine::Destroy(gameObject());
}

void FinalBossExplosion::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  engine::GameObject& go = other->gameObject();
  if (go.tag() == RunLayers::WorldDetailTag) {
    engine::Destroy(go);
  } else if (go.tag() == RunLayers::EnemyTag) {
    if (EnemyStats* stats = go.GetComponent<EnemyStats>()) stats->HardDelete(true);
  }
}
