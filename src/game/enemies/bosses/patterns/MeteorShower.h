#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Prefab.h"

class MeteorBossMeteor;

// The meteor calls of the meteor bosses: one meteor at a point, and one try of a scattered
// meteor around the arrival point. Their meteors live once and destroy themselves.
namespace MeteorShower {

inline constexpr float kScatter = 25.0f;  // tries fall within this of the arrival point, both ways

// A meteor falling at `at`, or null without a template.
MeteorBossMeteor* Drop(const engine::Prefab* meteor, engine::Vector3 at, float damage);

// Draws (x, y) in [-25, 25] and drops a meteor at `around` + (x, y), unless a collider of
// `blockedMask` lies at the point (x, y) itself; true when it placed one. The ground layouts
// keep free points around the world origin, which is what the test looks at.
bool Scatter(const engine::Prefab* meteor, engine::Vector3 around, int blockedMask, float damage);

}  // namespace MeteorShower
