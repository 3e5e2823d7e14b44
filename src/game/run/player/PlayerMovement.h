#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class AudioSource;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine
class PlayerAnimator;
class PlayerModManager;

// Walks the player by the keyboard axes or by dragging a finger: only the direction of the
// drag from where the finger went down counts, not its length. The speed is moveSpeed x
// the MoveSpeed total (kept within [0.01, 3]), set as the body's velocity each physics step.
class PlayerMovement final : public engine::Component {
 public:
  float moveSpeed = 5.0f;  // world units per in-game second (authored)
  engine::Vector2 moveDirecection;
  engine::Vector2 lastMoveDirection;
  engine::Vector2 touchPos;  // screen pixels
  bool hasTouchPos = false;
  // Keeps walking the last direction while there is no input.
  bool cantStop = false;
  // When set, replaces the player's input (keyboard and touch): the autoplay's steering.
  std::function<engine::Vector2()> steering;

  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::SpriteRenderer> sr;
  engine::Ref<PlayerAnimator> ar;
  engine::Ref<PlayerModManager> modManager;
  engine::Ref<engine::AudioSource> stepSource;

  float GetMovespeed() const;
  // atan2 of the last walking direction in degrees minus 90, so 0 is up.
  float WalkAngle() const;
  engine::Vector2 WalkVector() const { return lastMoveDirection; }
  bool IsStanding() const;
  // This frame's input (keys, stick, touch drag or the autoplay's steering) gives the hero a
  // direction. False while it only walks on by itself (cantStop) or stands.
  bool InputMovesHero() const { return inputMoves_; }
  void PlayStepSound();

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  engine::Vector2 ReadInput();
  bool inputMoves_ = false;
};
