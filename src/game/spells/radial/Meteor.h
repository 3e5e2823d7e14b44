#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"
#include "game/skills/Radial.h"

class EnemyStats;
class MeteorBase;

// One meteor, placed on its target's spot: the body falls from its start point while a dark
// patch grows on the ground; at impact everything inside the patch's area is hit and set
// burning (three times the crater's stacks), a crater is left, and the meteor goes half a
// second later. The fall takes 2 / speed in-game seconds and holds while the game is paused.
// A final meteor flashes the screen at its impact.
class Meteor final : public Radial {
 public:
  static constexpr float kFall = 2.0f;         // fall units; one per in-game second at speed 1
  static constexpr float kLinger = 0.5f;       // in-game seconds after impact
  static constexpr int kImpactBurns = 3;       // times the crater's stacks
  static constexpr float kFlashFade = 2.0f;    // in-game seconds
  static constexpr float kFinalAnimationSpeed = 0.75f;
  static constexpr float kPatchStartScale = 0.8f;
  static constexpr float kPatchAlpha = 160.0f / 255.0f;

  engine::Color flashBangColor;  // set on the template
  engine::Ref<engine::GameObject> shadow;
  engine::Ref<engine::Animator> explosion;
  engine::Prefab crater;
  engine::Prefab craterFinal;
  engine::Ref<engine::Transform> meteor;  // the falling body (first child)
  engine::Ref<engine::Transform> patch;   // the ground patch (second child)
  engine::Ref<engine::SpriteRenderer> sr;  // the patch's
  engine::Ref<MeteorBase> mBase;
  float damage = 0.0f;
  float duration = 0.0f;
  float speed = 1.0f;
  float size = 1.0f;
  int burnAmount = 0;
  bool final = false;
  int number = 0;
  std::vector<engine::Ref<engine::Collider2D>> inRange;

  void Init(float damage, float size, float duration, int burnAmount, float speed, engine::Vector2 startPos,
            float angle, MeteorBase* mBase, bool final, int number);
  void Explode();
  float GetDamage(EnemyStats* enemy) const;
  void Destroy();

  void OnHit(SpellHitData& hit) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  engine::Routine Fall();
  void FlashBang();
};
