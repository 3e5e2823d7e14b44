/*
 * Places falling meteors for boss attacks: the random try draws an offset, tests it against the
 * blocked layers and hands the resulting point to the plain drop, which sets the damage on the new
 * meteor.
 */
#include "game/enemies/bosses/patterns/MeteorShower.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "game/enemies/bosses/hazards/MeteorBossMeteor.h"

namespace MeteorShower {

MeteorBossMeteor* Drop(const engine::Prefab* meteor, engine::Vector3 at, float damage) {
  if (!meteor) return nullptr;
  // The z of `at` is left out, so a meteor is created in the z = 0 plane whatever depth the
  // caller's point had.
  MeteorBossMeteor* m = engine::Instantiate(*meteor, {at.x, at.y, 0.0f}).GetComponent<MeteorBossMeteor>();
  if (m) m->damage = damage;
  return m;
}

bool Scatter(const engine::Prefab* meteor, engine::Vector3 around, int blockedMask, float damage) {
  const float x = engine::Random::Range(-kScatter, kScatter);
  const float y = engine::Random::Range(-kScatter, kScatter);
  if (engine::Physics2D::OverlapPoint({x, y}, blockedMask)) return false;
  Drop(meteor, around + engine::Vector3{x, y, 0.0f}, damage);
  return true;
}

}  // namespace MeteorShower
