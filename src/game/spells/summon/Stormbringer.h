#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/skills/Summon.h"

class Mod;

// A stormbringer of Matilda's kit: holds a lightning beam between itself and the hero for its
// lifetime and hits every enemy touching the beam at a fixed interval. With conductivity,
// enemies touching a beam take 1.5 times the damage from everything. Enemies neither chase
// nor hurt it. Times are in-game seconds.
class Stormbringer final : public Summon {
 public:
  using DeathCallback = std::function<void(Stormbringer&)>;

  static constexpr float kLift = 0.5f;  // the beam runs this far above both ends
  static constexpr float kConductivity = 1.5f;
  static constexpr const char* kConductivityName = "Conductivity";

  engine::Ref<engine::SpriteRenderer> durationBar;
  engine::Ref<engine::LineRenderer> lr;
  engine::Ref<engine::EdgeCollider2D> ec;
  engine::Ref<engine::Transform> playerPosition;  // the beam's far end, kept on the hero
  engine::Ref<engine::Transform> player;
  float damage = 0.0f;
  float duration = 0.0f;
  float attackSpeed = 1.0f;  // seconds between beam hits
  std::vector<engine::Ref<engine::Collider2D>> enemiesInRange;  // in order of entry
  float timer = 0.0f;        // age
  float attackTimer = 0.0f;  // to the next beam hit
  DeathCallback onDead;
  bool conductivity = false;

  // The damage-taken modifier every beam with conductivity shares, made once per run: a
  // manager holds it at most once, so two beams on one enemy count once.
  static const std::shared_ptr<Mod>& ConductivityMod();
  static void ResetStatics();

  void Init(float damage, float attackSpeed, float duration, DeathCallback onDead, bool conductivity, engine::Color color);

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
  // A beam that is gone touches nothing: its enemies lose the factor.
  void OnDisable() override;

 private:
  void Follow();
  void Beam();
  void Conduct(engine::Collider2D& enemy, bool on);
  void Die();

  static inline std::shared_ptr<Mod> mod_;
};
