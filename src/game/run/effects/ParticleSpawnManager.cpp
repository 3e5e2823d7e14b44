/*
 * Lends pooled effects to static callers and gets them back. Each show call borrows one through
 * Take and starts it with GiveBack as its return action, so the effect itself ends the loan by way
 * of RemoveParticle. The pool is built by Start or by the first Take, whichever comes first.
 */
#include "game/run/effects/ParticleSpawnManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/shell/settings/InGameSettings.h"

void ParticleSpawnManager::Start() {
  if (!particlePool) BuildPool();
  if (InGameSettings::performanceMode) return;
  // The pool needs its template and holder before Prewarm, which makes nothing without them. In
  // performance mode the pool exists but stays unfilled.
  Aim();
  particlePool->Prewarm(kWarm);
}

void ParticleSpawnManager::BuildPool() {
  particlePool = std::make_unique<TemplatePool<Particle>>(
      "ParticleSpawnManager", kDefaultCapacity, kMaxKept, [](Particle& p) { p.gameObject().SetActive(true); },
      [](Particle& p) { p.gameObject().SetActive(false); });
}

void ParticleSpawnManager::OnDestroy() {
  particlePool.reset();
  Published::OnDestroy();
}

int ParticleSpawnManager::ActiveCount() {
  return inst && inst->particlePool ? inst->particlePool->CountActive() : 0;
}

Particle* ParticleSpawnManager::Take() {
  ParticleSpawnManager* m = inst.get();
  if (!m) return nullptr;
  // Asked before the manager started (in the frame the run scene was built).
  if (!m->particlePool) m->BuildPool();
  m->Aim();
  return m->particlePool->Take();
}

void ParticleSpawnManager::Aim() {
  particlePool->prefab = particlePrefab;
  particlePool->holder = particleParent ? particleParent : engine::Ref<engine::Transform>(&transform());
}

void ParticleSpawnManager::RemoveParticle(Particle& particle) {
  // Without a manager or pool there is nothing to return to, so the effect's object is destroyed
  // instead.
  if (inst && inst->particlePool) inst->particlePool->Return(particle);
  else engine::Destroy(particle.gameObject());
}

namespace {
void GiveBack(Particle& p) { ParticleSpawnManager::RemoveParticle(p); }
}  // namespace

void ParticleSpawnManager::ShowDeathParticle(engine::Vector3 pos, Particle::DeathType type) {
  if (InGameSettings::performanceMode) return;
  if (Particle* p = Take()) p->DeathParticle(pos, GiveBack, type);
}

void ParticleSpawnManager::ShowParticle(Particle::ParticleTypes type, engine::Vector3 pos, float size) {
  if (InGameSettings::performanceMode || !inst) return;
  // The count is tested before taking: at 100 active one more still shows, at 101 it is refused.
  // Death animations count here too.
  if (ActiveCount() > kMaxActive || !ExtentionMethods::IsInView(pos)) return;
  if (Particle* p = Take()) p->Init(pos, type, size, GiveBack);
}
