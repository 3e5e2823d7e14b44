#pragma once
#include <string_view>

namespace engine {
class GameObject;
}
class BossStats;
class BossStatsData;
class EnemyStatsData;
class EnemyStatsWithHealthBar;

// The boss parts of the run's templates: the prefabs "BossBorde" (four walls on the border
// layer, each with its sprite and corner piece, laid out at side 160) and
// "FinalBossExplosion" (a growing trigger on the blast layer), and what a boss kind's object
// gets beyond an enemy's: its health component, the small health bar above it and the
// controller of its own look. Register is called by RunScenes::Register.
namespace BossTemplates {
inline constexpr std::string_view kBorder = "BossBorde";
inline constexpr std::string_view kExplosion = "FinalBossExplosion";
inline constexpr std::string_view kWallSprite = "Run/BossWall";
inline constexpr std::string_view kBarSprite = "Run/HealthBar";
inline constexpr std::string_view kBarBackSprite = "Run/HealthBarBack";

void Register();
// Adds the boss's health component (last, as the enemy template wants it) and its bar.
BossStats& AddBoss(engine::GameObject& go, const BossStatsData& data);
// Adds the health component of a minion with its own bar, the same bar a boss wears.
EnemyStatsWithHealthBar& AddMinion(engine::GameObject& go, const EnemyStatsData& data);
}  // namespace BossTemplates
