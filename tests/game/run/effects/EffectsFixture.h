#pragma once
#include "game/run/RunFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/TextRenderer.h"
#include "game/run/effects/DamageText.h"
#include "game/run/effects/DamageTextSpawner.h"
#include "game/run/effects/EffectTemplates.h"
#include "game/run/effects/Particle.h"
#include "game/run/effects/ParticleSpawnManager.h"
#include "game/run/helpers/ExtentionMethods.h"

namespace run_testing {

// The run's feedback as the run scene has it: both managers with their templates under a
// camera at the origin (1920 x 1080, 7 units above and below: x in about [-12.4, 12.4]).
class EffectsTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    camera = &AddMainCamera();
    texts = &engine::GameObject::Create("DamageTextSpawner").AddComponent<DamageTextSpawner>();
    texts->textPrefab = &engine::Prefabs::Get(EffectTemplates::kDamageText);
    effects = &engine::GameObject::Create("ParticleSpawnManager").AddComponent<ParticleSpawnManager>();
    effects->particlePrefab = &engine::Prefabs::Get(EffectTemplates::kParticle);
    Step();  // the effect pool is built when its manager starts
  }

  // Every text the spawner holds, shown or parked.
  std::vector<DamageText*> AllTexts() const { return texts->GetComponentsInChildren<DamageText>(true); }
  std::vector<DamageText*> Fading() const {
    std::vector<DamageText*> out;
    for (DamageText* t : AllTexts()) {
      if (t->fadeTimer > 0.0f) out.push_back(t);
    }
    return out;
  }
  std::vector<Particle*> AllEffects() const { return effects->GetComponentsInChildren<Particle>(true); }
  // The effect kinds' children (the death animation's included) that are switched on.
  static std::vector<std::string> Showing(const Particle& p) {
    std::vector<std::string> on;
    for (const auto& child : p.gameObject().children()) {
      if (child->activeSelf()) on.push_back(child->name());
    }
    return on;
  }

  engine::Camera* camera = nullptr;
  DamageTextSpawner* texts = nullptr;
  ParticleSpawnManager* effects = nullptr;
};

}  // namespace run_testing
