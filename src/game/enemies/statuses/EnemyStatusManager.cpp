/*
 * Owns an enemy's nine statuses and passes the game's calls on to them. Initialize creates them;
 * before that the forwarding calls do nothing or give a neutral answer. Statuses enter and leave
 * the active list themselves through AddStatus and RemoveStatus, and timed ones also hang a step
 * on onUpdate, which Update fires. Death reaches the active statuses only, while a reset reaches
 * all of them. The body's mass is settled here because freeze and snare both change it.
 */
#include "game/enemies/statuses/EnemyStatusManager.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "game/enemies/EnemyColor.h"
#include "game/enemies/EnemyComponentCollector.h"
#include "game/enemies/statuses/ArcaneStackStatus.h"
#include "game/enemies/statuses/BlessedStatus.h"
#include "game/enemies/statuses/ChillStatus.h"
#include "game/enemies/statuses/FireStatus.h"
#include "game/enemies/statuses/FrozenStatus.h"
#include "game/enemies/statuses/SlowStatus.h"
#include "game/enemies/statuses/StunnedStatus.h"
#include "game/enemies/statuses/VoltageStatus.h"
#include "game/enemies/statuses/WeakspotStatus.h"
#include "game/skills/talents/FrostTalent.h"

namespace {

constexpr int kDeepFreezeChill = 10;

}  // namespace

EnemyStatusManager::EnemyStatusManager(EnemyComponentCollector& collector, engine::Rigidbody2D* body,
                                       engine::GameObject& enemyObject)
    : components(&collector), rb(body), enemy(&enemyObject) {}

// Defined where the status classes are complete, as a unique_ptr needs in order to delete them.
EnemyStatusManager::~EnemyStatusManager() = default;

// --- life ---------------------------------------------------------------------------------

void EnemyStatusManager::Initialize() {
  fireS = std::make_unique<FireStatus>(*this);
  frozenStatusS = std::make_unique<FrozenStatus>(*this);
  chillS = std::make_unique<ChillStatus>(*this);
  blessedS = std::make_unique<BlessedStatus>(*this);
  stunS = std::make_unique<StunnedStatus>(*this);
  slowS = std::make_unique<SlowStatus>(*this);
  weakspotS = std::make_unique<WeakspotStatus>(*this);
  // Its constructor fires OnCreate, so handlers run in the middle of this method, when the voltage
  // status does not exist yet.
  arcaneStackS = std::make_unique<ArcaneStackStatus>(*this);
  voltageS = std::make_unique<VoltageStatus>(*this);
  // Room for every status, made with the enemy: a status joining mid-fight makes none.
  constexpr size_t kStatuses = 9;
  statusTypes.reserve(kStatuses);
  walk_.reserve(kStatuses);
}

void EnemyStatusManager::OnEnable() {
  // Modifiers come back before any status is applied to the new life.
  if (arcaneStackS) arcaneStackS->OnEnable();
  // Takes the normal path, so the talent's amount factor applies and an inactive enemy is skipped.
  if (FrostTalent::GetDeepFreeze()) ApplyChill(kDeepFreezeChill);
}

void EnemyStatusManager::Update() {
  if (!onUpdate.Empty()) onUpdate();
}

// Calls one step on each active status, working on a copy because a step may join or leave
// statuses and so change statusTypes. A status that leaves during the walk still gets its step,
// and one that joins does not.
void EnemyStatusManager::ForEachActive(void (EnemyStatusBase::*step)()) {
  std::vector<EnemyStatusBase*> active;
  // Borrows the reserved buffer, so a plain walk allocates nothing. A walk started from within a
  // step finds walk_ empty and fills a buffer of its own instead of overwriting this one.
  active.swap(walk_);
  active.assign(statusTypes.begin(), statusTypes.end());
  for (EnemyStatusBase* s : active) (s->*step)();
  active.clear();
  // Gives the buffer back, unless a nested walk has left one at least as large.
  if (active.capacity() > walk_.capacity()) active.swap(walk_);
}

// A status that never joined does not react: an enemy without a blessing makes no roll for a soul.
void EnemyStatusManager::OnDeath() { ForEachActive(&EnemyStatusBase::OnDeath); }

void EnemyStatusManager::End() {
  engine::GameObject* go = enemy.get();
  // Without a loaded scene nothing is reset, as when the enemy goes down together with its scene.
  if (go && go->scene() && go->scene()->isLoaded()) Reset();
}

void EnemyStatusManager::Reset() {
  // The active ones first, in the order they joined; then every status, so that what the
  // inactive ones counted in this life goes too.
  ForEachActive(&EnemyStatusBase::Reset);
  for (EnemyStatusBase* s : std::initializer_list<EnemyStatusBase*>{
           fireS.get(), frozenStatusS.get(), chillS.get(), blessedS.get(), stunS.get(), slowS.get(), weakspotS.get(),
           arcaneStackS.get(), voltageS.get()}) {
    // Active statuses are reset a second time here, so each Reset has to bear repetition.
    if (s) s->Reset();
  }
  // After the statuses, which still take their own tints off while they end.
  if (EnemyColor* c = Color()) c->Reset();
  statusTypes.clear();
}

void EnemyStatusManager::AddStatus(EnemyStatusBase& status) {
  // Each status is listed once, in the order of joining, so a walk calls it once.
  if (std::find(statusTypes.begin(), statusTypes.end(), &status) == statusTypes.end()) statusTypes.push_back(&status);
}

// Erasing a status that is not listed changes nothing, so Leave may be called at any time.
void EnemyStatusManager::RemoveStatus(EnemyStatusBase& status) { std::erase(statusTypes, &status); }

// --- the enemy's parts --------------------------------------------------------------------

EnemyStats* EnemyStatusManager::Stats() const { return components ? components->stats.get() : nullptr; }
EnemyState* EnemyStatusManager::State() const { return components ? components->state.get() : nullptr; }
EnemyColor* EnemyStatusManager::Color() const { return components ? components->color.get() : nullptr; }
EnemyModManager* EnemyStatusManager::Mods() const { return components ? components->modManager.get() : nullptr; }
EnemyEffects* EnemyStatusManager::Effects() const { return components ? components->effects.get() : nullptr; }

// Works out the mass from the current flags, so callers change their flag first and then call
// this. Freeze takes precedence over snare, whichever came first.
void EnemyStatusManager::UpdateMass() {
  engine::Rigidbody2D* body = rb.get();
  if (!body) return;
  const bool frozen = frozenStatusS && frozenStatusS->isFrozen;
  const bool snared = arcaneStackS && arcaneStackS->isSnared;
  if (!frozen && !snared) {
    // Restores only a mass that was replaced here; otherwise baseMass_ holds nothing to go back
    // to.
    if (massHeld_) body->SetMass(baseMass_);
    massHeld_ = false;
    return;
  }
  // The base is read once, when the first of the two effects begins. Reading it again during a
  // snare would take the doubled mass as the base.
  if (!massHeld_) {
    baseMass_ = body->mass();
    massHeld_ = true;
  }
  // With a base of 3, a snare gives 6, a freeze on top gives FROZEN_MASS, a thaw during the snare
  // gives 6 again, and the snare's end gives 3.
  body->SetMass(frozen ? FrozenStatus::FROZEN_MASS : baseMass_ * 2.0f);
}

// --- forwarding ---------------------------------------------------------------------------

void EnemyStatusManager::ApplyBurn(int amount) {
  if (fireS) fireS->ApplyBurn(amount);
}
bool EnemyStatusManager::TakeBurnDamage() { return fireS && fireS->TakeBurnDamage(); }
bool EnemyStatusManager::IsBurning() const { return fireS && fireS->isBurning; }
void EnemyStatusManager::WatchTheWorldBurn(const SkillData* data) {
  if (fireS) fireS->WatchTheWorldBurn(data);
}
void EnemyStatusManager::ApplyChill(int amount) {
  if (chillS) chillS->ApplyChill(amount);
}
int EnemyStatusManager::GetChillStacks() const { return chillS ? chillS->GetChillStacks() : 0; }
void EnemyStatusManager::RemoveChill() {
  if (chillS) chillS->Remove();
}
void EnemyStatusManager::BecomeFrozen(bool needsStacks) {
  if (frozenStatusS) frozenStatusS->BecomeFrozen(needsStacks);
}
bool EnemyStatusManager::IsFrozen() const { return frozenStatusS && frozenStatusS->isFrozen; }
void EnemyStatusManager::RemoveFreeze() {
  if (frozenStatusS) frozenStatusS->Remove();
}
void EnemyStatusManager::ApplyBlessing() {
  if (blessedS) blessedS->ApplyBlessing();
}
int EnemyStatusManager::BlessedStacks() const { return blessedS ? blessedS->stacks : 0; }
void EnemyStatusManager::ApplySlow(float duration) {
  if (slowS) slowS->ApplySlow(duration);
}
void EnemyStatusManager::ApplyStun(float duration, float damage) {
  if (stunS) stunS->ApplyStun(duration, damage);
}
// A frozen enemy counts as stunned too, so callers need not ask for both.
bool EnemyStatusManager::IsStunned() const { return (stunS && stunS->isStunned) || IsFrozen(); }
void EnemyStatusManager::ApplyWeakspot() {
  if (weakspotS) weakspotS->ApplyWeakspot();
}
bool EnemyStatusManager::HasWeakspot(float& mod) {
  // Set first, so the caller gets a neutral factor even when there is no weakspot status to ask.
  mod = 1.0f;
  return weakspotS && weakspotS->HasWeakSpot(mod);
}
void EnemyStatusManager::ApplyArcaneStack() {
  if (arcaneStackS) arcaneStackS->ApplyArcaneStacks();
}
void EnemyStatusManager::ApplyVoltage() {
  if (voltageS) voltageS->ApplyVoltage();
}
