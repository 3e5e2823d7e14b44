#pragma once

// The research tree scene, "MageTower".
namespace MageTowerScene {

void Register();

}  // namespace MageTowerScene
