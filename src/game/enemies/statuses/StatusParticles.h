#pragma once

namespace engine {
class GameObject;
}
class EnemyEffects;

// The status particles of an enemy kind's template: one stopped emitter per status on its
// own child, coloured like the status's tint, filled into the enemy's effects.
namespace StatusParticles {
void Build(engine::GameObject& enemy, EnemyEffects& effects);
}
