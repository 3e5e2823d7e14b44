#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class CircleCollider2D;
class SpriteRenderer;
}  // namespace engine
class PlayerModManager;

// An experience orb (pooled). It rests until the player touches it, bounces 2 units away
// from the player over 0.4 s (scaled time), then flies to the player ever faster (in-game
// time) and grants its experience. A pooled orb is not reset: its flight speed and bounce
// timer carry over from its last use.
class Experience final : public engine::Component {
 public:
  static constexpr float kBounceRate = 2.5f;     // bounce timer units per scaled second
  static constexpr float kBounceDistance = 2.0f;
  static constexpr float kFlightFactor = 7.5f;

  // Set by the endless augment "Vacuum": half of the new orbs fly to the player at once.
  // False at every run start.
  static inline bool Vacuum = false;

  float amount = 0.0f;
  std::function<void(Experience&)> onRemove;  // returns the orb to its pool
  bool lockedOnToPlayer = false;
  float speed = 1.0f;
  float bounceBackTimer = 0.0f;
  engine::Vector3 startPos;
  engine::Vector3 dir;
  engine::Ref<engine::CircleCollider2D> col;
  float baseRadius = 0.0f;  // the trigger's authored radius, read at creation
  bool inTutorial = false;
  engine::Ref<engine::SpriteRenderer> tutorialArrow;
  engine::Ref<engine::Transform> player;
  engine::Ref<PlayerModManager> modManager;

  // Prepares a pooled orb worth 2 x `amount`.
  void Init(std::function<void(Experience&)> remove, float amount, bool inTutorial);
  // Touched or called by a magnet: with `instant` an orb out of view is collected at once,
  // otherwise it bounces and then flies.
  void GoToPlayer(bool instant);

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void Collect();
  void Bounce();
  void Fly();
};
