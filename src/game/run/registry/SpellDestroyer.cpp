/*
 * Builds the trigger frame that clears away spell projectiles and passes each touch on to the
 * projectile's own Destroy.
 */
#include "game/run/registry/SpellDestroyer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/run/helpers/TriggerFrame.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/registry/ISpellDestroy.h"

SpellDestroyer& SpellDestroyer::Create(engine::Transform* parent, engine::Vector2 inner, float thickness) {
  auto& go = engine::GameObject::Create("SpellDestroyer", parent);
  go.SetLayer(RunLayers::SpellDestroyer);
  // Kept inactive while it is put together, so the frame and the component become active together.
  go.SetActive(false);
  TriggerFrame::Add(go, inner, thickness);
  auto& destroyer = go.AddComponent<SpellDestroyer>();
  go.SetActive(true);
  return destroyer;
}

void SpellDestroyer::OnTriggerEnter2D(engine::Collider2D* other) {
  // Objects without an ISpellDestroy component are ignored.
  if (ISpellDestroy* projectile = other->gameObject().GetComponent<ISpellDestroy>()) projectile->Destroy();
}
