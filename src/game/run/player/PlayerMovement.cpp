/*
 * Turns input into the player's velocity and animation. Update reads the input each frame and
 * stores a direction of length 1 or 0; FixedUpdate applies it to the body with the current speed
 * and picks the state to play. The last non-zero direction is kept apart, so facing survives
 * standing still.
 */
#include "game/run/player/PlayerMovement.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerAnimator.h"
#include "game/run/tutorial/InGameTutorialManager.h"

namespace {
constexpr float kZero = 1e-5f;

engine::Vector2 Normalised(engine::Vector2 d) {
  const float length = d.magnitude();
  // Very short input counts as none, which also avoids dividing by zero. Otherwise the length is
  // dropped: a drag of (3, 4) gives (0.6, 0.8), so a longer drag is no faster.
  return length < kZero ? engine::Vector2::zero() : d / length;
}
}  // namespace

void PlayerMovement::Awake() {
  if (!rb) rb = GetComponent<engine::Rigidbody2D>();
  if (!sr) sr = GetComponent<engine::SpriteRenderer>();
  if (!ar) ar = GetComponent<PlayerAnimator>();
  if (!modManager) modManager = GetComponent<PlayerModManager>();
  DefineMessage("PlayStepSound", [this] { PlayStepSound(); });
}

float PlayerMovement::GetMovespeed() const {
  const float total = modManager ? modManager->GetMod(ModManager::ModType::MoveSpeed) : 1.0f;
  // The modifier total is held within 0.01 to 3, so a total of 4 moves the player at three times
  // moveSpeed.
  return moveSpeed * engine::Mathf::Clamp(total, 0.01f, 3.0f);
}

float PlayerMovement::WalkAngle() const {
  // Subtracting 90 makes up the zero angle: up gives 0 and right gives -90.
  return std::atan2(lastMoveDirection.y, lastMoveDirection.x) * engine::Mathf::Rad2Deg - 90.0f;
}

bool PlayerMovement::IsStanding() const { return moveDirecection.magnitude() < kZero; }

void PlayerMovement::PlayStepSound() {
  if (stepSource) stepSource->Play();
}

engine::Vector2 PlayerMovement::ReadInput() {
  // When set, it replaces axes and touch altogether, and the touch origin is left as it was.
  if (steering) return steering();
  engine::Vector2 d{engine::Input::GetAxisRaw("Horizontal"), engine::Input::GetAxisRaw("Vertical")};
  if (engine::Input::touchCount() > 0) {
    const engine::Vector2 touch = engine::Input::GetTouch(0).position;
    if (!hasTouchPos) {
      InGameTutorialManager::StartMove();
      // The first contact becomes the origin that later positions are measured from, so the first
      // frame of a touch gives no movement. Lifting the finger clears it.
      touchPos = touch;
      hasTouchPos = true;
    }
    d = touch - touchPos;
  } else {
    hasTouchPos = false;
  }
  return d;
}

void PlayerMovement::Update() {
  const engine::Vector2 d = Normalised(ReadInput());
  // Set before the early return, so it reports the real input even while cantStop keeps the old
  // direction going.
  inputMoves_ = d != engine::Vector2::zero();
  if (cantStop && d == engine::Vector2::zero()) return;
  moveDirecection = d;
  if (d != engine::Vector2::zero()) lastMoveDirection = d;
}

void PlayerMovement::FixedUpdate() {
  const engine::Vector2 velocity = moveDirecection * (GetMovespeed() * TimeManager::IN_GAME_TIME_SCALE());
  if (rb) rb->SetVelocity(velocity);
  if (!ar) return;
  // Tests the final velocity, not the input, so an in-game time scale of 0 shows "Idle" even with
  // a direction held.
  if (velocity.magnitude() < kZero) {
    ar->Play("Idle");
  } else {
    ar->Play("Run");
    // Purely vertical movement leaves the sprite facing the way it last did.
    if (velocity.x != 0.0f && sr) sr->SetFlipX(velocity.x < 0.0f);
  }
}
