/*
 * Looks up the player's sibling components in Awake and answers the static queries through `inst`,
 * with a neutral value when the player or the needed part is absent. The damage multiplier is a
 * stored product with two writers: the listener registered in Awake refreshes it when the Damage
 * total changes, SetBaseMods when the base changes. Both must keep to base x total, because
 * DamageMod only reads the result.
 */
#include "game/run/player/PlayerStaticData.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerAnimator.h"
#include "game/run/player/PlayerExperience.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerMovement.h"
#include "game/run/startup/RunReset.h"

void PlayerStaticData::Awake() {
  Published::Awake();
  experience = GetComponent<::PlayerExperience>();
  modManager = GetComponent<::PlayerModManager>();
  health = GetComponent<::PlayerHealth>();
  movement = GetComponent<::PlayerMovement>();
  animator = GetComponent<::PlayerAnimator>();
  // A collider assigned beforehand is kept; the lookup only fills an empty reference.
  if (!col) col = GetComponent<engine::Collider2D>();
  if (modManager) {
    // The listener holds a Ref instead of a bare `this` and tests it on each call, because the mod
    // manager may call after this component is gone.
    engine::Ref<PlayerStaticData> self(this);
    modManager->SetModListener(
        [self](float total) {
          if (self) self->totalDamageMod = self->baseDamageMod * total;
        },
        ::ModManager::ModType::Damage);
  }
}

::PlayerModManager* PlayerStaticData::ModManager() { return inst ? inst->modManager.get() : nullptr; }
::PlayerHealth* PlayerStaticData::PlayerHealth() { return inst ? inst->health.get() : nullptr; }
::PlayerAnimator* PlayerStaticData::Animator() { return inst ? inst->animator.get() : nullptr; }
::PlayerMovement* PlayerStaticData::Movement() { return inst ? inst->movement.get() : nullptr; }
engine::Transform* PlayerStaticData::Player() { return inst ? &inst->transform() : nullptr; }
engine::Transform* PlayerStaticData::Pools() { return inst ? inst->pools.get() : nullptr; }
engine::Transform* PlayerStaticData::TalentGObj() { return inst ? inst->talent.get() : nullptr; }

engine::Vector3 PlayerStaticData::Middle() {
  if (!inst) return {};
  return inst->middle ? inst->middle->position() : inst->transform().position();
}

int PlayerStaticData::SpellLayerMask() { return inst ? inst->spellLayerMask : RunLayers::SpellLayerMask; }
int PlayerStaticData::ChunkLayerMask() { return inst ? inst->chunkLayerMask : RunLayers::ChunkLayerMask; }
int PlayerStaticData::BlessedSoulMask() { return inst ? inst->blessedSoulMask : RunLayers::BlessedSoulMask; }
int PlayerStaticData::Level() { return inst && inst->experience ? inst->experience->level : 0; }
int PlayerStaticData::Kills() { return inst ? inst->kills : 0; }
// Without a player the multipliers are 1, so a caller's product stays unchanged.
float PlayerStaticData::DamageMod() { return inst ? inst->totalDamageMod : 1.0f; }
float PlayerStaticData::BaseXPMod() { return inst ? inst->baseXpMod : 1.0f; }

engine::Vector2 PlayerStaticData::WalkVector() {
  return inst && inst->movement ? inst->movement->WalkVector() : engine::Vector2::zero();
}
float PlayerStaticData::WalkAngle() { return inst && inst->movement ? inst->movement->WalkAngle() : 0.0f; }
bool PlayerStaticData::IsStanding() { return !inst || !inst->movement || inst->movement->IsStanding(); }

void PlayerStaticData::SetBaseMods(float damageMod, float xpMod) {
  if (!inst) return;
  inst->baseDamageMod = damageMod;
  inst->baseXpMod = xpMod;
  // Without a mod manager the total counts as 1. With a base of 1.2 and a total of 1.5 the stored
  // multiplier becomes 1.8.
  const float total = inst->modManager ? inst->modManager->GetMod(::ModManager::ModType::Damage) : 1.0f;
  inst->totalDamageMod = damageMod * total;
}

void PlayerStaticData::GetAKill() {
  if (!inst) return;
  ++inst->kills;
  OnGetKill.Invoke(inst->kills);
}

void PlayerStaticData::UpdateScale(float amount) {
  // Zero is refused because the ring's scale is divided by the amount below.
  if (!inst || amount == 0.0f) return;
  engine::Transform& t = inst->transform();
  t.SetLocalScale(t.localScale() * amount);
  // The ring hangs under the player, so it takes the inverse factor: at amount 1.25 a ring scale
  // of 1 becomes 0.8, and 1.25 x 0.8 is 1 again.
  if (engine::Transform* ring = inst->spawnPoints.get()) ring->SetLocalScale(ring->localScale() / amount);
}

void PlayerStaticData::ToggleCollision(bool active) {
  if (!inst || !inst->col) return;
  inst->col->SetExcludeLayers(active ? 0 : inst->enemyLayerMask);
}

// The event is static and outlives the player object, so without this the listeners of one run
// would carry over into the next.
EMBER_RUN_RESET([] { PlayerStaticData::OnGetKill.Clear(); })
