#pragma once
#include "game/skills/Spell.h"

namespace engine {
class AnimatorController;
class Collider2D;
struct Collision2D;
}  // namespace engine

// The charged hero of the storm talent's power bank: while it exists the player wears its
// look, and every enemy it touches takes (storm flat damage + 20) x the storm factors.
class PowerBank final : public Spell {
 public:
  static constexpr float kDamage = 20.0f;
  static constexpr const char* kEnemyTag = "Enemy";

  const engine::AnimatorController* powerBankAnim = nullptr;  // not owned
  const engine::AnimatorController* old = nullptr;            // the look it replaced

  float Damage() const;

  void OnEnable() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  void HitEnemy(engine::GameObject& enemy);
  bool swapped_ = false;
};
