#pragma once
#include <string_view>

// The run's physics layers, tags and collision matrix, in one place so every part of the run
// agrees on them. `Define` names the layers and fills the matrix; it is start-up
// configuration (it survives engine resets) and safe to call again.
namespace RunLayers {

// Layer indices (GameObject::layer). 0 stays "Default".
inline constexpr int Player = 8;
inline constexpr int Enemy = 9;
inline constexpr int EnemyProjectile = 10;
inline constexpr int Experience = 11;
inline constexpr int PickUp = 12;
inline constexpr int Spell = 13;
inline constexpr int Chunk = 14;
inline constexpr int WorldDetail = 15;
inline constexpr int BlessedSoul = 16;
inline constexpr int SpawnPoint = 17;
inline constexpr int SpellDestroyer = 18;
inline constexpr int Friendly = 19;  // decoy summons that enemies may target
inline constexpr int OnScreenArea = 20;  // the registry's area of enemies in range
inline constexpr int EnemyBounds = 21;   // the area an enemy is removed for leaving
inline constexpr int ChunkTrigger = 22;  // the ground window's edges, which the player crosses
inline constexpr int BossBorder = 23;    // the walls around a boss, which hold the player in
inline constexpr int BossBlast = 24;     // the final boss's blast, which clears enemies and details
inline constexpr int EnemyRange = 25;    // ranged enemies' triggers that notice the player
inline constexpr int SpellCatch = 26;    // triggers of thrown spells that come back to the player

// Tags used by name.
inline constexpr std::string_view PlayerTag = "Player";
inline constexpr std::string_view EnemyTag = "Enemy";
inline constexpr std::string_view EnemyProjectileTag = "EnemyProjectile";
inline constexpr std::string_view WorldDetailTag = "WorldDetail";
inline constexpr std::string_view MainCameraTag = "MainCamera";

constexpr int Bit(int layer) { return 1 << layer; }

// What spells and the player's knockback search for enemies.
inline constexpr int SpellLayerMask = Bit(Enemy);
inline constexpr int ChunkLayerMask = Bit(Chunk);
inline constexpr int EnemyLayerMask = Bit(Enemy);
// What radial spells search their areas with: enemies and the blessed souls they may touch.
inline constexpr int BlessedSoulMask = Bit(Enemy) | Bit(BlessedSoul);
// What the player's collider ignores while it is protected after a respawn.
inline constexpr int RespawnLayer = Bit(Enemy) | Bit(EnemyProjectile);
// What an enemy's own body reports contacts with: its strikes and contact damage only care
// about the player and the decoys it may target, not the crowd it pushes through.
inline constexpr int EnemyCallbackMask = Bit(Player) | Bit(Friendly);
// Everything that hurts the player: what the autoplay steers around.
inline constexpr int DangerMask = Bit(Enemy) | Bit(EnemyProjectile);

// Names the layers and sets which of them collide.
void Define();
// True when the two run layers touch under the matrix that `Define` sets.
bool Collide(int layerA, int layerB);

}  // namespace RunLayers
