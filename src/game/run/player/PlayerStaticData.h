#pragma once
#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/run/layers/RunLayers.h"

namespace engine {
class Collider2D;
}
class PlayerExperience;
class PlayerModManager;
class PlayerHealth;
class PlayerMovement;
class PlayerAnimator;

// The player's parts and running values, published through statics for the rest of the
// run. Every getter answers "none" (null, 0, the zero vector) while no player exists.
class PlayerStaticData final : public Published<PlayerStaticData> {
 public:
  // Called with the new kill total after every kill that counts; emptied at every run start.
  static inline engine::Event<int> OnGetKill;

  int spellLayerMask = RunLayers::SpellLayerMask;
  int chunkLayerMask = RunLayers::ChunkLayerMask;
  int enemyLayerMask = RunLayers::EnemyLayerMask;
  int blessedSoulMask = RunLayers::BlessedSoulMask;
  // Scene data: the middle point, the parent of spell objects, the object that carries
  // talent components, the holder of the enemy spawn points, the player's collider.
  engine::Ref<engine::Transform> middle;
  engine::Ref<engine::Transform> pools;
  engine::Ref<engine::Transform> talent;
  engine::Ref<engine::Transform> spawnPoints;
  engine::Ref<engine::Collider2D> col;
  // Components of the same object, taken at creation.
  engine::Ref<::PlayerExperience> experience;
  engine::Ref<::PlayerModManager> modManager;
  engine::Ref<::PlayerHealth> health;
  engine::Ref<::PlayerMovement> movement;
  engine::Ref<::PlayerAnimator> animator;
  float baseDamageMod = 1.0f;   // the damage multiplier the run starts with
  float totalDamageMod = 1.0f;  // baseDamageMod x the Damage total
  float baseXpMod = 1.0f;       // the base camp's experience multiplier
  int kills = 0;

  static ::PlayerModManager* ModManager();
  static ::PlayerHealth* PlayerHealth();
  static ::PlayerAnimator* Animator();
  static ::PlayerMovement* Movement();
  static engine::Transform* Player();
  static engine::Transform* Pools();
  static engine::Transform* TalentGObj();
  // The middle point's position (the player's position without one).
  static engine::Vector3 Middle();
  static int SpellLayerMask();
  static int ChunkLayerMask();
  static int BlessedSoulMask();
  static int Level();
  static int Kills();
  static float DamageMod();
  static float BaseXPMod();
  static engine::Vector2 WalkVector();
  static float WalkAngle();
  static bool IsStanding();

  // Sets the base multipliers and refreshes the damage multiplier.
  static void SetBaseMods(float damageMod, float xpMod);
  // Counts a kill and tells OnGetKill.
  static void GetAKill();
  // Grows the player by `amount` while the spawn ring keeps its world size.
  static void UpdateScale(float amount);
  // false: the player's collider passes through enemies; true: it touches everything again.
  static void ToggleCollision(bool active);

  void Awake() override;
};
