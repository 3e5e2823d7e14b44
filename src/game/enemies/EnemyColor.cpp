/*
 * Keeps an ordered list of active tints and paints the sprite from the front one, or white when
 * the list is empty.
 */
#include "game/enemies/EnemyColor.h"

#include <algorithm>

EnemyColor::EnemyColor(engine::SpriteRenderer* sprite, bool isBoss) : sr(sprite), boss(isBoss) {
  // Made with the enemy, so a tint in the middle of a fight makes no room.
  colors.reserve(kEffects);
}

void EnemyColor::Show(engine::Color c) {
  totalColor = c;
  if (sr) sr->SetColor(c);
}

void EnemyColor::AddColor(StatusEffects effect, bool atStart) {
  if (boss) return;
  if (atStart) {
    colors.insert(colors.begin(), effect);
  } else {
    // Duplicates are kept, so an effect added twice needs two removals.
    colors.push_back(effect);
  }
  UpdateColor();
}

void EnemyColor::RemoveColor(StatusEffects effect) {
  if (boss) return;
  if (auto it = std::find(colors.begin(), colors.end(), effect); it != colors.end()) colors.erase(it);
  UpdateColor();
}

void EnemyColor::UpdateColor() {
  if (boss) return;
  if (colors.empty()) {
    Show(engine::Color::white());
  } else {
    SetColor(colors.front());
  }
}

void EnemyColor::UpdateColor(StatusEffects effect, float amount) {
  if (boss) return;
  // The strength outlives RemoveColor and Reset; the next tint of this effect starts from it.
  colorStrength[static_cast<size_t>(effect)] = amount;
  UpdateColor();
}

void EnemyColor::Reset() {
  colors.clear();
  UpdateColor();
}

void EnemyColor::SetColor(StatusEffects effect) {
  const engine::Color c = colorDict[static_cast<size_t>(effect)];
  const float s = colorStrength[static_cast<size_t>(effect)];
  // Strength 1 gives the full tint and 0 gives white. Burn at 0.5 has green 0.34 * 0.5 + 0.66 =
  // 0.83.
  Show({(1 - c.r) * (1 - s) + c.r, (1 - c.g) * (1 - s) + c.g, (1 - c.b) * (1 - s) + c.b, c.a});
}
