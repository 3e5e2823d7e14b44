/*
 * Carries one strike from Start to removal: it tints the area, waits, deals the damage, swaps the
 * warning for the strike sprite and lingers before destroying itself.
 */
#include "game/enemies/attacks/MimiJrMarker.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerManager.h"
#include "game/run/startup/InGameLevelData.h"
#include "game/world/BiomeData.h"

void MimiJrMarker::Start() {
  if (engine::SpriteRenderer* s = sr.get()) {
    if (const BiomeData* biome = InGameLevelData::BiomeData()) {
      engine::Color c = biome->bossIndicatorColor;
      // Keeps the sprite's own alpha, so the biome colour doesn't make the area opaque.
      c.a = s->color().a;
      s->SetColor(c);
    }
  }
  StartCoroutine(Strike());
}

engine::Routine MimiJrMarker::Strike() {
  co_await TimeManager::WaitForInGameSeconds(kStrikeDelay);
  if (engine::Collider2D* area = col.get()) {
    // Checked once, at the strike: a player who has left by then is unhurt.
    for (engine::Collider2D* c : engine::Physics2D::OverlapCollider(*area, engine::ContactFilter2D::NoFilter())) {
      if (c && c->CompareTag(RunLayers::PlayerTag)) PlayerManager::TakeDamageStatic(damage);
    }
  }
  if (engine::GameObject* p = particle.get()) p->SetActive(true);
  // EnemyProjectiles::Marker puts this sprite on a child, so hiding it doesn't switch off the
  // object running this coroutine.
  if (engine::SpriteRenderer* s = sr.get()) s->gameObject().SetActive(false);
  co_await TimeManager::WaitForInGameSeconds(kLinger);
  engine::Destroy(gameObject());
}
