/*
 * Places a spell's shadow after the frame's updates, so it uses the position the spell has already
 * moved to. SetOnGround stops this following and RemoveFromGround resumes it.
 */
#include "game/run/effects/SpellShadow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void SpellShadow::Awake() {
  offset = transform().localPosition();
  parent = transform().parent();
  sr = GetComponent<engine::SpriteRenderer>();
}

void SpellShadow::LateUpdate() {
  if (inGround || !parent) return;
  const engine::Vector3 p = parent->position();
  // The offset is added along world axes, so a turning spell does not swing its shadow around.
  transform().SetPosition({p.x + offset.x, p.y + offset.y, transform().position().z});
  transform().SetRotation(parent->rotation());
}

void SpellShadow::SetOnGround() {
  inGround = true;
  if (parent) transform().SetPosition(parent->position() + engine::Vector3{0.0f, kGroundLift, 0.0f});
  transform().SetRotation(0.0f);
  if (sr) sr->SetFlipY(true);
}

void SpellShadow::RemoveFromGround() {
  inGround = false;
  if (sr) sr->SetFlipY(false);
}
