#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/routine/Routine.h"
#include "game/skills/Spell.h"

// A lightning link: a beam from the summon talent's holder (on the player) to one summoned
// unit that fades out over half an in-game second and hits every enemy that enters it once.
// It goes at once when either anchor is gone.
class Coalesce final : public Spell {
 public:
  static constexpr float kDamage = 20.0f;
  static constexpr float kFadeRate = 2.0f;   // of the fade per in-game second
  static constexpr float kLift = 0.5f;       // the beam runs this far above both anchors

  engine::Ref<engine::LineRenderer> lr;
  engine::Ref<engine::EdgeCollider2D> ec;
  engine::Ref<engine::Transform> pA;  // the contact segment's ends, children of the link
  engine::Ref<engine::Transform> pB;
  engine::Ref<engine::Transform> A;   // the anchors
  engine::Ref<engine::Transform> B;
  float damage = kDamage;

  // Keeps both anchors (not owned) and starts the fade.
  void Init(engine::Transform& anchorA, engine::Transform& anchorB);

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  // Puts the ends, the picture and the contact segment on the anchors; false once one is gone.
  bool Follow();
  engine::Routine Fade();
};
