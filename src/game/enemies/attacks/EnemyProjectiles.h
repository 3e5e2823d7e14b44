#pragma once
#include "engine/scene/Prefab.h"

struct EnemyProjectileData;

// The templates of what enemies leave on the field, built from a kind's projectile look: an
// arrow (trigger on a kinematic body, registered as an enemy projectile), a goo puddle and a
// strike marker (a box reaching from the thrower toward the player along its local -x). Each
// copy lives on the enemy-projectile layer, which meets only the player and decoys. The data
// must outlive the prefabs (assets live as long as the asset cache).
namespace EnemyProjectiles {

engine::Prefab Arrow(const EnemyProjectileData& look);
engine::Prefab Goo(const EnemyProjectileData& look);
engine::Prefab Marker(const EnemyProjectileData& look);

}  // namespace EnemyProjectiles
