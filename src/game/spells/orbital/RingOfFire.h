#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/skills/Orbital.h"

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine
class RingOfFireBase;

// One fireball of the Ring of Fire: an enemy that touches it sets off a blast that hurts and
// burns everything within twice the spell's size. Each blast shrinks the fireball; with its
// charge spent it goes dark for 3 in-game seconds and comes back with a fresh one, circling
// all the while.
class RingOfFire final : public Orbital {
 public:
  static constexpr float kRecharge = 3.0f;        // in-game seconds
  static constexpr float kBlastReach = 2.0f;      // x the spell's size
  static constexpr float kScalePerCharge = 0.1f;  // the picture: charge x 0.1 + 0.5
  static constexpr float kScaleBase = 0.5f;

  engine::Ref<engine::Animator> ar;  // set on the template, with the picture
  std::string finalAnimation;        // controller of the final look
  engine::Ref<engine::GameObject> trail, finalTrail, shadow;
  engine::Ref<engine::AudioSource> audioSoruce;  // on the template; no step of the spell plays it
  engine::Ref<RingOfFireBase> rBase;
  int durability = 0;  // blasts left in this charge
  bool final = false;
  engine::Ref<engine::SpriteRenderer> sr;  // the first picture among its children

  void Create() override;
  void Init(RingOfFireBase& caster, int charge, bool finalLook);
  void SetFinal();
  void Explode();
  // The size only sets the blast's reach: the picture follows the charge left.
  void UpdateSize(float size) override;
  void UpdateParticles(float) override {}
  void OnHitAfter(SpellHitData& hit) override;

  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  engine::Routine RenewDurability();
  void ShowLit(bool on);
};
