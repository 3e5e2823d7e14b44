#pragma once

namespace Base {

class MageTowerManager;

// The research tree as the player sees it: a starry sky with far spires behind a scrolling
// tree of five rows, each a top line of its first node's three levels and a lower line of the
// second node's levels ending in the third node; the points and the buttons on top, the
// detail sheet on the right and the reset sheet in the middle.
namespace MageTowerLayout {

// Builds the whole scene's interface; the manager starts on the next frame.
MageTowerManager& Build();

}  // namespace MageTowerLayout

}  // namespace Base
