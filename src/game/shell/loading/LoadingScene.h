#pragma once

// The loading scene "Loading", the game's first scene: the debug overlay (kept from here on)
// and the loading screen, which starts the services and loads "Base" beside itself. Safe to
// call again.
namespace LoadingScene {

void Register();

}  // namespace LoadingScene
