/*
 * Runs the cast timer and lends chakrams from a pool to staggered casts. Update starts Shoot as a
 * coroutine, Shoot takes chakrams from the pool and hands each a callback, and that callback
 * brings it to OnRemove, which releases it for reuse. Start must have made the pool before a cast
 * can throw. Casts and flights outlast the frame that began them, so they hold the caster by
 * reference and test it before use.
 */
#include "game/spells/rebound/ChakramBase.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/scene/Prefab.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/skills/talents/StormTalent.h"
#include "game/spells/rebound/Chakram.h"
#include "game/spells/rebound/ReboundTalent.h"

EMBER_REGISTER_COMPONENT(ChakramBase, "ChakramBase")
// A loop's pace is 1.5 x speed / radius: a radius of 0 divides by 0, a speed of 0 loops forever.
EMBER_SPELL_STATS_CHECKS(ChakramBase, {.divisors = {{&SpellUpgradeData::rangeMod, "rangeMod", 1}},
                                       .range = true, .travelSpeed = true})

void ChakramBase::SetStats() {
  if (!CopyFlightStats()) return;
  amount = spellStatsData->amount;
}

void ChakramBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = Step(index);
  // No upgrade data for this index leaves the stats as they are.
  if (!step) return;
  if (index == 0) {
    amount += step->extraAmount;
  } else if (index == 1) {
    damageMod += step->damageMod;
    rangeMod += step->rangeMod;
  }
}

void ChakramBase::OnFinal() { final = true; }

int ChakramBase::GetAmount() const {
  int overload = 1;
  // Must run before the product below, since it may change overload; the starting 1 is neutral.
  // With overload 2, amount 3, extra 1, strikes 1 and an Electrician factor of 1, the cast has 2 *
  // 5 = 10 chakrams.
  const int strikes = StormTalent::GetExtraStrikes(overload);
  return overload * (amount + NeutralManager::ExtraAmount() + strikes) * SetBonusRebound::Electrician();
}

void ChakramBase::Start() {
  engine::Transform* root = PlayerStaticData::Pools();
  container = &engine::GameObject::Create("Chakrams", root).transform();
  engine::Ref<ChakramBase> self(this);
  chakramPool = std::make_unique<Pool>(Pool::Options{
      .create =
          [self] {
            ChakramBase& caster = *self;
            engine::GameObject& go =
                engine::Instantiate(caster.spellTemplate, caster.transform().position(), 0.0f, caster.container.get());
            Chakram* chakram = go.GetComponent<Chakram>();
            // A template without the component is a setup error, so it fails loudly here instead
            // of filling the pool with empty references.
            if (!chakram) throw std::logic_error("the template '" + caster.spellTemplate.name + "' makes no chakram");
            // Asleep from its template: taking it wakes it with its skill already set.
            chakram->skillData = caster.skillData;
            return engine::Ref<Chakram>(chakram);
          },
      .onGet = [](engine::Ref<Chakram>& c) { if (c) c->gameObject().SetActive(true); },
      .onRelease = [](engine::Ref<Chakram>& c) { if (c) c->gameObject().SetActive(false); },
      .onDestroy = [](engine::Ref<Chakram>& c) { if (c) engine::Destroy(c->gameObject()); },
      .collectionCheck = false,
      .defaultCapacity = kPoolCapacity,
      .maxSize = kPoolMax,
  });
}

// Shoot and OnRemove both test for the missing pool, so a chakram that ends its loop after this is
// simply not released.
void ChakramBase::OnDestroy() { chakramPool.reset(); }

void ChakramBase::Update() {
  if (CastDue(timer, dualWield)) StartCoroutine(Shoot());
}

engine::Routine ChakramBase::Shoot() {
  engine::Ref<ChakramBase> self(this);
  dualWield = !dualWield;
  PlaySound(0);
  // Fixed for the whole cast, so the spacing stays even if the amount changes midway. Damage, size
  // and speed are read afresh for each chakram. With 0 the loop is skipped and nothing is divided
  // by n.
  const int n = GetAmount();
  for (int i = 0; i < n; ++i) {
    if (!chakramPool) co_return;
    engine::Ref<Chakram> chakram = chakramPool->Get();
    if (chakram) {
      chakram->transform().SetPosition(transform().position());
      chakram->Init(GetDamage(), GetRange(dualWield), GetSize(), GetSpeed(),
                    [self](Chakram& c) {
                      if (ChakramBase* caster = self.get()) caster->OnRemove(c);
                    },
                    final);
    }
    // Three chakrams leave 0.2 s apart. The wait also follows the last one, so the talent call
    // below comes about 0.6 s after the cast began.
    co_await TimeManager::WaitForInGameSeconds(kCastSpread / static_cast<float>(n));
    if (!self) co_return;
  }
  ReboundTalent::OnShoot();
  // The repeat is a full cast with its own roll, so a second repeat in a row has a chance of 0.5 *
  // 0.5 = 0.25. It leaves the cast timer alone.
  if (final && engine::Random::value() <= kRepeatChance) {
    co_await TimeManager::WaitForInGameSeconds(kRepeatDelay);
    if (self) StartCoroutine(Shoot());
  }
}

void ChakramBase::OnRemove(Chakram& chakram) {
  if (chakramPool) chakramPool->Release(engine::Ref<Chakram>(&chakram));
}
