/*
 * Steers the hero by handing the player's movement a callback that asks Steer for a direction.
 * Steer first gathers the nearby colliders into around_, which Cost and Avoid then read, so the
 * gathering must come before both. It picks a goal, bends the way there through Unstick and
 * ClearHeading, and adds the push away from danger last. Unstick and the wandering angle carry
 * state from call to call and advance on in-game time.
 */
#include "game/run/autoplay/AutoplayController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/FrameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneManager.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/bosses/BossStats.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/pickups/Experience.h"
#include "game/run/pickups/Magnet.h"
#include "game/run/pickups/WallChicken.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerMovement.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"

using engine::Vector2;

AutoplayController& AutoplayController::Attach() {
  auto& go = engine::GameObject::Create("Autoplay");
  engine::SceneManager::DontDestroyOnLoad(go);
  return go.AddComponent<AutoplayController>();
}

void AutoplayController::Update() {
  PlayerMovement* movement = PlayerStaticData::Movement();
  // The callback is installed once per movement object; a new run's player is a different object
  // and gets its own.
  if (!movement || driven_.get() == movement) return;
  driven_ = movement;
  // Held as a Ref rather than a bare this, because the movement keeps the callback: should the
  // controller be gone, the hero stands still.
  engine::Ref<AutoplayController> self(this);
  movement->steering = [self] { return self ? self->Steer() : Vector2::zero(); };
}

Vector2 AutoplayController::Steer() {
  engine::FrameProfile::Section section("autoplay");
  engine::Transform* player = PlayerStaticData::Player();
  if (!player) return Vector2::zero();
  const Vector2 at = player->position();
  // The region reaches just past the farthest circle a heading looks at.
  around_.Gather(at, kLookAhead + kCrowdRadius + 0.05f, RunLayers::DangerMask | RunLayers::ChunkLayerMask);
  Vector2 target;
  Vector2 want;
  Vector2 boss;
  float bossRadius = 0.0f;
  const bool bossFight = BossInSight(at, boss, bossRadius);
  // The reach limits orbs only. A chicken or magnet that Seek accepts still takes the hero away
  // from a boss.
  if (Seek(at, target, bossFight ? kBossOrbReach : std::numeric_limits<float>::infinity())) {
    want = (target - at).normalized();
  } else if (bossFight) {
    // The distance is measured from the boss's edge: a body of radius 2 is circled 8 units from
    // its centre.
    want = Close(at, boss, bossRadius + kBossDistance);
  } else if (NearestEnemy(at, target)) {
    want = Close(at, target, kFightDistance);
  } else {
    wander_ += kWanderTurn * TimeManager::IN_GAME_DELTA_TIME();
    want = Vector2(std::cos(wander_), std::sin(wander_)) * 0.5f;
  }
  // The length is taken off and put back afterwards, since the two steps below work on unit
  // directions; wandering keeps its half pace this way. A zero wish skips them, which also avoids
  // dividing by zero.
  const float pace = want.magnitude();
  if (pace > 0.0f) want = ClearHeading(at, Unstick(at, want / pace)) * pace;
  // Added after the heading is chosen, so close danger can outweigh the goal: one enemy 2 units
  // away pushes with 2.5 / 2 = 1.25 against a pull of 1.
  return want + Avoid(at) * kDangerWeight;
}

Vector2 AutoplayController::Close(Vector2 at, Vector2 foe, float distance) {
  const Vector2 to = foe - at;
  if (to.magnitude() > distance) return to.normalized();
  // Within that distance it walks round the foe, slightly outwards.
  const Vector2 tangent{-to.y, to.x};
  // For a foe straight to the right this is (-0.3, 1) before normalising: mostly sideways, a
  // little away, so the circle widens until the hero passes the distance and closes in again.
  return (tangent.normalized() - to.normalized() * 0.3f).normalized();
}

bool AutoplayController::BossInSight(Vector2 at, Vector2& boss, float& radius) {
  const BossSpawner* spawner = BossSpawner::inst.get();
  // The spawner's current boss comes first; the registry's is asked only when the spawner or its
  // boss is absent.
  const BossStats* b = spawner && spawner->currentBoss ? spawner->currentBoss.get() : GlobalEntitiesManager::Boss();
  if (!b || b->dead || b->immune || !b->isActiveAndEnabled()) return false;
  boss = b->transform().position();
  if ((boss - at).sqrMagnitude() > kBossSight * kBossSight) return false;
  const EnemyStatsData* kind = b->Data();
  // The scale's sign is dropped because a mirrored body has a negative x scale, which would give a
  // negative radius. Without data the distance counts from the centre.
  radius = kind ? kind->enemyTemplate.colliderRadius * std::fabs(b->transform().lossyScale().x) : 0.0f;
  return true;
}

Vector2 AutoplayController::Unstick(Vector2 at, Vector2 want) {
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  // A detour runs its full time at a right angle to the wish, and the stuck check rests meanwhile.
  if (detour_ > 0.0f) {
    detour_ -= dt;
    return Vector2(-want.y, want.x) * static_cast<float>(detourSide_);
  }
  if ((at - checkpoint_).sqrMagnitude() > kStuckDistance * kStuckDistance) {
    checkpoint_ = at;
    stuckTimer_ = 0.0f;
    return want;
  }
  stuckTimer_ += dt;
  // Less than 0.5 units from the checkpoint for 0.75 s starts a detour of 1.5 s. The side flips
  // each time, so if one way round fails the next attempt tries the other.
  if (stuckTimer_ >= kStuckTime && dt > 0.0f) {
    stuckTimer_ = 0.0f;
    detour_ = kStuckTime * 2.0f;
    detourSide_ = -detourSide_;
  }
  return want;
}

float AutoplayController::Cost(Vector2 at, Vector2 heading) {
  const Vector2 ahead = at + heading * kLookAhead;
  // Counted as far as a hit buffer would hold.
  const int cap = static_cast<int>(kBuffer);
  const int solids = around_.CountCircle(ahead, kCrowdRadius * 0.6f, RunLayers::ChunkLayerMask, cap);
  const int crowd = around_.CountCircle(ahead, kCrowdRadius, RunLayers::DangerMask, cap);
  // Three enemies cost 1.05, more than the full pull of 1 towards the goal. One solid costs 3,
  // more than the whole span of 2 between the best and worst direction, so crowds being equal, a
  // blocked heading loses to an open one.
  return kCrowdWeight * static_cast<float>(crowd) + kSolidWeight * static_cast<float>(solids);
}

Vector2 AutoplayController::ClearHeading(Vector2 at, Vector2 want) {
  Vector2 best = want;
  float bestScore = -std::numeric_limits<float>::infinity();
  for (int i = 0; i < kHeadings; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(kHeadings);
    const Vector2 heading{std::cos(angle), std::sin(angle)};
    // The dot product is 1 along the wish, 0 across it and -1 against it.
    const float score = Vector2::Dot(heading, want) - Cost(at, heading);
    if (score > bestScore) {
      bestScore = score;
      best = heading;
    }
  }
  // The straight way when it is as clear as any.
  const float straight = 1.0f - Cost(at, want);
  return straight >= bestScore ? want : best;
}

Vector2 AutoplayController::Avoid(Vector2 at) {
  Vector2 away;
  const int n = around_.OverlapCircle(at, kDangerRadius, hits_, RunLayers::DangerMask);
  for (int i = 0; i < n; ++i) {
    const Vector2 from = at - Vector2(hits_[static_cast<size_t>(i)]->transform().position());
    // Dividing by the squared distance makes each push 1 / distance long: 0.5 at 2 units, 1 at 1
    // unit. The floor prevents a division by zero when both stand on the same spot.
    const float d2 = std::max(from.sqrMagnitude(), 0.01f);
    away += from / d2;
  }
  return away;
}

bool AutoplayController::NearestEnemy(Vector2 at, Vector2& enemy) {
  float best = std::numeric_limits<float>::max();
  // Looks within 9 units first and goes out to 16 only if that finds nothing. The buffer holds 64
  // hits, so in a dense crowd the small circle keeps far enemies from crowding out near ones.
  for (float radius : {kFightDistance * 2.0f, kEnemySight}) {
    const int n = engine::Physics2D::OverlapCircleNonAlloc(at, radius, hits_, RunLayers::EnemyLayerMask);
    for (int i = 0; i < n; ++i) {
      const Vector2 p = hits_[static_cast<size_t>(i)]->transform().position();
      const float d2 = (p - at).sqrMagnitude();
      if (d2 < best) {
        best = d2;
        enemy = p;
      }
    }
    if (n > 0) return true;
  }
  return false;
}

bool AutoplayController::Seek(Vector2 at, Vector2& target, float orbReach) const {
  float best = std::numeric_limits<float>::max();
  auto consider = [&](Vector2 p) {
    const float d2 = (p - at).sqrMagnitude();
    if (d2 < best) {
      best = d2;
      target = p;
    }
  };
  const std::vector<engine::Ref<Experience>>& orbs = GlobalEntitiesManager::Experiences();
  // A pickup counts once its trigger reaches into the pickup radius.
  auto inReach = [&](const engine::Component& pickup) {
    const auto* c = pickup.GetComponent<engine::Collider2D>();
    return c && pickup.gameObject().layer() == RunLayers::PickUp && engine::Physics2D::OverlapsCircle(*c, at, kPickupRadius);
  };
  const PlayerHealth* health = PlayerStaticData::PlayerHealth();
  if (health && health->HealthPercentage() < kHurt) {
    for (const auto& chicken : GlobalEntitiesManager::WallChickens()) {
      if (chicken && inReach(*chicken)) consider(chicken->transform().position());
    }
  }
  const auto& magnets = GlobalEntitiesManager::Magnets();
  // The list can hold references whose orb is gone, so the live ones are counted instead of taking
  // its size.
  if (!magnets.empty() && std::count_if(orbs.begin(), orbs.end(), [](const auto& o) { return static_cast<bool>(o); }) >=
                              static_cast<std::ptrdiff_t>(kMagnetWorth)) {
    for (const auto& magnet : magnets) {
      if (magnet && inReach(*magnet)) consider(magnet->transform().position());
    }
  }
  // Chickens and magnets compete by distance alone, and either one beats every orb: the orbs are
  // looked at only when neither was accepted.
  if (best < std::numeric_limits<float>::max()) return true;
  const float reach = std::isinf(orbReach) ? std::numeric_limits<float>::max() : orbReach * orbReach;
  // Starting from the squared reach makes consider turn down orbs beyond it: with a reach of 3 the
  // limit is 9, so an orb 2 units away (4) is taken and one 4 units away (16) is not.
  best = reach;
  for (const auto& orb : orbs) {
    if (orb && !orb->lockedOnToPlayer && orb->bounceBackTimer <= 0.0f) consider(orb->transform().position());
  }
  return best < reach;
}
