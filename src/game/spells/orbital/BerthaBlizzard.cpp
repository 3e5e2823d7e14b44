/*
 * Deals periodic damage to the enemies inside a trigger area whose size depends on level and on
 * whether the player stands still. The trigger callbacks keep enemiesInRange up to date, and Tick
 * walks that list whenever the timer runs out. From level 3, reaching kPowerAt starts PowerMode,
 * which switches the tick interval and freezes the size until it ends.
 */
#include "game/spells/orbital/BerthaBlizzard.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/interfaces/IEnemyHealth.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellHitData.h"

EMBER_REGISTER_COMPONENT(BerthaBlizzard, "BerthaBlizzard")

void BerthaBlizzard::Update() {
  if (level >= 2 && !powerMode) {
    // Size follows engine time, while the damage timer below follows in-game time.
    const float rate = PlayerStaticData::IsStanding() ? kGrowth : kShrink;
    size = std::clamp(size + engine::Time::deltaTime() * rate, kMinSize, kMaxSize);
  }
  // The powerMode test keeps a second routine from starting while the size is still at or above
  // the threshold.
  if (level >= 3 && !powerMode && size >= kPowerAt) StartCoroutine(PowerMode());
  transform().SetLocalScale({size, size, size});
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer > 0.0f) return;
  timer = powerMode ? kPowerTick : kTick;
  Tick();
}

void BerthaBlizzard::Tick() {
  if (effect.valid()) StartCoroutine(Effect());
  ExtentionMethods::LoopThrough(enemiesInRange, [this](engine::Collider2D& col) {
    auto* health = col.GetComponent<IEnemyHealth>();
    if (!health) return;
    SpellHitData hit(damage, col.gameObject(), blizzardData, false, true);
    // Chill is applied only when TakeDamage returns false, and after the damage, so it has no part
    // in this hit.
    if (!health->TakeDamage(hit)) ExtentionMethods::ApplyChill(hit.stats.get(), kChill);
  });
}

engine::Routine BerthaBlizzard::Effect() {
  engine::Ref<engine::GameObject> burst(&engine::Instantiate(effect, transform().position(), 0.0f));
  burst->transform().SetLocalScale({size, size, size});
  co_await engine::WaitForSeconds(kEffectTime);
  // The burst may have been destroyed during the wait, so the Ref is tested first.
  if (burst) engine::Destroy(*burst);
}

engine::Routine BerthaBlizzard::PowerMode() {
  powerMode = true;
  co_await engine::WaitForSeconds(kPowerTime);
  powerMode = false;
  // Growth starts over from kStartSize; leaving the size at the threshold would set power mode off
  // again in the next Update.
  size = kStartSize;
  transform().SetLocalScale({size, size, size});
}

void BerthaBlizzard::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other && other->CompareTag(RunLayers::EnemyTag)) enemiesInRange.emplace_back(other);
}

void BerthaBlizzard::OnTriggerExit2D(engine::Collider2D* other) {
  if (!other || !other->CompareTag(RunLayers::EnemyTag)) return;
  // One entry is removed per exit, matching the one added per enter, and an exit without an entry
  // is ignored.
  auto it = std::find(enemiesInRange.begin(), enemiesInRange.end(), engine::Ref<engine::Collider2D>(other));
  if (it != enemiesInRange.end()) enemiesInRange.erase(it);
}
