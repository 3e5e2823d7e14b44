/*
 * Fades a tree's sprite while the player is inside its trigger and restores full opacity on
 * leaving; without a sprite renderer both handlers do nothing.
 */
#include "game/run/chunks/TreeOpacity.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/run/layers/RunLayers.h"

void TreeOpacity::Awake() {
  if (!sr) sr = GetComponent<engine::SpriteRenderer>();
}

void TreeOpacity::OnTriggerEnter2D(engine::Collider2D* other) {
  if (sr && other->CompareTag(RunLayers::PlayerTag)) sr->SetColor({1, 1, 1, kSeeThrough});
}

void TreeOpacity::OnTriggerExit2D(engine::Collider2D* other) {
  if (sr && other->CompareTag(RunLayers::PlayerTag)) sr->SetColor({1, 1, 1, 1});
}
