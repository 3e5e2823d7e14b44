/*
 * Keeps the stock of axes: each is either counted in `inHand` or listed in `activeAxes`, with its
 * remaining time at the same index of `activeTimers`. Shoot moves one from the hand to the lists,
 * and PickUp moves it back, whether the player, the timer or a clearing area asked for it. The
 * number of axes on the ground sets the amount of a damage modifier, which Awake has to create
 * before Init can register it.
 */
#include "game/spells/rebound/TomahawkBase.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/spells/rebound/ReboundMotion.h"
#include "game/spells/rebound/ReboundTalent.h"
#include "game/spells/rebound/Tomahawk.h"

EMBER_REGISTER_COMPONENT(TomahawkBase, "TomahawkBase")

void TomahawkBase::Awake() {
  ReboundBase::Awake();
  damageModifier = Mod::Make(1.0f, kModName, Mod::ModType::InGame);
}

void TomahawkBase::Init(const engine::Prefab& axe, float dmg, bool totem, bool withAura, int amount, int variant,
                        const SkillData* data) {
  spellTemplate = axe;
  damage = dmg;
  aoe = withAura;
  inHand = amount;
  index = variant;
  SetStats();
  if (totem) {
    // Only the totem registers the modifier with the player. Without it UpdateModifier still
    // changes the amount, but this class gives it to no manager.
    if (PlayerModManager* m = mm.get()) m->SetMod(damageModifier, ModManager::ModType::Damage);
  }
  skillData = data;
}

void TomahawkBase::SetStats() {
  speed = kSpeed;
  range = kRange;
}

void TomahawkBase::OnUpgrade(int) { throw std::logic_error("the tomahawk is never upgraded"); }

float TomahawkBase::GetDamage() {
  // At player level 10 the factor is 1 + 0.05 x 10 = 1.5.
  return ReboundBase::GetDamage() * (1.0f + kLevelStep * static_cast<float>(PlayerStaticData::Level()));
}

void TomahawkBase::Update() {
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  // Runs on below zero while the hand is empty, so an axe that comes back in the loop below can be
  // thrown again in the same frame.
  timer -= dt;
  // From the last: a pick-up takes only its own axe out of the lists.
  for (size_t i = activeAxes.size(); i-- > 0;) {
    activeTimers[i] -= dt;
    if (activeTimers[i] > 0.0f) continue;
    if (Tomahawk* axe = activeAxes[i].get()) PickUp(*axe);
  }
  if (inHand > 0 && timer <= 0.0f) {
    timer = kInterval;
    Shoot();
  }
}

void TomahawkBase::Shoot() {
  const engine::Vector3 at = transform().position();
  engine::Ref<engine::GameObject> target;
  if (!GlobalEntitiesManager::GetClosestEnemy(target, at) || !target) {
    // Without an enemy the axe stays in hand and the next search waits a full interval.
    timer = kInterval;
    return;
  }
  dualWield = !dualWield;
  Tomahawk& axe = Throw<Tomahawk>(at, ReboundMotion::Aim(at, target->transform().position()));
  // The axe can outlive its caster, so the callbacks hold a reference they check and not a bare
  // `this`.
  engine::Ref<TomahawkBase> self(this);
  axe.Init(
      GetDamage(), GetSpeed(), GetSize(), GetRange(dualWield),
      [self](Tomahawk& a) {
        if (TomahawkBase* caster = self.get()) caster->PickUp(a);
      },
      aoe,
      [self] {
        if (TomahawkBase* caster = self.get()) caster->OnGround();
      },
      index);
  activeAxes.emplace_back(&axe);
  activeTimers.push_back(kPickUpAfter);
  --inHand;
  ReboundTalent::OnShoot();
}

void TomahawkBase::OnGround() {
  ++onGround;
  UpdateModifier();
}

void TomahawkBase::PickUp(Tomahawk& axe) {
  auto it = std::find_if(activeAxes.begin(), activeAxes.end(), [&](const engine::Ref<Tomahawk>& a) { return a.get() == &axe; });
  // Two contacts in one step, or a clearing area after the player: the axe is back already.
  if (it == activeAxes.end()) return;
  // The timer goes first: its index is computed from `it`, which the erase on the next line
  // invalidates.
  activeTimers.erase(activeTimers.begin() + (it - activeAxes.begin()));
  activeAxes.erase(it);
  // An axe cleared in flight never counted as lying on the ground.
  if (axe.inGround) --onGround;
  engine::Destroy(axe.gameObject());
  ++inHand;
  UpdateModifier();
}

void TomahawkBase::UpdateModifier() {
  // Recomputed from the count each time, so nothing accumulates: three axes on the ground give
  // 1.15, none gives 1.
  if (damageModifier) damageModifier->SetAmount(1.0f + kTotemStep * static_cast<float>(onGround));
}
