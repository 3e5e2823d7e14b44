/*
 * Stretches a damaging beam between two anchors and fades it out. Init places it and starts Fade;
 * from then on Update moves it with the anchors while Fade dims it, and whichever ends first
 * destroys the object. Init must come before the first Update, since a link without anchors is
 * removed at once.
 */
#include "game/spells/summon/Coalesce.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SpellHitData.h"

EMBER_REGISTER_COMPONENT(Coalesce, "Coalesce")

void Coalesce::Init(engine::Transform& anchorA, engine::Transform& anchorB) {
  A = &anchorA;
  B = &anchorB;
  // Places the beam right away, so it is not drawn for a frame where the template left it.
  Follow();
  StartCoroutine(Fade());
}

void Coalesce::Update() {
  if (!Follow()) engine::Destroy(gameObject());
}

bool Coalesce::Follow() {
  if (!A || !B) return false;
  const engine::Vector3 lift{0.0f, kLift, 0.0f};
  if (pA) pA->SetPosition(A->position());
  if (pB) pB->SetPosition(B->position());
  if (lr) lr->SetPositions({A->position() + lift, B->position() + lift});
  if (ec && pA && pB) {
    // The collider takes points in the link's own space, hence the local positions of the ends,
    // while the line above is given the anchors' world positions.
    const engine::Vector2 l{0.0f, kLift};
    const engine::Vector2 points[] = {engine::Vector2(pA->localPosition()) + l, engine::Vector2(pB->localPosition()) + l};
    ec->SetPoints(points);
  }
  return true;
}

engine::Routine Coalesce::Fade() {
  // Quadratic: bright for most of its life, then gone quickly.
  for (float t = 0.0f; t < 1.0f;) {
    if (lr) {
      // At t = 0.5, a quarter of a second in, the alpha is still 0.75; it falls to 0 over the
      // other quarter.
      const engine::Color c(1.0f, 1.0f, 1.0f, 1.0f - t * t);
      lr->colorGradient = engine::Gradient(c, c);
    }
    t += kFadeRate * TimeManager::IN_GAME_DELTA_TIME();
    co_await engine::NextFrame();
  }
  engine::Destroy(gameObject());
}

void Coalesce::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->gameObject().CompareTag(RunLayers::EnemyTag)) return;
  SpellHitData hit(damage, other->gameObject(), skillData, true, true);
  DealDamage(&hit);
}
