#pragma once
#include <string_view>

#include "engine/scene/Prefab.h"

struct EnemyProjectileData;

// The code-built templates of what bosses leave on the field, registered by name:
// the falling meteor with its shadow, danger ring and blast, the sound a blast may leave,
// the spear marker with its spear, the small tornado boss's homing tornado, the tornado
// boss's group of seven tornados, the guardian's marching soldier and the arena's moving
// tornado. Their triggers meet only
// the player (and the decoys, which those that test for the player's tag pass over).
// Register is called by BossTemplates::Register.
namespace BossHazards {

inline constexpr std::string_view kMeteor = "MeteorBossMeteor";
inline constexpr std::string_view kMeteorSound = "MeterBossMeteorExplosion";
inline constexpr std::string_view kSpearMarker = "MimiMarker";
inline constexpr std::string_view kSpear = "Mimi Spear";
inline constexpr std::string_view kHomingTornado = "MiniTornadoBossTornado";
inline constexpr std::string_view kTornadoGroup = "TornadoBossTornados";
inline constexpr std::string_view kGuardianMinion = "GuardianBossMinion";
inline constexpr std::string_view kArenaTornado = "ColosseumTornado";

inline constexpr float kMeteorDrop = 9.0f;     // the rock starts this far above its patch
inline constexpr float kSpearLineLength = 24.0f;  // the marker's line, its spear starting at one end
inline constexpr int kGroupTornados = 7;

void Register();

// The Mimi Jr's strike marker: the thrown marker of its kind's look whose strike bursts into
// dust along the area and fades, instead of a bare flash. The data must outlive the prefab.
engine::Prefab StrikeMarker(const EnemyProjectileData& look);

}  // namespace BossHazards
