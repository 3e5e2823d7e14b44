/*
 * Keeps a sprite bar in step with the health of a minion, and mirrors changes to the boss display
 * when `bossHealthbar` is set. Both the bar and its parent are optional.
 */
#include "game/enemies/EnemyStatsWithHealthBar.h"

#include "engine/core/GameObject.h"
#include "game/enemies/bosses/BossHealthbar.h"
#include "game/shell/ui/UIExtentions.h"

void EnemyStatsWithHealthBar::Awake() {
  EnemyStats::Awake();
  if (engine::SpriteRenderer* bar = healthBar.get()) {
    // Taken before UpdateHealth first shrinks the bar; later widths are shares of this value.
    healthBarX = bar->size().x;
    healthBarParent = bar->transform().parent();
  }
}

void EnemyStatsWithHealthBar::Start() {
  if (bossHealthbar) BossHealthbar::ActivateMinion(*this);
}

void EnemyStatsWithHealthBar::Update() {
  EnemyStats::Update();
  engine::Transform* parent = healthBarParent.get();
  // Turning the enemy makes its x scale negative; negating the parent's local x makes the product
  // positive again.
  if (parent && parent->lossyScale().x < 0.0f) {
    const engine::Vector3 s = parent->localScale();
    parent->SetLocalScale({-s.x, s.y, 0.0f});
  }
}

void EnemyStatsWithHealthBar::UpdateHealth() {
  if (engine::SpriteRenderer* bar = healthBar.get()) {
    // With 30 of 120 health and a full width of 2, the bar is 0.5 wide.
    bar->SetSize({health / GetMaxHealth() * healthBarX, bar->size().y});
  }
  if (bossHealthbar) BossHealthbar::UpdateMinionHealthBar(*this);
}

void EnemyStatsWithHealthBar::Die() {
  // A killing hit skips the usual redraw, so it happens here.
  UpdateHealth();
  EnemyStats::Die();
}

void EnemyStatsWithHealthBar::SetMaxHealthMod(float healthMod) {
  maxHealthMod = healthMod;
  health = GetMaxHealth();
}

std::string EnemyStatsWithHealthBar::HealthString() {
  return UIExtentions::TEMPToResourceText(health) + "/" + UIExtentions::TEMPToResourceText(GetMaxHealth());
}
