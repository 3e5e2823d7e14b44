/*
 * Places hero archers in waves: Update counts the cooldown down and then calls Place once for each
 * archer of the amount, without waiting for earlier ones to die. The stats are constants set by
 * SetStats, and Init passes in the template, the talent switches and the skill data. Place raises
 * the shared NumberOfArchers and BobArcher::Die lowers it, so the two must stay paired for the
 * count to be true.
 */
#include "game/spells/summon/BobArcherBase.h"

#include <stdexcept>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/startup/RunReset.h"
#include "game/spells/summon/BobArcher.h"
#include "game/spells/summon/SummonTalent.h"
#include "game/spells/summon/SummonUnits.h"

EMBER_REGISTER_COMPONENT(BobArcherBase, "BobArcherBase")
// A run whose hero sounds the horn but brings no archers reads the count too.
EMBER_RUN_RESET(BobArcherBase::ResetStatics)

void BobArcherBase::Init(const engine::Prefab& archer, bool learning, bool friends, const SkillData* data, bool eye,
                         bool kills) {
  spellTemplate = archer;
  learningCurve = learning;
  bestFriend = friends;
  bullseye = eye;
  glory = kills;
  SetStats();
  skillData = data;
}

void BobArcherBase::SetStats() {
  damage = kDamage;
  attackSpeed = kInterval;
  amount = 1;
  NumberOfArchers = 0;
}

void BobArcherBase::OnUpgrade(int) { throw std::logic_error("the hero archers have no upgrades"); }

float BobArcherBase::GetAttackSpeed() {
  // Dividing the interval makes levels speed up the shots: at level 10 the divisor is 1.5, so 3 s
  // becomes 2 s. An archer is given the value at its birth and keeps it through later levels.
  return SummonBase::GetAttackSpeed() / (1.0f + kPerLevel * static_cast<float>(PlayerStaticData::Level()));
}

float BobArcherBase::GetCooldown() {
  return cooldown / (PlayerTotal(ModManager::ModType::AttackSpeed) * SummonTalent::GetSpawnRate());
}

float BobArcherBase::GetDuration() { return duration * SummonTalent::GetHealthAndDuration(); }

void BobArcherBase::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  // The timer starts at 0, so the first Update with the clock running or not already places a
  // wave.
  if (timer > 0.0f) return;
  timer = GetCooldown();
  const int n = GetAmount();
  // Each archer looks for its own free point, so one that finds none does not stop the others.
  for (int i = 0; i < n; ++i) Place();
}

void BobArcherBase::Place() {
  engine::Vector3 at;
  if (!spellTemplate.valid() || !SummonPlacement::FindFreePoint(transform().position(), kReach, at)) return;
  engine::GameObject& go = engine::Instantiate(spellTemplate, at, 0.0f, &SummonPlacement::Holder(holder, kHolder));
  auto* archer = go.GetComponent<BobArcher>();
  if (!archer) {
    // The new object is already in the scene, so it is removed before the throw.
    engine::Destroy(go);
    throw std::logic_error("the template '" + spellTemplate.name + "' makes no hero archer");
  }
  if (!archer->skillData) archer->skillData = skillData;
  summons.emplace_back(archer);
  // The spawn hook's ring, particle and grand-army points apply; its factors and tint do not.
  float size = 1.0f, move = 1.0f, attack = 1.0f;
  engine::Color tint = engine::Color::white();
  SummonTalent::OnSpawn(*archer, size, move, attack, tint);
  engine::Ref<BobArcherBase> self(this);
  archer->Init(learningCurve, GetDamage(), GetAttackSpeed(), GetDuration(),
               [self](BobArcher& a) {
                 if (self) self->OnDead(a);
               },
               bullseye, glory, bestFriend);
  // Counted once the archer is set up; an attempt that returned or threw above leaves the count
  // alone.
  ++NumberOfArchers;
}
