/*
 * Runs the shot timer of a ranged enemy and leaves the shot itself to the subclass. SetInRange
 * records whether the player is in range and makes the enemy stand still through its EnemyState.
 * Update counts the timer down and calls Shoot once it has run out, the player is in range and no
 * freeze or stun is held. The aim helpers work from shootPoint, which Awake finds or creates, and
 * player, which Start fetches.
 */
#include "game/enemies/attacks/RangedAttack.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerStaticData.h"

namespace {
constexpr std::string_view kIdleId = "Idle";
constexpr std::string_view kStunId = "Stun";
}

void RangedAttack::Awake() {
  stats = GetComponent<EnemyStats>();
  sr = GetComponent<engine::SpriteRenderer>();
  engine::Vector2 at{0.0f, 0.5f};
  if (stats && stats->data) {
    attackSpeed = stats->data->enemyTemplate.behaviour.attackSpeed;
    at = stats->data->enemyTemplate.behaviour.shootPoint;
  }
  engine::Transform* point = transform().Find("ShootPoint");
  // An existing child keeps its own place; `at` counts only for a new one.
  if (!point) {
    point = &engine::GameObject::Create("ShootPoint", &transform()).transform();
    point->SetLocalPosition(at);
  }
  shootPoint = point;
}

void RangedAttack::OnEnable() {
  timer = 0.0f;
  inRange = false;
  inShot = false;  // a shot cut short by the last life's end must not block this one
}

void RangedAttack::Start() { player = PlayerStaticData::Player(); }

EnemyState* RangedAttack::State() const {
  return stats && stats->components ? stats->components->state.get() : nullptr;
}

float RangedAttack::GetDamage() const { return stats ? stats->GetDamage() : 0.0f; }

void RangedAttack::SetInRange(bool v) {
  if (!gameObject().activeInHierarchy()) return;
  inRange = v;
  if (EnemyState* state = State()) {
    if (v) {
      // Standing still uses the Stunned state under its own identifier, which Disabled does not
      // look for, so it holds no shot back there.
      state->EnterState(EnemyState::State::Stunned, kIdleId);
    } else {
      state->ExitState(kIdleId);
    }
  }
}

bool RangedAttack::CanTrigger() {
  EnemyState* state = State();
  return !state || state->CanAttack();
}

bool RangedAttack::Disabled() const {
  const EnemyState* state = State();
  if (!state) return false;
  const auto& ids = state->identifierList;
  return std::find(ids.begin(), ids.end(), EnemyState::kFrozenIdentifier) != ids.end() ||
         std::find(ids.begin(), ids.end(), kStunId) != ids.end();
}

void RangedAttack::Update() {
  // The timer stands still during a shot, so attackSpeed runs from the shot's end: with 3 s and a
  // shot of 1 s, starts are 4 s apart.
  if (inShot) return;
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer <= 0.0f && inRange && !Disabled()) {
    timer = attackSpeed;
    Shoot();
  }
}

engine::Vector3 RangedAttack::ShootPosition() const {
  const engine::Transform* p = shootPoint.get();
  return p ? p->position() : transform().position();
}

float RangedAttack::AngleFromPlayer() const {
  const engine::Transform* p = player.get();
  if (!p) return 0.0f;
  // Points from the player to the shooter: a shooter straight above gives 90, one level with the
  // player on the right gives 0.
  const engine::Vector3 d = ShootPosition() - p->position();
  return std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
}
