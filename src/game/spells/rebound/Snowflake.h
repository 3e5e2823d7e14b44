#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/run/registry/ISpellDestroy.h"
#include "game/skills/Rebound.h"

namespace engine {
class Collider2D;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

// One snowflake: out along its up axis at three times its speed for `range` in-game seconds,
// then back to the player from its base speed, faster by a fifth of it every second, until
// the player touches it. Every enemy it touches is hit and chilled; a final snowflake hits
// nothing itself and carries a frost aura instead.
class Snowflake final : public Rebound, public ISpellDestroy {
 public:
  static constexpr float kSpin = 200.0f;         // degrees per in-game second of the image
  static constexpr float kOutSpeed = 3.0f;       // speed factor of the out-flight
  static constexpr float kAcceleration = 0.2f;   // speed factor gained per second coming back
  static constexpr int kVariants = 4;            // images per form; the final form's follow
  static constexpr float kFinalDepthDrop = -0.15f;

  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<engine::ParticleSystem> finalPs;
  engine::Ref<engine::GameObject> finalGO;  // the aura, asleep on the template
  engine::Ref<engine::SpriteRenderer> depthSr;
  engine::Ref<engine::SpriteRenderer> baseSr;
  engine::Ref<engine::SpriteRenderer> shadowSr;
  std::vector<std::string> baseSprite;   // 0-3 the normal form, 4-7 the final
  std::vector<std::string> depthSprite;
  float damage = 0.0f;
  float speed = 0.0f;
  float range = 0.0f;  // in-game seconds of out-flight
  int chillAmount = 0;
  engine::Ref<engine::Transform> child;
  engine::Ref<engine::Transform> player;
  float rangeTimer = 0.0f;
  float speedMod = kOutSpeed;
  bool final = false;

  void Init(float damage, float speed, float range, float size, int chillAmount, bool final);
  // Hits `enemy` for damage x mod; true when it lives on, false when it died or none was given.
  bool DealDamage(engine::GameObject* enemy, bool canKnockback, float mod);
  void Destroy() override;

  void OnHitAfter(SpellHitData& hit) override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerStay2D(engine::Collider2D* other) override;

 private:
  engine::ParticleSystem* ActiveTrail() const;
  bool gone_ = false;
};

// A final snowflake's frost aura: it keeps its rotation at zero while the snowflake spins,
// hits every enemy that enters it for half the snowflake's damage and then, once a second,
// every one of them that lived on and is still inside. Its hits are the snowflake's.
class SnowflakeFinal final : public engine::Component {
 public:
  static constexpr float kMod = 0.5f;
  static constexpr float kTick = 1.0f;  // in-game seconds

  std::vector<engine::Ref<engine::Collider2D>> enemiesInRange;
  engine::Ref<Snowflake> snowflake;
  float timer = 0.0f;

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
};
