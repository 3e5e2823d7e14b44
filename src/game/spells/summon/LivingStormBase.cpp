/*
 * Runs one timer for the whole spell, and each time it ends starts a routine per pair. A routine
 * looks for a free centre, then takes two storms from the pool with a short pause between them.
 * Place puts a storm in position, lists it in summons and hands it a callback; through that
 * callback a dying storm reaches OnDead, leaves the caster's care and returns to the pool. The
 * pool exists only between Start and OnDestroy, so code outside those two tests it first.
 */
#include "game/spells/summon/LivingStormBase.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/scene/Prefab.h"
#include "game/run/clock/TimeManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/talents/StormTalent.h"
#include "game/spells/missile/UpgradeStep.h"
#include "game/spells/summon/LivingStorm.h"
#include "game/spells/summon/SummonUnits.h"
#include "game/spells/summon/SummonTalent.h"

EMBER_REGISTER_COMPONENT(LivingStormBase, "LivingStormBase")
// Step 1 adds to the cooldown's divisor; a count of 1 sends no pair at all.
EMBER_SPELL_STATS_CHECKS(LivingStormBase,
                         {.attackSpeedSteps = {1}, .positive = {StatTypes::Cooldown, StatTypes::Health}, .minAmount = 2})

namespace {

// A random direction of length 1 (the zero vector in the rare case there is none).
engine::Vector3 RandomDirection() {
  const engine::Vector3 d{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), 0.0f};
  // Dividing by the length puts the point on the unit circle: (0.3, 0.4) has length 0.5 and
  // becomes (0.6, 0.8). The limit keeps a tiny draw from being divided by almost zero.
  const float length = d.magnitude();
  return length > LivingStormBase::kMinDirection ? d * (1.0f / length) : engine::Vector3{};
}

}  // namespace

void LivingStormBase::SetStats() {
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  // Read, not used: a storm's strikes keep their own rhythm.
  attackSpeed = spellStatsData->attackSpeed;
  range = spellStatsData->range;
  amount = spellStatsData->amount;
  health = spellStatsData->health;
  cooldown = spellStatsData->cooldown;
  speed = spellStatsData->travelSpeed;
}

void LivingStormBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = UpgradeStep(spellStatsData, index);
  if (!step) return;
  if (index == 0) {
    // Despite its name the step's value is added as seconds, not multiplied: 8 with a step of 2
    // gives 10 before the talent and final factors. Storms already out keep the life they have.
    health += step->healthMod;
    amount += step->extraAmount;
    timer = 0.0f;
  } else if (index == 1) {
    cooldownMod += step->attackSpeedMod;
    damageMod += step->damageMod;
    for (const engine::Ref<Summon>& unit : summons) {
      // Damage is the one value pushed to storms already out. The new cooldown counts from the
      // timer's next restart.
      if (auto* storm = dynamic_cast<LivingStorm*>(unit.get())) storm->damage = GetDamage();
    }
  }
}

void LivingStormBase::OnFinal() {
  // Doubles both the lifetime and the strike rate, but only for storms placed from now on, since
  // both are handed over in Init.
  finalMod = kFinalMod;
  final = true;
}

void LivingStormBase::OnDead(Summon& storm) {
  // The base handles the death first, while the storm is still enabled; releasing it to the pool
  // disables it.
  SummonBase::OnDead(storm);
  if (pool) pool->Release(engine::Ref<LivingStorm>(dynamic_cast<LivingStorm*>(&storm)));
}

int LivingStormBase::GetAmount() {
  int mod = 1;
  // Needs its own statement before the return: the call may change mod, which multiplies the whole
  // sum. With an amount of 4, one extra strike, one neutral extra and a mod of 2 the count is 12,
  // which makes six pairs.
  const int extra = StormTalent::GetExtraStrikes(mod);
  return mod * (amount + extra + NeutralManager::ExtraAmount());
}

float LivingStormBase::GetCooldown() {
  // A larger divisor means a shorter wait: 12 seconds with a player total of 1.5, a cooldown
  // multiplier of 2 and a spawn rate of 1 becomes 4.
  return cooldown / (PlayerTotal(ModManager::ModType::AttackSpeed) * cooldownMod * SummonTalent::GetSpawnRate());
}

float LivingStormBase::GetHealth() {
  return health * SummonTalent::GetHealthAndDuration() * static_cast<float>(finalMod);
}

void LivingStormBase::Start() {
  engine::Transform& parent = SummonPlacement::Holder(holder, kHolder);
  engine::Ref<LivingStormBase> self(this);
  engine::Ref<engine::Transform> under(&parent);
  pool = std::make_unique<Pool>(Pool::Options{
      .create =
          [self, under] {
            LivingStormBase& caster = *self;
            engine::GameObject& go =
                engine::Instantiate(caster.spellTemplate, caster.transform().position(), 0.0f, under.get());
            auto* storm = go.GetComponent<LivingStorm>();
            // A template without the component is a setup error, and it stops here instead of
            // filling the pool with empty references.
            if (!storm) throw std::logic_error("the template '" + caster.spellTemplate.name + "' makes no living storm");
            // Put away before its first use, so every taking is one enabling, announced with
            // its skill.
            go.SetActive(false);
            // Set once per storm, at creation; it stays valid over later uses because this pool
            // serves a single caster.
            storm->skillData = caster.skillData;
            return engine::Ref<LivingStorm>(storm);
          },
      .onGet = [](engine::Ref<LivingStorm>& s) { if (s) s->gameObject().SetActive(true); },
      .onRelease = [](engine::Ref<LivingStorm>& s) { if (s) s->gameObject().SetActive(false); },
      .onDestroy = [](engine::Ref<LivingStorm>& s) { if (s) engine::Destroy(s->gameObject()); },
      .collectionCheck = true,
      .defaultCapacity = kPoolCapacity,
      .maxSize = kPoolMax,
  });
}

// Place and OnDead both check for a missing pool, so a late routine or death does nothing with it.
void LivingStormBase::OnDestroy() { pool.reset(); }

void LivingStormBase::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer > 0.0f) return;
  // Set before the pairs start, because a pair that finds no free centre replaces it with the
  // shorter retry. The other order could overwrite that retry.
  timer = GetCooldown();
  // Whole-number division: a count of 5 gives two pairs, and a count of 1 gives none.
  const int pairs = GetAmount() / 2;
  for (int i = 0; i < pairs; ++i) StartCoroutine(SendPair());
}

engine::Routine LivingStormBase::SendPair() {
  engine::Vector3 centre;
  bool found = false;
  for (int i = 0; i < SummonPlacement::kTries && !found; ++i) {
    centre = transform().position() + RandomDirection() * kCentreDistance;
    found = SummonPlacement::IsFree(centre);
  }
  if (!found) {
    // The whole wave waits: the next one comes a second from now.
    timer = kRetry;
    co_return;
  }
  for (int i = 0; i < 2; ++i) {
    PlaySound(0);
    const engine::Vector3 d = RandomDirection();
    // The distance is drawn evenly, not the area, so storms gather more thickly towards the
    // centre.
    Place(centre + d * engine::Random::Range(0.0f, kSpread));
    co_await TimeManager::WaitForInGameSeconds(kPairStep);
  }
}

void LivingStormBase::Place(engine::Vector3 at) {
  if (!pool) return;
  engine::Ref<LivingStorm> taken = pool->Get();
  LivingStorm* storm = taken.get();
  if (!storm) return;
  // Must come before Init, which makes a lightning strike at the storm's current position.
  storm->transform().SetPosition(at);
  engine::Ref<LivingStormBase> self(this);
  storm->attackSound = [self] {
    if (self) self->PlayAttackSound();
  };
  summons.emplace_back(storm);
  float size = 1.0f, move = 1.0f, attack = 1.0f;
  engine::Color tint = engine::Color::white();
  // Talent factors are drawn anew for each use and must be ready before Init, which builds them
  // into the storm.
  SummonTalent::OnSpawn(*storm, size, move, attack, tint);
  // The strike rate starts from the talent's factor and not from the spell's attack speed: a
  // factor of 1 means one strike per second, or two in the final form, before GetAttackSpeed
  // adjusts it.
  storm->Init(GetHealth(), GetDamage(), attack * static_cast<float>(finalMod), GetRange(), GetSize() * size,
              [self](LivingStorm& s) {
                if (self) self->OnDead(s);
              },
              GetSpeed() * move, final, tint);
}
