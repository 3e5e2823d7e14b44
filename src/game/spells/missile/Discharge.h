#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/spells/missile/StraightMissile.h"

// A storm bolt of the Discharge: at each hit it turns to the closest enemy it has not hit
// yet (a random way when none is left) and is used up at its last bounce; every hit before
// that may split off a smaller bolt through its caster's split step.
class Discharge final : public StraightMissile<Discharge> {
 public:
  using FinalFunction = std::function<void(engine::Vector2)>;

  int bounces = 0;
  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<engine::ParticleSystem> finalPs;
  engine::Ref<engine::GameObject> shadow;  // stays below the bolt, whichever way it turns
  engine::Vector3 shadowOffset;
  engine::Ref<engine::Animator> ar;
  std::string finalAnimation;  // animator controller of the final form
  std::vector<engine::Ref<engine::GameObject>> enemiesHit;  // since its launch
  FinalFunction finalFunction;  // empty on a split bolt

  void Init(float damage, float speed, float size, int bounces, FinalFunction finalFunction, OnRemove onRemove,
            bool final);
  void OnHit(SpellHitData& hit) override;

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
