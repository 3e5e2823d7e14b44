/*
 * Sets the flight values itself when it starts, from fixed constants scaled by the player's
 * totals.
 */
#include "game/spells/rebound/BoomeBang.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerStaticData.h"

namespace {
float PlayerTotal(ModManager::ModType kind) {
  const PlayerModManager* mm = PlayerStaticData::ModManager();
  // Without a mod manager the total is 1, which leaves the constant it multiplies unchanged.
  return mm ? mm->GetMod(kind) : 1.0f;
}
}  // namespace

void BoomeBang::Start() {
  Rebound::Start();
  damage = kDamage;
  speed = kSpeed;
  size = PlayerTotal(ModManager::ModType::Size) * kSize;
  UpdateSize();
  // Time, not distance: with a range total of 1, 14.4 / 14 gives about 1.03 seconds.
  range = PlayerTotal(ModManager::ModType::Range) * kReach / speed;
  if (transform().childCount() > 0) child = transform().GetChild(0);
  col = GetComponent<engine::Collider2D>();
  player = PlayerStaticData::Player();
}

engine::Vector3 BoomeBang::Home() const {
  engine::Transform* p = player.get();
  return p ? p->position() : transform().position();
}
