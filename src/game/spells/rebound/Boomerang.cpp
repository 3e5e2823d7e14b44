/*
 * Takes its stats from the caster at the throw and reports the catch back, which is how the
 * caster's hand fills up again. The bBase reference serves both ends: it gives the point to fly
 * home to and the object to notify.
 */
#include "game/spells/rebound/Boomerang.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/spells/rebound/BoomerangBase.h"

void Boomerang::Init(float dmg, float spd, float sz, float reach, BoomerangBase& caster, bool isFinal) {
  damage = dmg;
  speed = spd;
  size = sz;
  UpdateSize();
  // Speed must not be 0 here; a reach of 12 at speed 8 lasts 1.5 seconds.
  range = reach / speed;
  bBase = &caster;
  if (transform().childCount() > 0) child = transform().GetChild(0);
  col = GetComponent<engine::Collider2D>();
  final = isFinal;
  if (final) {
    if (ps) ps->gameObject().SetActive(false);
    if (psFinal) psFinal->gameObject().SetActive(true);
    if (sr) sr->SetSprite(finalSprite);
  }
}

engine::Vector3 Boomerang::Home() const {
  const BoomerangBase* caster = bBase.get();
  // Once the caster is gone, home is wherever the boomerang is.
  return caster ? caster->transform().position() : transform().position();
}

engine::ParticleSystem* Boomerang::ActiveTrail() const { return final ? psFinal.get() : ps.get(); }

void Boomerang::OnCaught() {
  if (BoomerangBase* caster = bBase.get()) caster->ReturnBoomerang();
}
