/*
 * Throws blades on one clock and recalls them on another: Update casts when the interval is due,
 * while ReturnTimer, started once in Start, loops by itself. Shoot and Final both add to
 * `withdraws`, and a blade leaves that list when its recall succeeds or when it no longer exists.
 * Blades call back into the caster, through Final when they land and ApplyDamageAmp when they hit.
 * Awake has to create the shared modifier before Start sets its amount.
 */
#include "game/spells/rebound/WithdrawBase.h"

#include "engine/core/ClassRegistry.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyModManager.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/NewMath.h"
#include "game/run/mods/Mod.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/arcane/ArcaneTalent.h"
#include "game/spells/rebound/ReboundMotion.h"
#include "game/spells/rebound/ReboundTalent.h"
#include "game/spells/rebound/Withdraw.h"

EMBER_REGISTER_COMPONENT(WithdrawBase, "WithdrawBase")
// The mark multiplies the damage its enemies take: below 1 it would shield them. A blade
// without speed never comes back.
EMBER_SPELL_STATS_CHECKS(WithdrawBase, {.attackSpeedSteps = {2}, .travelSpeed = true,
                                        .floors = {{&SpellStatsData::strength, "strength",
                                                    {&SpellUpgradeData::strengthMod, "strengthMod", 2}, 1.0f}}})

void WithdrawBase::Awake() {
  ReboundBase::Awake();
  ampMod = Mod::Make(1.0f, kModName, Mod::ModType::AlwaysMultiply);
}

void WithdrawBase::Start() {
  SetAmpAmount();
  StartCoroutine(ReturnTimer());
}

void WithdrawBase::SetStats() {
  // If the flight stats can't be copied, strength and amount keep their earlier values.
  if (!CopyFlightStats()) return;
  modAmount = spellStatsData->strength;
  amount = spellStatsData->amount;
}

void WithdrawBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = Step(index);
  if (!step) return;
  if (index == 0) {
    amount += step->extraAmount;
  } else if (index == 1) {
    rangeMod += step->rangeMod;
    damageMod += step->damageMod;
  } else if (index == 2) {
    attackSpeedMod += step->attackSpeedMod;
    damageAmpMod += step->strengthMod;
    // The new factor reaches the modifier only through this call; enemies that already carry the
    // mark are then affected too.
    SetAmpAmount();
  }
}

void WithdrawBase::OnFinal() { final = true; }

// With a factor of 2, an amount of 3 and 1 extra, a cast has 2 x (3 + 1) = 8 blades.
int WithdrawBase::GetAmount() const { return SetBonusRebound::Electrician() * (amount + NeutralManager::ExtraAmount()); }

void WithdrawBase::SetAmpAmount() {
  // Strength 1.2 with an upgrade factor of 1.5 and an arcane effect of 1 gives 1.8.
  if (ampMod) ampMod->SetAmount(modAmount * damageAmpMod * ArcaneTalent::GetEffect());
}

void WithdrawBase::ApplyDamageAmp(EnemyStats* enemy) {
  if (enemy && enemy->modManager && ampMod) enemy->modManager->SetMod(ampMod, ModManager::ModType::DamageTaken);
}

void WithdrawBase::Update() {
  if (CastDue(timer, dualWield)) Shoot();
}

void WithdrawBase::Shoot() {
  const engine::Vector3 at = transform().position();
  GlobalEntitiesManager::EnemyList taken;
  const int n = GetAmount();
  for (int i = 0; i < n; ++i) {
    engine::Ref<engine::GameObject> target;
    // `taken` holds the enemies already aimed at, so each search finds the next closest. With 5
    // blades and 3 enemies the fourth search fails and the cast ends there.
    if (!GlobalEntitiesManager::GetClosestEnemy(target, at, &taken) || !target) return;
    // Tested for the first blade only, so a cast triggers the talent at most once, however many
    // blades it throws.
    if (i == 0 && engine::Random::value() > kBoomebangChance) ReboundTalent::OnShoot();
    dualWield = !dualWield;
    Withdraw& blade = Throw<Withdraw>(at, ReboundMotion::Aim(at, target->transform().position()));
    withdraws.emplace_back(&blade);
    blade.Init(GetDamage(), GetSpeed(), GetSize(), GetRange(dualWield), *this, false, final);
    taken.push_back(target);
  }
  PlaySound(0);
}

void WithdrawBase::Final(engine::Vector2 position) {
  if (!final) return;
  const engine::Vector2 offset = NewMath::RandomDirectionNormalized(1.0f);
  Withdraw& blade = Throw<Withdraw>({position.x + offset.x, position.y + offset.y, 0.0f}, 0.0f);
  withdraws.emplace_back(&blade);
  // The companion grounds itself inside Init and is already in the list, so the next recall takes
  // it along with the others.
  blade.Init(GetDamage(), GetSpeed(), GetSize(), GetRange(), *this, true, final);
}

engine::Routine WithdrawBase::ReturnTimer() {
  engine::Ref<WithdrawBase> self(this);
  while (true) {
    // Blades destroyed by other means, such as a clearing area, leave only empty references
    // behind.
    std::erase_if(withdraws, [](const engine::Ref<Withdraw>& w) { return !w; });
    if (!withdraws.empty()) PlaySound(1);
    for (size_t i = withdraws.size(); i-- > 0;) {
      Withdraw* blade = withdraws[i].get();
      // Walking from the end keeps the remaining indices valid after an erase. A blade still
      // flying out returns false and stays listed for the next pass.
      if (blade && blade->Return()) withdraws.erase(withdraws.begin() + static_cast<std::ptrdiff_t>(i));
    }
    co_await TimeManager::WaitForInGameSeconds(kRecall);
    // The caster may be destroyed during the wait; its members must not be touched after that.
    if (!self) co_return;
  }
}
