/*
 * Sends out waves of stormbringers on a cooldown, however many still stand. Init has to come
 * first, as it supplies the template, the numbers and the skill; Update then counts down and
 * starts Wave, a routine that calls Place once per unit with a pause after each. Place creates the
 * unit, lists it, lets the summon talent roll its factors and starts it.
 */
#include "game/spells/summon/StormbringerBase.h"

#include <stdexcept>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "game/run/clock/TimeManager.h"
#include "game/spells/summon/SummonUnits.h"
#include "game/spells/summon/SummonTalent.h"
#include "game/spells/summon/Stormbringer.h"

EMBER_REGISTER_COMPONENT(StormbringerBase, "StormbringerBase")

void StormbringerBase::Init(const engine::Prefab& stormbringer, const SkillData* data, int level) {
  spellTemplate = stormbringer;
  // Has to precede the level tests: it sets the amount to 1, and level 3 adds 2 to that. Run
  // later, it would wipe the extra.
  SetStats();
  if (level > 1) conductivity = true;
  if (level > 2) amount += kThirdLevelExtra;
  skillData = data;
}

void StormbringerBase::SetStats() {
  damage = kDamage;
  attackSpeed = kInterval;
  amount = 1;
}

void StormbringerBase::OnUpgrade(int) { throw std::logic_error("the stormbringers have no upgrades"); }

float StormbringerBase::GetCooldown() {
  // With spawn rate 1.25 and no attack speed bonus, 13 s becomes 10.4 s.
  return cooldown / (PlayerTotal(ModManager::ModType::AttackSpeed) * SummonTalent::GetSpawnRate());
}

float StormbringerBase::GetDuration() { return duration * SummonTalent::GetHealthAndDuration(); }

void StormbringerBase::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer > 0.0f) return;
  // Restarted as the wave begins, so the pauses inside a wave do not lengthen the cooldown. The
  // timer starts at zero, so the first wave comes with the first Update.
  timer = GetCooldown();
  StartCoroutine(Wave());
}

engine::Routine StormbringerBase::Wave() {
  // Read once, so a change during a wave counts from the next one.
  const int n = GetAmount();
  for (int i = 0; i < n; ++i) {
    Place();
    co_await TimeManager::WaitForInGameSeconds(kWaveStep);
  }
}

void StormbringerBase::Place() {
  engine::Vector3 at;
  if (!spellTemplate.valid() || !SummonPlacement::FindFreePoint(transform().position(), kReach, at)) return;
  engine::GameObject& go = engine::Instantiate(spellTemplate, at, 0.0f, &SummonPlacement::Holder(holder, kHolder));
  auto* unit = go.GetComponent<Stormbringer>();
  if (!unit) {
    // Removed before the throw, or the useless object would stay in the scene.
    engine::Destroy(go);
    throw std::logic_error("the template '" + spellTemplate.name + "' makes no stormbringer");
  }
  if (!unit->skillData) unit->skillData = skillData;
  summons.emplace_back(unit);
  float size = 1.0f, move = 1.0f, attack = 1.0f;
  engine::Color tint = engine::Color::white();
  // Must run before the unit's Init, which takes the attack factor and tint: a charged-up 0.5
  // turns the 1 s between hits into 0.5 s.
  SummonTalent::OnSpawn(*unit, size, move, attack, tint);
  engine::Ref<StormbringerBase> self(this);
  // The hero kit's fixed damage: no talent or modifier reaches it.
  unit->Init(damage, attackSpeed * attack, GetDuration(), [self](Stormbringer& s) {
    if (self) self->OnDead(s);
  }, conductivity, tint);
}
