#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/skills/SpellBase.h"
#include "game/spells/missile/MissilePool.h"

class WaveOfLight;

// The Wave of Light's caster: every interval a volley of waves towards one random enemy in
// range, spread over 0.75 in-game seconds, each after the first turned by up to 30 degrees.
// A hero kit may hold one that does not cast by itself (noUpdate) and only fires the waves it
// asks for, until the spell is picked.
class WaveOfLightBase final : public SpellBase {
 public:
  static constexpr float kVolleyTime = 0.75f;
  static constexpr float kRetry = 1.0f;
  static constexpr int kSpreadMin = -30;  // degrees, whole numbers; the upper end excluded
  static constexpr int kSpreadMax = 30;
  static constexpr float kSplitShare = 0.5f;  // damage and size of a split wave
  static constexpr int kPoolCapacity = 10;

  using Pool = MissilePool<WaveOfLight>::Pool;

  std::unique_ptr<Pool> arrowPool;  // made when the caster starts
  engine::Ref<engine::Transform> container;
  float timer = 0.0f;
  int projectiles = 0;
  bool final = false;
  bool noUpdate = false;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override { final = true; }
  // A pick (also of a kit's caster) lets it cast by itself.
  void Initialize(const SpellSkill& data) override;

  engine::Routine SpawnWave();
  // Wave i of a volley aimed at `angle` (degrees).
  void Spawn(float angle, int i);
  // A half wave that never splits, off the given wave's course.
  void SpawnFinal(WaveOfLight& wave);
  void OnRemove(WaveOfLight& wave);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Launch(engine::Vector3 at, float angle, float damage, float size, bool final);
};
