#pragma once

// The run's scenes and templates. Register defines the run's physics layers, registers the
// prefabs "Player", "Experience", "Magnet", "WallChicken" and the scene builders "Game"
// (camera, clock, time scale, level data, registry, player, HUD, start-up), "BaseGame"
// (ground, spawning, bosses, end screen of a normal level), "GameTutorial" (the tutorial's
// guide), "Endless" and "Colosseum". Safe to call again.
namespace RunScenes {

inline constexpr float kCameraSize = 7.0f;  // world units above and below the player

void Register();

}  // namespace RunScenes
