#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyStats.h"

// An enemy with a health bar of its own above it (boss minions). The bar is a sprite whose
// width shows the health left; it never shows mirrored when the enemy turns.
class EnemyStatsWithHealthBar : public EnemyStats {
 public:
  engine::Ref<engine::SpriteRenderer> healthBar;
  bool bossHealthbar = false;  // also shown on the boss display of the run screen
  float healthBarX = 0.0f;     // the bar's full width, taken at creation
  engine::Ref<engine::Transform> healthBarParent;

  void UpdateHealth() override;
  void Die() override;
  // Sets the health factor directly and fills the health up to it.
  void SetMaxHealthMod(float healthMod);
  using EnemyStats::SetMaxHealthMod;
  // "current/maximum", each as resource numbers are written.
  std::string HealthString();

  void Awake() override;
  void Start() override;
  void Update() override;
};
