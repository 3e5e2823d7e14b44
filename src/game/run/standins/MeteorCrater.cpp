/*
 * Destroys whole objects, not just their colliders, when they overlap the crater's circle on the
 * world detail layer.
 */
#include "game/run/standins/MeteorCrater.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/run/layers/RunLayers.h"

void MeteorCrater::RemoveWorldDetails() {
  // lossyScale includes the parents' scale: at 1.5 the radius is 15.
  const float radius = kClearRadius * transform().lossyScale().x;
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(transform().position(), radius,
                                                                   RunLayers::Bit(RunLayers::WorldDetail))) {
    engine::Destroy(c->gameObject());
  }
}
