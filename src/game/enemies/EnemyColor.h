#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/EnumNames.h"

// The status tint of one enemy's sprite: the first active tint shows, blended from white by
// its strength. A boss keeps its own colours (everything but Reset does nothing).
class EnemyColor {
 public:
  enum class StatusEffects { Burn = 0, Chill = 1, Arcane = 2, Blessed = 3, Weakspot = 4 };
  static constexpr int kEffects = 5;

  std::vector<StatusEffects> colors;
  engine::Ref<engine::SpriteRenderer> sr;
  bool boss = false;
  engine::Color totalColor = engine::Color::white();
  // Weak spot has no tint and is never added.
  std::array<engine::Color, kEffects> colorDict{engine::Color(1, 0.66f, 0.66f, 1), engine::Color(0.65f, 0.75f, 1, 1),
                                                engine::Color(1, 0.6f, 1, 1), engine::Color(1, 1, 0.6f, 1),
                                                engine::Color::white()};
  std::array<float, kEffects> colorStrength{1, 1, 1, 1, 1};

  EnemyColor(engine::SpriteRenderer* sprite, bool isBoss);

  // `atStart` puts the tint in front of every other (the blessing uses it).
  void AddColor(StatusEffects effect, bool atStart);
  // The first occurrence only.
  void RemoveColor(StatusEffects effect);
  void UpdateColor();
  // Sets the effect's strength in [0, 1] and shows the result.
  void UpdateColor(StatusEffects effect, float amount);
  // Empties the tints (bosses too) and shows white.
  void Reset();
  engine::Color GetColor() const { return totalColor; }
  void SetColor(StatusEffects effect);

 private:
  void Show(engine::Color c);
};

EMBER_ENUM_NAMES(EnemyColor::StatusEffects, {EnemyColor::StatusEffects::Burn, "Burn"},
                 {EnemyColor::StatusEffects::Chill, "Chill"}, {EnemyColor::StatusEffects::Arcane, "Arcane"},
                 {EnemyColor::StatusEffects::Blessed, "Blessed"}, {EnemyColor::StatusEffects::Weakspot, "Weakspot"})
