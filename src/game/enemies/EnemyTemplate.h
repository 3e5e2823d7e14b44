#pragma once

namespace engine {
class GameObject;
}
class EnemyStatsData;

// Builds the object of an enemy kind into a fresh root object: tag "Enemy" on the enemy
// layer, a dynamic body that does not turn with its solid circle, the sprite on "units"
// with the flash silhouette over it, the animator, the shared parts (modifiers, effects,
// health, a boss's for boss kinds) and the behaviour components that the kind names.
namespace EnemyTemplate {
void Build(engine::GameObject& go, const EnemyStatsData& data);
}
