#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"

namespace engine {
class Collider2D;
}

// The tornado boss's group of tornados: from its first frame it travels a square of about 17
// units a side, 8 in-game seconds straight and 1 slowing to a stop on each side, first down,
// then left, up and right, moving its transform directly. Its tornados are its children.
class TornadoBossTornados final : public engine::Component {
 public:
  static constexpr float kStraight = 8.0f;  // in-game seconds per side before slowing

  std::array<engine::Vector3, 4> directions{engine::Vector3{0, -1, 0}, engine::Vector3{-1, 0, 0},
                                            engine::Vector3{0, 1, 0}, engine::Vector3{1, 0, 0}};
  int index = 0;
  float speed = 2.0f;

  void Start() override;

 private:
  engine::Routine Travel();
};

// One tornado of the group: it wobbles on an ellipse of its own around its place and hurts
// the player for 10 x the run-wide damage factor at once and then every in-game second
// while it is inside. Its trigger meets only the player, so it takes any collider inside as
// the player's.
class TornadoBossTornadoSingle final : public engine::Component {
 public:
  static constexpr float kDamage = 10.0f;  // times the run-wide damage factor
  static constexpr float kHitEvery = 1.0f;

  engine::Vector3 startPos;
  float yAmplitude = 1.0f;
  float xAmplitude = 1.0f;
  float xSpeed = 1.0f;
  float ySpeed = 1.0f;
  int dir = 1;
  engine::Ref<engine::Animator> ar;
  engine::Ref<engine::Animator> dangerAr;
  bool inRange = false;
  float timer = 0.0f;
  engine::Ref<engine::SpriteRenderer> sr;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
};
