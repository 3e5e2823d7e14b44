#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"
#include "engine/routine/Routine.h"
#include "game/run/registry/ISpellDestroy.h"
#include "game/skills/Radial.h"

// One holy field: it drifts along `dir` x speed and ticks every `tickRate` in-game seconds
// (the first on its first frame), hitting and blessing what it passes over. An enemy that
// already carries 4 blessings is not hit by the tick; it bursts in a small holy explosion
// that strikes everything within 1.5 of the field's centre for a quarter of the damage.
// The spell destroyer removes a field at once.
class Smite final : public Radial, public ISpellDestroy {
 public:
  static constexpr int kExplodeStacks = 4;
  static constexpr float kExplosionRadius = 1.5f;
  static constexpr float kExplosionShare = 0.25f;
  static constexpr float kExplosionEffectSize = 1.2f;

  engine::Ref<engine::Animator> ar;
  float damage = 0.0f;
  float speed = 0.0f;
  float timeActive = 0.0f;
  float tickRate = 1.0f;
  float size = 1.0f;
  engine::Vector3 dir;  // not necessarily of length 1
  float timer = 0.0f;
  std::vector<engine::Ref<engine::Collider2D>> inRange;

  void Init(engine::Vector3 dir, float damage, float speed, float timeActive, float size, float tickRate, bool final);
  void Tick();
  void Explode();
  void Single(engine::GameObject& enemy, float mod);
  void Destroy() override;

  void OnHit(SpellHitData& hit) override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  engine::Routine Life();
};
