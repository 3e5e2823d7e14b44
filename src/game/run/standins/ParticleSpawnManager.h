#pragma once
#include "engine/math/Vector3.h"

// Stand-ins for the pooled death and element effects until they are built: the effect
// kinds, and a manager that counts the death effects it is asked for.
class Particle {
 public:
  enum class ParticleTypes { Death = 0, FireExplosion = 1, FireExplosionFinal = 2, BigFinalFire = 3,
                             StormExplosion = 4, HolyExplosion = 5, FrostExplosion = 6, Shatter = 7,
                             PhysicalExplosion = 8 };
  enum class DeathType { Normal = 0, Boss = 1, Blessed = 2 };
};

class ParticleSpawnManager {
 public:
  static inline int deathParticles = 0;
  static inline engine::Vector3 lastDeath;

  static void ShowDeathParticle(engine::Vector3 pos, Particle::DeathType type) {
    ++deathParticles;
    lastDeath = pos;
  }
  static void Reset() {
    deathParticles = 0;
    lastDeath = {};
  }
};
