#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

// A puddle a dying enemy leaves: it fades out over 5 in-game seconds and bites a player
// standing in it at once and then once per in-game second, straight into the player's health
// (no armour).
class Goo final : public engine::Component {
 public:
  static constexpr float kFadeTime = 5.0f;
  static constexpr float kBiteInterval = 1.0f;

  engine::Ref<engine::SpriteRenderer> sr;
  bool inRange = false;
  float damage = 0.0f;
  float timer = 0.0f;  // to the next bite
  float fadeTimer = kFadeTime;

  void Init(float damage);

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  bool gone_ = false;
};
