/*
 * Runs one beam unit from Init to its death. Each frame the line and the edge collider are
 * stretched to the hero again, the unit ages, and when the attack timer runs out the beam hits the
 * enemies that the trigger callbacks have listed. The same callbacks put the shared conductivity
 * modifier on enemies and take it off, and OnDisable does so for those still listed. At the end of
 * its time the death hook decides whether the unit is revived or reported to its caster and
 * destroyed.
 */
#include "game/spells/summon/Stormbringer.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "game/enemies/EnemyModManager.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/mods/Mod.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/skills/talents/StormTalent.h"
#include "game/spells/summon/SummonUnits.h"

EMBER_REGISTER_COMPONENT(Stormbringer, "Stormbringer")
EMBER_RUN_RESET(Stormbringer::ResetStatics)

const std::shared_ptr<Mod>& Stormbringer::ConductivityMod() {
  // Once per run: managers of earlier runs are gone, and the list of them would only grow.
  if (!mod_) mod_ = Mod::Make(kConductivity, kConductivityName, Mod::ModType::HeroTalent);
  return mod_;
}

// Drops only this class's hold on the modifier; the next ConductivityMod call makes a new one.
void Stormbringer::ResetStatics() { mod_.reset(); }

void Stormbringer::Init(float dmg, float interval, float lifetime, DeathCallback dead, bool conducts,
                        engine::Color color) {
  StormTalent::CreateStrike(true, transform().position(), false);
  player = PlayerStaticData::Player();
  damage = dmg;
  attackSpeed = interval;
  duration = lifetime;
  onDead = std::move(dead);
  conductivity = conducts;
  if (sr) sr->SetColor(color);
  // Gives the beam its ends at once instead of leaving them unset until the first Update.
  Follow();
}

void Stormbringer::Follow() {
  // With no hero the beam stays where it was last drawn.
  if (!player) return;
  if (playerPosition) playerPosition->SetPosition(player->position());
  const engine::Vector3 lift{0.0f, kLift, 0.0f};
  if (lr) lr->SetPositions({transform().position() + lift, player->position() + lift});
  if (ec && playerPosition) {
    // The line above takes world positions, but these points are relative to the unit, so the near
    // end is just the lift. The far end is read from playerPosition after it was moved to the
    // hero; read earlier, it would lag a frame behind.
    const engine::Vector2 points[] = {{0.0f, kLift}, engine::Vector2(playerPosition->localPosition()) + engine::Vector2{0.0f, kLift}};
    ec->SetPoints(points);
  }
}

void Stormbringer::Update() {
  Follow();
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  timer += dt;
  attackTimer -= dt;
  // The bar shows the share of time left: 4 s into a 10 s life gives 0.6. A duration of zero shows
  // an empty bar instead of dividing by it.
  UnitBar::Show(durationBar.get(), duration > 0.0f ? (duration - timer) / duration : 0.0f);
  // The timer starts at zero, so the first hit falls in the first Update. It is then set to a full
  // interval, so a long frame still gives one hit.
  if (attackTimer <= 0.0f) {
    attackTimer = GetAttackSpeed(attackSpeed);
    OnAtttack();
    Beam();
  }
  // Tested after the beam, so a hit due in the last frame still lands.
  if (timer >= duration) Die();
}

void Stormbringer::Beam() {
  ExtentionMethods::LoopThrough(enemiesInRange, [this](engine::Collider2D& c) {
    engine::GameObject& enemy = c.gameObject();
    // Built anew for each enemy, because the storm set bonus factor depends on that enemy's stats.
    SpellHitData hit(damage * SetBonusStorm::FireStormStormDamageMod(enemy.GetComponent<EnemyStats>()), enemy,
                     skillData, true, true);
    DealDamage(&hit);
  });
}

void Stormbringer::Die() {
  // False means the unit lives on, with a timer the hook may have set back, so the bar is drawn
  // again: 5 s of 10 shows half.
  if (!OnSummonDeath(timer, duration, damage)) {
    UnitBar::Show(durationBar.get(), duration > 0.0f ? (duration - timer) / duration : 0.0f);
    return;
  }
  // Called before the destruction, so the caster still receives a whole unit.
  if (onDead) onDead(*this);
  engine::Destroy(gameObject());
}

void Stormbringer::Conduct(engine::Collider2D& enemy, bool on) {
  if (!conductivity) return;
  auto* stats = enemy.gameObject().GetComponent<EnemyStats>();
  EnemyModManager* manager = stats ? stats->modManager.get() : nullptr;
  if (!manager) return;
  if (on) {
    manager->SetMod(ConductivityMod(), ModManager::ModType::DamageTaken);
  } else {
    manager->RemoveMod(ConductivityMod(), ModManager::ModType::DamageTaken);
  }
}

void Stormbringer::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->gameObject().CompareTag(RunLayers::EnemyTag)) return;
  enemiesInRange.emplace_back(other);
  Conduct(*other, true);
}

void Stormbringer::OnTriggerExit2D(engine::Collider2D* other) {
  if (!other || !other->gameObject().CompareTag(RunLayers::EnemyTag)) return;
  // Also sweeps out entries whose collider no longer exists.
  std::erase_if(enemiesInRange, [other](const engine::Ref<engine::Collider2D>& c) { return !c || c.get() == other; });
  Conduct(*other, false);
}

void Stormbringer::OnDisable() {
  // The modifier comes off before the list is cleared, since the list tells which enemies to
  // visit.
  for (const engine::Ref<engine::Collider2D>& c : enemiesInRange) {
    if (c) Conduct(*c, false);
  }
  enemiesInRange.clear();
  Summon::OnDisable();
}
