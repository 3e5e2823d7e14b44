#pragma once
namespace engine {
class Transform;
}
class BossDropScreen;
class EndlessEndscreenManager;
class EndscreenBaseGame;
class IncommingCanvas;
class InGameChestManager;
class RespawnScreen;
class SetBonusScreen;

// The in-run overlays, built on a screen canvas of their own above the HUD (1920 x 1080
// interface units). Each starts hidden.
namespace RunScreens {

inline constexpr float kReferenceWidth = 1920.0f;
inline constexpr float kReferenceHeight = 1080.0f;

// A new overlay canvas as a root object of the scene being built.
engine::Transform& BuildCanvas(const char* name, int sortingOrder);

void BuildBanner(engine::Transform& canvas, IncommingCanvas& banner);
void BuildRespawn(engine::Transform& canvas, RespawnScreen& screen);
void BuildSetBonusCard(engine::Transform& canvas, SetBonusScreen& screen);
// The base-game end screen's view on the controller's object, and its widgets under `canvas`.
void BuildEndScreen(engine::Transform& canvas, EndscreenBaseGame& controller);
// The endless end screen: the same screen with the run's score in place of the hero's name.
void BuildEndlessEndScreen(engine::Transform& canvas, EndlessEndscreenManager& controller);
void BuildChests(engine::Transform& canvas, InGameChestManager& chests);
// The boss reward roll: its reels, card and sounds, on the screen's object and under `canvas`.
void BuildBossDrop(engine::Transform& canvas, BossDropScreen& screen);

}  // namespace RunScreens
