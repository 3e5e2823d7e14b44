#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/run/registry/ISpellDestroy.h"
#include "game/skills/Rebound.h"

namespace engine {
class Collider2D;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine
class SpellShadow;

// One throwing axe: it spins along its up axis for `range` in-game seconds and lands; the
// player picks it up by walking over it (its caster also takes it back after a while). In
// flight and on the ground it hits every enemy that touches it. With the aura it carries a
// second area that hurts the enemies inside it once a second.
class Tomahawk final : public Rebound, public ISpellDestroy {
 public:
  static constexpr float kSpin = 980.0f;       // degrees per in-game second of the image
  static constexpr float kTrailRate = 30.0f;   // particles per second in flight

  using Callback = std::function<void(Tomahawk&)>;

  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<engine::Transform> aoeTrail;
  engine::Ref<engine::Transform> sprite;  // the spinning image
  engine::Ref<engine::SpriteRenderer> sr;
  engine::Ref<engine::SpriteRenderer> shadow;
  std::vector<std::string> groundSprites;  // by variant
  std::vector<std::string> baseSprites;    // by variant
  engine::Ref<SpellShadow> shadowScript;
  engine::Vector2 aoeBaseSize{1.0f, 1.0f};
  float damage = 0.0f;
  float speed = 0.0f;
  float range = 0.0f;  // in-game seconds of flight
  bool aoe = false;
  engine::Ref<engine::GameObject> aoeGO;
  int index = 0;
  int rotationDir = 1;
  bool inGround = false;
  Callback pickUp;
  std::function<void()> onGround;
  float rangeTimer = 0.0f;
  engine::Ref<engine::Transform> player;

  void Init(float damage, float speed, float size, float range, Callback pickUp, bool aoe,
            std::function<void()> onGround, int index);
  void Ground();
  // Hits `target` for damage x mod.
  void DealDamage(float mod, engine::GameObject& target);
  // The rebound scaling, and with the aura its trail.
  void UpdateSize() override;
  // Cleared by a spell-clearing area: back to the hand.
  void Destroy() override;

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  const std::string& Variant(const std::vector<std::string>& sprites) const;
};

// An axe's aura: every enemy inside it takes half the axe's damage once a second.
class TomahawkAoE final : public engine::Component {
 public:
  static constexpr float kMod = 0.5f;
  static constexpr float kTick = 1.0f;  // in-game seconds

  engine::Ref<Tomahawk> tomahawk;
  std::vector<engine::Ref<engine::Collider2D>> enemiesInRange;
  float timer = 0.0f;

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
};
