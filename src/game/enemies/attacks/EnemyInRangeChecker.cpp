/*
 * Reports the player's presence in a trigger to the ranged attack found at Awake.
 */
#include "game/enemies/attacks/EnemyInRangeChecker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/interfaces/IEnemyRange.h"
#include "game/run/layers/RunLayers.h"


void EnemyInRangeChecker::Awake() { attack = GetComponentInParent<IEnemyRange>(true); }

void EnemyInRangeChecker::OnTriggerStay2D(engine::Collider2D* other) {
  if (!attack || !other || !other->CompareTag(RunLayers::PlayerTag)) return;
  // Asked on each stay event, so a player already inside is reported once CanTrigger turns true,
  // without having to step out and in.
  if (attack->CanTrigger()) attack->SetInRange(true);
}

void EnemyInRangeChecker::OnTriggerExit2D(engine::Collider2D* other) {
  if (attack && other && other->CompareTag(RunLayers::PlayerTag)) attack->SetInRange(false);
}
