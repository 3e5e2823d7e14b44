#pragma once
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/random/Random.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/registry/ISpellDestroy.h"
#include "game/skills/Missile.h"

// The shared part of the missiles that fly straight along their own up axis: at most ten
// in-game seconds of life, handed back to their caster once (used up, cleared by a
// spell-clearing area, or at the end of their life), and moved by the astronomer spiral
// when that set bonus holds.
template <typename Self>
class StraightMissile : public Missile, public ISpellDestroy {
 public:
  static constexpr float kLifetime = 10.0f;
  using OnRemove = std::function<void(Self&)>;

  float damage = 0.0f;
  float speed = 0.0f;
  float timer = 0.0f;
  bool isDestroyed = false;
  OnRemove onRemove;

  // Hands it back once; later calls do nothing.
  void Destroy() override {
    if (isDestroyed) return;
    isDestroyed = true;
    if (onRemove) onRemove(static_cast<Self&>(*this));
  }

  void Update() override {
    const float dt = TimeManager::IN_GAME_DELTA_TIME();
    timer -= dt;
    // The last frame of its life still moves it.
    if (timer <= 0.0f) Destroy();
    if (!Astronomer(speed)) {
      const engine::Vector2 up = transform().up();
      transform().Translate({up.x * speed * dt, up.y * speed * dt, 0.0f});
    }
    Acceleration(speed);
  }

 protected:
  // The per-flight fields every launch sets again.
  void Arm(float dmg, float spd, OnRemove remove) {
    damage = dmg;
    speed = spd;
    onRemove = std::move(remove);
    isDestroyed = false;
    timer = kLifetime;
  }
  // A live missile touching an enemy's body.
  bool TouchesEnemy(const engine::Collider2D* other) const {
    return !isDestroyed && other && other->gameObject().CompareTag(RunLayers::EnemyTag);
  }
};

namespace MissileAim {

// The rotation that turns a missile's up axis from `from` towards `to`, in degrees.
inline float At(engine::Vector3 from, engine::Vector3 to) {
  return std::atan2(from.y - to.y, from.x - to.x) * 180.0f / 3.14159265f + 90.0f;
}
// Projectile i of n in a fan `step` degrees apart, centred on the aim.
inline float Fan(int i, int n, float step) {
  return (static_cast<float>(i) + static_cast<float>(n - 1) * -0.5f) * step;
}
// A random whole number of degrees, 0 to 359.
inline float RandomDegrees() { return static_cast<float>(engine::Random::Range(0, 360)); }

}  // namespace MissileAim
