#include "game/run/effects/ParticleSpawnManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/scene/Prefab.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/shell/settings/InGameSettings.h"

void ParticleSpawnManager::Start() { BuildPool(); }

void ParticleSpawnManager::BuildPool() {
  engine::ObjectPool<engine::Ref<Particle>>::Options o;
  o.create = [this]() -> engine::Ref<Particle> {
    if (!particlePrefab) return {};
    engine::Transform* holder = particleParent ? particleParent.get() : &transform();
    return engine::Instantiate(*particlePrefab, holder).GetComponent<Particle>();
  };
  o.onGet = [](engine::Ref<Particle>& p) {
    if (p) p->gameObject().SetActive(true);
  };
  o.onRelease = [](engine::Ref<Particle>& p) {
    if (p) p->gameObject().SetActive(false);
  };
  o.onDestroy = [](engine::Ref<Particle>& p) {
    if (p) engine::Destroy(p->gameObject());
  };
  // An effect hands itself back exactly once, when its second is up.
  o.collectionCheck = false;
  o.defaultCapacity = kDefaultCapacity;
  o.maxSize = kMaxKept;
  particlePool = std::make_unique<engine::ObjectPool<engine::Ref<Particle>>>(std::move(o));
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
  if (!m->particlePrefab) {
    if (!m->warned_) engine::Debug::LogError("ParticleSpawnManager: no effect template; no effect is shown");
    m->warned_ = true;
    return nullptr;
  }
  engine::Ref<Particle> p = m->particlePool->Get();
  if (!p) {
    if (!m->warned_) engine::Debug::LogError("ParticleSpawnManager: the effect template has no Particle");
    m->warned_ = true;
    m->particlePool->Release(p);
    return nullptr;
  }
  return p.get();
}

void ParticleSpawnManager::RemoveParticle(Particle& particle) {
  if (inst && inst->particlePool) inst->particlePool->Release(&particle);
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
  if (ActiveCount() > kMaxActive || !ExtentionMethods::IsInView(pos)) return;
  if (Particle* p = Take()) p->Init(pos, type, size, GiveBack);
}
