#pragma once
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "game/run/registry/ISpellDestroy.h"
#include "game/skills/Radial.h"

// One boulder: it flies straight along `dir` for 10 in-game seconds, hitting each enemy it
// touches at once and stunning those that live on. The spell destroyer cannot remove it in
// its first second, which it spends above the screen.
class Trebuchet final : public Radial, public ISpellDestroy {
 public:
  static constexpr float kProtection = 1.0f;  // in-game seconds
  static constexpr float kLife = 10.0f;
  static constexpr float kSmallRadius = 0.55f;
  static constexpr float kSmallOffsetY = 0.4f;

  engine::Ref<engine::Animator> ar;
  std::string finalAnimation, smallAnimation;  // animator controllers
  engine::Ref<engine::CircleCollider2D> col;
  float damage = 0.0f;
  float speed = 0.0f;
  float stunDuration = 0.0f;
  float size = 1.0f;
  engine::Vector3 dir;
  bool spawnProtection = false;

  void Init(engine::Vector2 dir, float damage, float speed, float size, float stunDuration, bool final, bool small);
  void Destroy() override;

  void OnHitAfter(SpellHitData& hit) override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  engine::Routine Life();
};

// Draws the boulder on the ground layer while anything overlaps its own trigger area, and
// among the units again once nothing does.
class TrebuchetSorter final : public engine::Component {
 public:
  static constexpr const char* kGround = "på mark";
  static constexpr const char* kUnits = "units";

  engine::Ref<engine::SpriteRenderer> sr;
  std::set<engine::Ref<engine::Collider2D>> collisions;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
};
