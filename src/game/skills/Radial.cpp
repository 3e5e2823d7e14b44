/*
 * Times the casts of area spells and sorts out which touched bodies may be hit. Update counts the
 * timer down and starts Spawner, which casts once, launches the Ragnarok chain as a routine of its
 * own and then waits for the Doomsayer repeat itself. Contact lists belong to the callers; Enter
 * and Exit only edit the list they are handed.
 */
#include "game/skills/Radial.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/clock/TimeManager.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/talents/BlessedSoul.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/radial/RadialTalent.h"

bool Radial::Bless(engine::GameObject& body, float size) {
  if (!body.CompareTag(kSoulTag)) return false;
  if (auto* soul = body.GetComponent<BlessedSoul>()) soul->Cultist(body, size);
  return true;
}

EnemyStats* Radial::StatsOf(engine::GameObject& body) { return body.GetComponent<EnemyStats>(); }

bool Radial::Hit(engine::GameObject& enemy, float damage, bool knockback, bool makeSound) {
  if (!enemy.CompareTag(kEnemyTag) || !StatsOf(enemy)) return false;
  SpellHitData hit(damage, enemy, skillData, knockback, makeSound);
  return DealDamage(&hit);
}

void Radial::Enter(std::vector<engine::Ref<engine::Collider2D>>& inRange, engine::Collider2D* other, bool souls) {
  if (!other) return;
  const engine::GameObject& go = other->gameObject();
  if (!go.CompareTag(kEnemyTag) && !(souls && go.CompareTag(kSoulTag))) return;
  // A collider that enters twice is listed twice; Exit drops all its entries at once.
  inRange.emplace_back(other);
}

void Radial::Exit(std::vector<engine::Ref<engine::Collider2D>>& inRange, engine::Collider2D* other) {
  // Dead entries go too, so a long-lived list does not grow with the enemies it outlived.
  std::erase_if(inRange, [other](const engine::Ref<engine::Collider2D>& c) { return !c || c.get() == other; });
}

engine::Routine Radial::NextPlayingFrame() {
  constexpr float kPaused = 0.1f;
  if (engine::Time::timeScale() < kPaused) co_await engine::WaitUntil([] { return engine::Time::timeScale() > kPaused; });
  co_await engine::NextFrame();
}

void RadialBase::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer > 0.0f) return;
  // The timer is set, not added to, so overshoot is dropped: at -0.02 with an interval of 1 the
  // next cast is still a full second away, and a long frame starts one cast at most.
  timer = GetAttackSpeed();
  StartCoroutine(Spawner());
}

engine::Routine RadialBase::Spawner() {
  // Spawn or a wait may outlive the caster, so this reference is tested before members are used
  // again.
  engine::Ref<RadialBase> self(this);
  Spawn(false);
  if (!self) co_return;
  // Started without waiting for it: small casts at 0.2 s and 0.4 s do not delay the Doomsayer cast
  // at 0.5 s.
  StartCoroutine(Ragnarok());
  if (!SetBonusRadial::Doomsayer()) co_return;
  co_await TimeManager::WaitForInGameSeconds(kDoomsayerDelay);
  if (self) self->Spawn(false);
}

engine::Routine RadialBase::Ragnarok() {
  engine::Ref<RadialBase> self(this);
  // The draw comes before the delay, so a failed one ends the chain at once. Two small casts in a
  // row have a chance of 0.25 x 0.25 = 0.0625.
  if (!RadialTalent::Ragnarok() || engine::Random::value() > ragnarokChance) co_return;
  co_await TimeManager::WaitForInGameSeconds(kRepeatDelay);
  if (!self) co_return;
  self->Spawn(true);
  self->StartCoroutine(self->Ragnarok());
}
