#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Prefab.h"

class Radial;
class Summon;

// Breeds the allies of the biologist set bonus: each radial hit object that asks gets one
// summon unit matching its spell, with fixed values no level, modifier or talent changes.
// The allies belong to no caster (none counts them or waits for them) and end on their own.
// One per run, made with the run scene; `Spawn` is what the set bonus calls.
class BiologistSpawner final : public engine::Component {
 public:
  engine::Prefab frostmage;
  engine::Prefab fireMage;
  engine::Prefab bishop;
  engine::Prefab livingStorm;
  engine::Prefab knight;
  engine::Prefab portal;
  engine::Ref<engine::AudioSource> portalAttackSound;
  engine::Ref<engine::AudioSource> fireSound;
  engine::Ref<engine::AudioSource> frostSound;
  engine::Ref<engine::AudioSource> bishopSound;

  // The run scene's spawner, with the allies' templates and sounds.
  static BiologistSpawner& Create();
  // The run's spawner, if the scene has one, makes the ally of `radial` at or near `pos`.
  static void Spawn(Radial* radial, engine::Vector3 pos);
  static BiologistSpawner* Instance() { return inst_.get(); }
  static void ResetStatics() { inst_ = nullptr; }

  // The ally of the radial hit object's kind (none for a missing object, a kind without an
  // ally or one whose template is not set).
  void SpawnSummon(Radial* radial, engine::Vector3 pos);
  void PortalAttackSound() { Play(portalAttackSound); }
  void FrostMageSound() { Play(frostSound); }
  void FireMageSound() { Play(fireSound); }
  void BishopSound() { Play(bishopSound); }

  void Awake() override { inst_ = this; }
  void OnDestroy() override;

 private:
  static void Play(const engine::Ref<engine::AudioSource>& source);
  // The ally's object at `at` (z 0, unrotated, at the scene's root); null without a template.
  template <typename Unit>
  Unit* Make(const engine::Prefab& prefab, engine::Vector3 at);
  // The summon talent counts the ally as its own; the factors it hands back stay unused.
  static void Register(Summon& ally);

  static inline engine::Ref<BiologistSpawner> inst_;
};
