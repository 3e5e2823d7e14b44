#pragma once
#include <string_view>

// The arena scene "Colosseum", built in code: a sand floor within 26 units of the middle,
// walls beyond it that hold everyone in (and cover any spawn point outside the floor), stands
// with spectators on all four sides, the arena's own end screen and white fade, the spawner
// and the manager, which set the arena up as they are created.
namespace ColosseumScene {

inline constexpr float kHalfSide = 26.0f;
inline constexpr std::string_view kSpectator = "ColosseumSpectator";
inline constexpr std::string_view kBiome = "WorldData/Biomes/Arena";

// The spectator's template; called by RunScenes::Register.
void Register();
// Fills the scene being built.
void Build();

}  // namespace ColosseumScene
