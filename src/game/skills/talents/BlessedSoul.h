#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

namespace engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

// A blessed soul left by a blessed enemy: the player collects it by touch, which tells the
// holy talent's soul-touch list. Alone it lasts 10 in-game seconds, fading over the last 2;
// the fade halts while the run is paused. It acts once, however many of the player's
// colliders enter it before it is gone.
class BlessedSoul final : public engine::Component {
 public:
  static constexpr float kLifetime = 8.0f;  // in-game seconds before the fade
  static constexpr float kFadeSpeed = 0.5f;
  static constexpr const char* kPlayerTag = "Player";

  // (the soul's position) when the player touches a soul; the holy talent owns the list.
  static inline engine::Event<engine::Vector3> OnTriggerSoul;

  engine::Ref<engine::SpriteRenderer> sr;
  bool touched = false;

  // A radial area touched this soul: the cultist set bonus may explode it, its size scaling
  // the blast. `enemy` is whatever the area reports; the soul passes itself.
  void Cultist(engine::GameObject& enemy, float size);

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  engine::Routine Fade();
};
