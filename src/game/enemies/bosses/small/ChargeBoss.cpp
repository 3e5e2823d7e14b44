/*
 * Moves a boss that chases the player by its own physics steps and breaks off for timed charges.
 * `inCharge` decides who owns the velocity: while it is up, the physics step leaves the body alone
 * and the charge routine's velocity stands. `moveSpeedMod` scales the boss's speed and also marks
 * a dash, since touches reported by the child trigger hurt only while it is above 1. The body and
 * that trigger swap their excluded layers when a dash starts and ends.
 */
#include "game/enemies/bosses/small/ChargeBoss.h"

#include <string_view>

#include "engine/physics/CircleCollider2D.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/bosses/patterns/BossParts.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerManager.h"
#include "game/run/player/PlayerStaticData.h"

namespace {
constexpr std::string_view kChargeId = "Charge";
constexpr std::string_view kDashId = "Dash";
constexpr std::string_view kAttackId = "Attack";
constexpr int kPassThrough = RunLayers::Bit(RunLayers::Player) | RunLayers::Bit(RunLayers::Enemy) |
                             RunLayers::Bit(RunLayers::Friendly);
}  // namespace

void ChargeBoss::Awake() {
  SetUpCharge();
  chargeUp = BossParts::Sound(gameObject(), "ChargeUp");
  dash = BossParts::Sound(gameObject(), "Dash");
  slå = BossParts::Sound(gameObject(), "Hit");
  strike.values = kStrike;
  strike.sound = slå;
}

void ChargeBoss::SetUpCharge() {
  rb = GetComponent<engine::Rigidbody2D>();
  stats = GetComponent<EnemyStats>();
  playerCol = GetComponent<engine::CircleCollider2D>();
  if (stats && stats->data) moveSpeed = stats->data->moveSpeed;
  chargeLayer = kPassThrough;
  // An empty mask: the collider that gets it excludes no layer.
  normalLayer = 0;
  // The dash trigger meets only the player, and only while a dash lets it.
  engine::GameObject& hitbox = engine::GameObject::Create("DashHit", &transform());
  hitbox.SetLayer(RunLayers::EnemyRange);
  auto& trigger = hitbox.AddComponent<engine::CircleCollider2D>();
  trigger.SetIsTrigger(true);
  // A tenth wider than the body, so the trigger reaches the player just before the bodies would
  // overlap: a body of 0.5 gets a trigger of 0.55.
  if (stats && stats->data) trigger.SetRadius(stats->data->enemyTemplate.colliderRadius * 1.1f);
  hitbox.AddComponent<BossDashHit>().boss = this;
  triggerCol = &trigger;
  if (const engine::Transform* range = transform().Find("Range")) rangeIndicator = &range->gameObject();
}

// Clears what a charge cut short would leave behind. Without the last call the body would go on
// passing through the player and other enemies, and the range indicator would stay hidden.
void ChargeBoss::OnEnable() {
  chargeTimer = 0.0f;
  inCharge = false;
  takenChargeDamage = false;
  moveSpeedMod = 1.0f;
  moveDirection = {};
  strike.Reset();
  RemoveExternalForce();
  SetDashing(false);
}

void ChargeBoss::Start() { player = PlayerStaticData::Player(); }

EnemyState* ChargeBoss::State() const { return stats && stats->components ? stats->components->state.get() : nullptr; }

float ChargeBoss::GetSpeed() const {
  // With a base of 3 and a stats factor of 1 this gives 3 in the chase, -2.1 while backing off and
  // 18 in a dash. The negative value turns a direction toward the player into a retreat.
  return moveSpeedMod * moveSpeed * (stats ? stats->GetSpeed() : 1.0f);
}

float ChargeBoss::GetDamage(float mod) const { return stats ? stats->GetDamage() * mod : 0.0f; }

engine::Vector2 ChargeBoss::Unit(engine::Vector2 v) const {
  const float l = v.magnitude();
  // A vector of almost no length has no usable direction; zero is returned instead of dividing by
  // it, so a boss standing on its target stays put.
  return l < kTiny ? engine::Vector2::zero() : v / l;
}

engine::Vector2 ChargeBoss::ToPlayer() const {
  const engine::Transform* p = player.get();
  return p ? engine::Vector2(p->position() - transform().position()) : engine::Vector2::zero();
}

// --- pulls --------------------------------------------------------------------------------

engine::Vector2 ChargeBoss::GetExternalForce(float speed) {
  const engine::Transform* target = externalForceTarget.get();
  if (!externalForce || !target) return engine::Vector2::zero();
  const engine::Vector2 toward(target->position() - transform().position());
  if (toward.magnitude() <= kTiny) return engine::Vector2::zero();
  // This pull grows with the speed passed in: at speed 3 and a mod of 1 it adds 0.6 * 3 = 1.8
  // toward the target.
  return Unit(toward) * (externalForceMod * kPullShare * speed);
}

void ChargeBoss::SetExternalForce(engine::Transform& target, float mod) {
  externalForceTarget = &target;
  externalForceMod = mod;
  externalForce = true;
}

void ChargeBoss::RemoveExternalForce() {
  externalForce = false;
  externalForceTarget = nullptr;
}

// --- the chase ------------------------------------------------------------------------------

void ChargeBoss::Update() { chargeTimer -= TimeManager::IN_GAME_DELTA_TIME(); }

void ChargeBoss::FixedUpdate() {
  // Velocity is in engine time, so the in-game time scale is multiplied in here; at a scale of 0
  // the chase stands still.
  if (!inCharge) Chase(GetSpeed() * TimeManager::IN_GAME_TIME_SCALE());
}

void ChargeBoss::Chase(float speed) {
  moveDirection = ToPlayer();
  engine::Rigidbody2D* body = rb.get();
  if (!body) return;
  EnemyState* state = State();
  bool inAir = false;
  // When the state forbids moving, the pull alone drives the body. With `inAir` set the velocity
  // is not written at all, so the body keeps the motion it has.
  if (!state || state->CanMove(body, inAir)) {
    body->SetVelocity(Unit(moveDirection) * speed + GetExternalForce(speed));
  } else if (!inAir) {
    body->SetVelocity(GetExternalForce(speed));
  }
  Face(body->velocity());
}

void ChargeBoss::Face(engine::Vector2 v) {
  // Keeps the last facing when the body is nearly still or moves straight up or down, where x
  // gives no side. The limit is squared because it is compared with a squared length.
  if (v.sqrMagnitude() < kTiny * kTiny || v.x == 0.0f) return;
  const float s = stats ? stats->startScale : 1.0f;
  transform().SetLocalScale({v.x < 0.0f ? -s : s, s, 0.0f});
}

void ChargeBoss::OnCollisionStay2D(const engine::Collision2D& collision) {
  if (stats) strike.Touch(*this, *stats, collision);
}

// --- the charge -----------------------------------------------------------------------------

void ChargeBoss::SetInRange(bool inRange) {
  if (!inRange || !stats) return;
  // Older routines are stopped first, so that none can clear the flags of the new charge halfway
  // through. The cooldown counts from here: of the default 10 s, the charge takes 3 and leaves 7
  // for the chase.
  StopAllCoroutines();
  strike.CutOff(*stats);
  StartCoroutine(Charge());
  chargeTimer = Cooldown();
}

void ChargeBoss::SetDashing(bool dashing) {
  SetDashColliders(dashing);
  if (engine::GameObject* r = rangeIndicator.get()) r->SetActive(!dashing);
}

void ChargeBoss::SetDashColliders(bool dashing) {
  // The two colliders always get opposite masks. In a dash the body ignores players, enemies and
  // friends while the trigger may meet them; otherwise the body collides and the trigger is deaf
  // to the player.
  if (engine::Collider2D* c = playerCol.get()) c->SetExcludeLayers(dashing ? chargeLayer : normalLayer);
  if (engine::Collider2D* c = triggerCol.get()) c->SetExcludeLayers(dashing ? normalLayer : chargeLayer);
}

engine::Vector2 ChargeBoss::BarePull() const {
  const engine::Transform* target = externalForceTarget.get();
  if (!externalForce || !target) return engine::Vector2::zero();
  const engine::Vector2 toward(target->position() - transform().position());
  if (toward.magnitude() <= kTiny) return engine::Vector2::zero();
  return Unit(toward) * externalForceMod;
}

engine::Routine ChargeBoss::Charge() {
  EnemyState* state = State();
  if (state) state->EnterState(EnemyState::State::Special1, kChargeId);
  inCharge = true;
  takenChargeDamage = false;
  moveSpeedMod = kBackOff;
  moveDirection = ToPlayer();
  // Set once: with `inCharge` up no chase step overwrites it, so this one velocity carries the
  // whole retreat.
  if (rb) rb->SetVelocity(Unit(moveDirection) * GetSpeed());
  BossParts::Play(chargeUp);
  co_await TimeManager::WaitForInGameSeconds(1.5f);

  // The dash direction is fixed here, half a second before the dash, and not read again, so a
  // player who moves in that time can get out of its line. The retreat goes on meanwhile, as the
  // velocity is untouched.
  moveDirection = ToPlayer();
  co_await TimeManager::WaitForInGameSeconds(0.5f);

  BossParts::Pause(chargeUp);
  BossParts::Play(dash);
  SetDashing(true);
  // Must come before GetSpeed is read below, or the boss would dash at the back-off speed, away
  // from the player.
  moveSpeedMod = kDash;
  if (rb) rb->SetVelocity(Unit(moveDirection) * GetSpeed());
  co_await TimeManager::WaitForInGameSeconds(1.0f);

  inCharge = false;
  SetDashing(false);
  moveSpeedMod = 1.0f;
  if (state) state->ExitState(kChargeId);
}

void ChargeBoss::OnDashTouch(engine::Collider2D* other) {
  // The back-off has a mod of -0.7, so a touch during it does nothing. After the first hit the
  // flag blocks further ones until a routine clears it.
  if (!inCharge || takenChargeDamage || moveSpeedMod <= 1.0f) return;
  if (!other || !other->CompareTag(RunLayers::PlayerTag)) return;
  PlayerManager::TakeDamageStatic(stats ? stats->GetDamage() * DashDamageFactor() : 0.0f);
  takenChargeDamage = true;
}

void ChargeBoss::Enter(int s, std::string_view id) {
  // The header only forward-declares EnemyState, whose nested enum cannot be named that way, so
  // states travel as int and are cast back here.
  if (EnemyState* state = State()) state->EnterState(static_cast<EnemyState::State>(s), id);
}

void ChargeBoss::Leave(std::string_view id) {
  if (EnemyState* state = State()) state->ExitState(id);
}

void ChargeBoss::Halt() {
  if (rb) rb->SetVelocity(engine::Vector2::zero());
}

// Sets neither `inCharge` nor `moveSpeedMod`. The caller must hold both, or this class's chase
// step takes the velocity back and OnDashTouch lets no touch hurt.
engine::Routine ChargeBoss::DashOnce(int aimState, int dashState, engine::Ref<engine::AudioSource> slash, bool colliders) {
  // The switch covers aim, dash and recovery, 0.4 + 0.5 + 0.2 = 1.1 s in all, and leaves the range
  // indicator as it is.
  if (colliders) SetDashColliders(true);
  // Aim and facing are taken once, so the dash goes to where the player stood 0.4 s before it
  // starts.
  moveDirection = ToPlayer();
  const float s = stats ? stats->startScale : 1.0f;
  transform().SetLocalScale({moveDirection.x < 0.0f ? -s : s, s, 0.0f});
  Enter(aimState, kChargeId);
  BossParts::Play(chargeUp);
  co_await TimeManager::WaitForInGameSeconds(0.4f);

  Leave(kChargeId);
  Enter(dashState, kDashId);
  OnDashStart();
  BossParts::Play(dash);
  if (rb) rb->SetVelocity(Unit(moveDirection) * GetSpeed());
  co_await TimeManager::WaitForInGameSeconds(0.5f);

  // Cleared after each dash, so that the next one of a series can hurt again.
  takenChargeDamage = false;
  Halt();
  Leave(kDashId);
  Enter(static_cast<int>(EnemyState::State::Attacking), kAttackId);
  BossParts::Play(slash);
  co_await TimeManager::WaitForInGameSeconds(0.2f);
  Leave(kAttackId);
  if (colliders) SetDashColliders(false);
}

void BossDashHit::OnTriggerEnter2D(engine::Collider2D* other) {
  if (ChargeBoss* b = boss.get()) b->OnDashTouch(other);
}
