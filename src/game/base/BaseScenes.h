#pragma once

// The base camp's scene "Base": the save orchestrator with the participants that exist (the
// settings page, the tutorial holder), the hero registry, the base screen with its
// connection notice, the settings page, and the base's sounds (interface sounds, ambience
// loops, the music player that lives on across scene loads). The grid, buildings and the
// rest of the camp fill it as they come. Safe to call again.
namespace BaseScenes {

void Register();

}  // namespace BaseScenes
