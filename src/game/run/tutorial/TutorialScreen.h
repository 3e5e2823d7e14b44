#pragma once

class InGameTutorialManager;

// The tutorial guide's screen on its own canvas (a root object of the scene being built),
// above the level-up screen: the text box at the right, clear of the offers' live cards
// (the right-hand card is never the one a fixed offer lets the player take), with its
// touch hint and typing hint, the pointing hand under it, and the black fade of the camera
// intro. A touch on the box goes to InGameTutorialManager::TouchTextBox. Everything starts
// hidden; the talking sound goes on the guide's own object.
namespace TutorialScreen {

inline constexpr float kReferenceWidth = 960.0f;  // the level-up screen's units
inline constexpr float kReferenceHeight = 540.0f;
inline constexpr int kSortingOrder = 35;  // above the level-up screen, below the chests
inline constexpr const char* kHandController = "Run/TutorialHand";
inline constexpr const char* kTalkClip = "Run/UI/Talk";

void Build(InGameTutorialManager& guide);

}  // namespace TutorialScreen
